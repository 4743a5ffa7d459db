// A short message at the foot of the screen, in the error or the success style.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Core
import Lurova.Kit

Item {
    id: root

    required property Toast toast

    anchors.fill: parent

    Reveal {
        shown: root.toast.shown
        anchors.fill: undefined
        x: Theme.margin
        y: parent.height - height - 120
        width: parent.width - 2 * Theme.margin
        height: 0
        sourceComponent: Card {
            objectName: "toast"
            y: -height
            width: root.width - 2 * Theme.margin
            height: message.height + 36
            border.color: root.toast.error ? Theme.coral : Theme.turquoise

            Body {
                id: message

                anchors.centerIn: parent
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.toast.text
            }
            TapHandler { onTapped: root.toast.hide() }
        }
    }
}
