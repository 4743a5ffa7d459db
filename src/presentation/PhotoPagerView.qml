// The chat's pictures full screen: swiped sideways with dots, zoomed with two fingers or the wheel; a plain
// tap or Escape closes it and lets the chat go on.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Presentation

Item {
    id: root

    required property AdditionalPhotoPanel panel

    anchors.fill: parent

    // As a Reveal does it: built when first shown, faded in, and dropped after fading out.
    Loader {
        readonly property bool shown: root.panel.open

        anchors.fill: parent
        opacity: shown ? 1 : 0
        visible: active
        active: shown || opacity > 0
        Component.onCompleted: setSource("PhotoPagerPage.qml", { panel: root.panel })

        Behavior on opacity { Ease {} }
    }
}
