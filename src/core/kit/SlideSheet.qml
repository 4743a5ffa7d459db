// The sheet of a slide menu, resting on the bottom of the screen; its children stand in a column.
import QtQuick

Item {
    id: root

    default property alias content: column.data

    // Escape, or the back key.
    signal back

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    BackHandler { onActivated: root.back() }

    Rectangle {
        id: sheet

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -radius }
        height: column.height + 2 * Theme.margin + 28 + radius
        radius: 34
        border.color: Theme.faded(Theme.gold, 0.3)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.raised }
            GradientStop { position: 0.6; color: Theme.surface }
        }

        InputShield {}
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: 44
            height: 5
            radius: 3
            color: Theme.faded(Theme.muted, 0.5)
        }
        Column {
            id: column

            x: Theme.margin + 8
            y: 28 + Theme.margin
            width: parent.width - 2 * x
            spacing: Theme.margin
        }
    }
}
