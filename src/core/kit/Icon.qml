// A Material icon by its name, such as "close" or "arrow_back".
import QtQuick

Text {
    property string name
    property int size: 26

    text: name
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
