// The chat screen's row of rings, one for each reading that is still being prepared.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Inbox
import Lurova.Kit

Row {
    id: root

    required property InboxChatShortcut strip

    objectName: "inboxStrip"
    spacing: 8
    visible: strip.shown && strip.IsActive
    opacity: strip.alpha

    // Three at most fit beside the bottom buttons; the inbox lists every one.
    Repeater {
        model: Math.min(3, root.strip.elements.length)

        delegate: Item {
            id: ring

            required property int index
            readonly property var modelData: root.strip.elements[index] ?? ({})
            readonly property real progress: modelData.progress

            width: 40
            height: 40

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.abyss
                border.color: Theme.faded(Theme.turquoise, 0.25)
            }
            Arc {
                anchors.fill: parent
                sweep: 360 * Math.max(0, ring.progress)
                thickness: 3
                color: Theme.turquoise
            }
            Art {
                anchors.centerIn: parent
                width: 26
                height: 26
                name: ring.modelData.icon
            }
            Rectangle {
                objectName: "inboxStripWarning"
                anchors.right: parent.right
                anchors.top: parent.top
                width: 14
                height: 14
                radius: 7
                color: Theme.gold
                visible: ring.progress >= 1

                Body {
                    anchors.centerIn: parent
                    text: "!"
                    color: Theme.night
                    font.pixelSize: 11
                    font.weight: Font.Bold
                }
            }
        }
    }
}
