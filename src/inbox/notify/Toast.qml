// A short message near the bottom of the screen that closes itself.
import QtQuick
import Lurova.Inbox
import Lurova.Kit

Item {
    id: root

    required property InAppPopUp popUp
    readonly property color tint: popUp.style === InAppPopUp.Error ? Theme.coral
                                : popUp.style === InAppPopUp.Warning ? Theme.gold
                                : popUp.style === InAppPopUp.Success ? Theme.turquoise : Theme.text
    readonly property string symbol: popUp.style === InAppPopUp.Error ? "error"
                                   : popUp.style === InAppPopUp.Warning ? "warning"
                                   : popUp.style === InAppPopUp.Success ? "check_circle" : "info"

    anchors.fill: parent

    Rectangle {
        objectName: "toast"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 130
        width: parent.width - 2 * Theme.margin
        height: Math.max(60, message.implicitHeight + 28)
        radius: Theme.radius
        color: Theme.faded(Theme.raised, 0.96)
        border.color: Theme.faded(root.tint, 0.5)
        opacity: root.popUp.shown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { Ease {} }

        Icon {
            id: icon

            x: 18
            anchors.verticalCenter: parent.verticalCenter
            name: root.symbol
            size: 26
            color: root.tint
        }
        Body {
            id: message

            anchors.left: icon.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.rightMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            text: root.popUp.text
            color: root.tint
            font.pixelSize: Theme.smallSize
        }
        TapHandler { onTapped: root.popUp.ClosePopUp() }
    }
}
