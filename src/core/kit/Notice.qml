// A card in the middle of a dimmed screen: an emblem, a title, a message, then its children in a column.
import QtQuick

Rectangle {
    id: root

    default property alias content: actions.data
    property string art
    property string title
    property string message
    readonly property real contentWidth: column.width

    // Escape, or a tap beside the card.
    signal dismissed

    width: Theme.canvasWidth
    height: Theme.canvasHeight
    color: Theme.scrim

    InputShield { onClicked: root.dismissed() }
    BackHandler { onActivated: root.dismissed() }

    Card {
        anchors.centerIn: parent
        width: root.width - 3 * Theme.margin
        height: column.height + 64
        radius: 28
        raised: true
        border.color: Theme.faded(Theme.gold, 0.35)

        InputShield {}
        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 56
            spacing: 16

            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                visible: name !== ""
                name: root.art
            }
            Title {
                width: parent.width
                visible: text !== ""
                text: root.title
                horizontalAlignment: Text.AlignHCenter
            }
            RichBody {
                width: parent.width
                visible: tagged !== ""
                tagged: root.message
                color: Theme.muted
                font.pixelSize: Theme.textSize - 1
                horizontalAlignment: Text.AlignHCenter
            }
            Column {
                id: actions

                width: parent.width
                topPadding: 8
                spacing: Theme.gap
            }
        }
    }
}
