// One of the block puzzle's own screens: a card over the game with a title and its buttons.
import QtQuick
import Lurova.Kit

Rectangle {
    id: root

    required property var colors
    property string title
    default property alias content: column.data

    anchors.fill: parent
    color: root.colors["scrim"] ?? Theme.scrim

    // Touches stop here rather than reaching the board.
    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        height: column.implicitHeight + 2 * Theme.margin
        radius: Theme.radius
        color: root.colors["panel"] ?? Theme.surface
        border.color: root.colors["accent"] ?? Theme.gold

        Column {
            id: column

            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Title {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.title
                color: root.colors["accent"] ?? Theme.gold
            }
        }
    }
}
