// A round-ended button with an optional icon. GoldButton and OutlineButton give it its colours.
import QtQuick

Tappable {
    id: root

    property string iconName
    property color textColor: Theme.text

    radius: height / 2
    implicitHeight: 52
    leftPadding: 26
    rightPadding: 26
    font.pixelSize: Theme.smallSize + 1
    font.weight: Font.DemiBold

    background: Rectangle {
        radius: root.radius
        color: root.hovered ? Theme.violet : Theme.raised
        border.color: Theme.line
    }
    contentItem: Item {
        implicitWidth: label.implicitWidth + (symbol.visible ? symbol.width + row.spacing : 0)

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 10

            Icon {
                id: symbol

                anchors.verticalCenter: parent.verticalCenter
                visible: root.iconName !== ""
                name: root.iconName
                size: 22
                color: root.textColor
            }
            Body {
                id: label

                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                color: root.textColor
                font.pixelSize: root.font.pixelSize
                font.weight: root.font.weight
                wrapMode: Text.NoWrap
                Accessible.ignored: true
            }
        }
    }
}
