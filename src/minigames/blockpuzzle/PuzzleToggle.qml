// A switch of the block puzzle's settings: its name, and whether it is on.
import QtQuick
import Lurova.Kit

OutlineButton {
    id: root

    required property string label
    required property bool on
    required property var strings

    width: parent.width
    iconName: root.on ? "toggle_on" : "toggle_off"
    text: root.label + ": " + (root.on ? root.strings["txt-on"] : root.strings["txt-off"])
}
