// Running text. Whatever it is given is shown as it stands, never read as markup.
import QtQuick

Text {
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.textFont
    font.pixelSize: Theme.textSize
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
