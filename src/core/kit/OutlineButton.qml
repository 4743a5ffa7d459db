// A second-rank action.
import QtQuick

PillButton {
    id: root

    textColor: Theme.gold

    background: Rectangle {
        radius: root.radius
        color: root.hovered ? Theme.raised : Theme.surface
        border.color: Theme.faded(root.textColor, 0.5)
    }
}
