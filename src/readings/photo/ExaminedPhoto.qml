// The photo being read in a face or hand reading, framed in the reading's background while it is up.
import QtQuick
import Lurova.Kit
import Lurova.Readings

Item {
    id: root

    required property KahveFalManager readings
    property bool backgroundUp: false

    objectName: "examinedPhoto"
    visible: opacity > 0
    opacity: root.readings.examinedShown && root.backgroundUp && String(root.readings.examinedPhoto) !== "" ? 1 : 0
    width: 300
    height: 300
    Behavior on opacity { Ease {} }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.gold
        border.width: 2
    }
    Image {
        anchors.fill: parent
        anchors.margins: 8
        source: root.readings.examinedPhoto
        fillMode: Image.PreserveAspectCrop
        layer.enabled: true
        layer.smooth: true
        Accessible.name: Tr.t("Okunan fotoğraf", "The photo being read")
    }
}
