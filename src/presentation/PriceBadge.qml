// A small dark pill with a coin, a diamond or an icon and a number, over an answer's edge.
import QtQuick
import Lurova.Kit

Rectangle {
    id: root

    property string label
    property string art
    property string iconName

    visible: label !== ""
    height: 22
    width: content.width + 14
    radius: 11
    color: Theme.night
    border.color: Theme.line

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 4

        Art {
            visible: root.art !== ""
            name: root.art
            width: 12
            height: 12
            anchors.verticalCenter: parent.verticalCenter
        }
        Icon {
            visible: root.iconName !== ""
            name: root.iconName
            size: 13
            color: Theme.turquoise
            anchors.verticalCenter: parent.verticalCenter
        }
        Caption {
            text: root.label
            color: Theme.text
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }
}
