// A rounded surface; `raised` gives it the lit top of a tile that can be tapped.
import QtQuick

Rectangle {
    id: root

    property bool raised: false

    radius: Theme.radius
    border.color: Theme.faded(Theme.text, 0.08)
    gradient: Gradient {
        GradientStop { position: 0; color: root.raised ? Theme.raised : Theme.surface }
        GradientStop { position: 1; color: Theme.surface }
    }
}
