// A one-line input. The placeholder is its accessible name.
import QtQuick
import QtQuick.Templates as T

T.TextField {
    id: root

    implicitWidth: 300
    implicitHeight: 58
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.text
    selectionColor: Theme.amethyst
    selectedTextColor: Theme.night
    selectByMouse: true
    font.family: Theme.textFont
    font.pixelSize: Theme.textSize
    Accessible.name: placeholderText

    background: InputFrame {
        active: root.activeFocus
        hint: root.length === 0 ? root.placeholderText : ""
    }
}
