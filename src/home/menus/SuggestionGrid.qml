// The "for you" cells: a fortune or a game each, with its price.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Home
import Lurova.Kit

Grid {
    id: root

    required property FalOyunOner strip

    columns: 3
    spacing: 14
    onVisibleChanged: if (visible) root.strip.enable()
    Component.onCompleted: root.strip.enable()

    Repeater {
        model: root.strip.cells

        Tappable {
            id: cell

            required property var modelData
            required property int index

            objectName: "suggestion" + index
            width: (root.width - 2 * root.spacing) / 3
            height: 148
            text: modelData.title
            enabled: modelData.clickable
            onClicked: root.strip.ClickButton(index)

            background: Card {
                raised: true
                border.color: cell.hovered ? Theme.faded(Theme.gold, 0.45) : Theme.faded(Theme.text, 0.08)
            }
            contentItem: Item {
                Art {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 26
                    width: 70
                    height: 70
                    name: cell.modelData.icon
                }
                Body {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 108
                    width: parent.width - 12
                    horizontalAlignment: Text.AlignHCenter
                    text: cell.modelData.title
                    font.pixelSize: Theme.smallSize
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
            }
            PriceBadge {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 9
                energy: (cell.modelData.usedUp ?? false) ? 0 : cell.modelData.energy
                kons: (cell.modelData.usedUp ?? false) ? 0 : cell.modelData.kons
            }
            // Why the cell is dimmed: today's uses are spent; it opens again tomorrow.
            Rectangle {
                objectName: cell.objectName + "UsedUp"
                visible: cell.modelData.usedUp ?? false
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 8
                width: usedUpText.implicitWidth + 16
                height: 24
                radius: 12
                color: Theme.faded(Theme.night, 0.85)
                border.color: Theme.faded(Theme.muted, 0.5)

                Caption {
                    id: usedUpText

                    anchors.centerIn: parent
                    text: Tr.t("Bugünlük bitti", "Done for today")
                    font.pixelSize: Theme.smallSize - 2
                }
            }
        }
    }
}
