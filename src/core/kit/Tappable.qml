// The base of everything that is tapped: press feedback, the keyboard, and `text` as its accessible name.
import QtQuick
import QtQuick.Templates as T

T.AbstractButton {
    id: root

    property real radius: Theme.radius

    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    opacity: enabled ? 1 : 0.45
    scale: down ? 0.97 : 1
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()

    Behavior on scale { Ease { duration: Theme.quick } }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    Rectangle {
        z: 1
        anchors.fill: parent
        visible: root.visualFocus
        radius: root.radius
        color: "transparent"
        border.color: Theme.turquoise
        border.width: 2
    }
}
