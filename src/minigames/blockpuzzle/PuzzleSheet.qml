// One of the block puzzle's own screens: a card over the game with a title and its buttons.
import QtQuick
import Lurova.Kit

Rectangle {
    id: root

    required property var colors
    property string title
    default property alias content: column.data

    anchors.fill: parent
    anchors.margins: -1
    color: root.colors["scrim"] ?? Theme.scrim

    // Touches stop here rather than reaching the board.
    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        height: column.implicitHeight + 2 * Theme.margin
        // A card taller than the room shrinks to fit it.
        scale: Math.min(1, (root.height - Theme.margin) / height)
        radius: Theme.radius
        color: root.colors["panel"] ?? Theme.surface
        border.color: root.colors["accent"] ?? Theme.gold

        Column {
            id: column

            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 8

            Title {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.title
                color: root.colors["accent"] ?? Theme.gold
            }
        }
    }
}
