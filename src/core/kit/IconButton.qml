// A round button that shows only an icon; `text` is its accessible name.
import QtQuick

Tappable {
    id: root

    property string iconName
    property color iconColor: Theme.text

    radius: height / 2

    background: Rectangle {
        radius: root.radius
        color: root.hovered ? Theme.raised : Theme.faded(Theme.surface, 0.85)
        border.color: Theme.line
    }
    contentItem: Icon {
        name: root.iconName
        size: 24
        color: root.iconColor
    }
}
