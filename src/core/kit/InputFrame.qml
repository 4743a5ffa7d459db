// The frame of an input, with the hint that shows while it is empty.
import QtQuick

Rectangle {
    id: root

    property bool active
    property string hint

    radius: 16
    color: Theme.faded(Theme.night, 0.7)
    border.color: active ? Theme.gold : Theme.line

    Body {
        x: Theme.margin
        y: Math.min(17, (root.height - height) / 2)
        width: root.width - 2 * Theme.margin
        text: root.hint
        color: Theme.faded(Theme.muted, 0.75)
        Accessible.ignored: true
    }
}
