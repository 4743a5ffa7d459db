// The toast's card at the foot of the screen: its text, edged in the error or the success colour; a tap
// hides it.
import QtQuick
import Lurova.Core
import Lurova.Kit

Item {
    id: root

    required property Toast toast

    Card {
        objectName: "toast"
        x: Theme.margin
        y: root.height - height - 130
        width: root.width - 2 * Theme.margin
        height: lines.height + 36
        raised: true
        border.color: root.toast.error ? Theme.coral : Theme.turquoise

        Column {
            id: lines

            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 6

            Title {
                objectName: "toastTitle"
                width: parent.width
                visible: root.toast.title !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.toast.title
            }
            Body {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.toast.text
            }
        }
        TapHandler { onTapped: root.toast.hide() }
    }
}
