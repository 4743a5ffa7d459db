// The spaced capitals over a section.
import QtQuick

Caption {
    property string label

    text: Tr.upper(label)
    font.pixelSize: Theme.captionSize
    font.weight: Font.DemiBold
    font.letterSpacing: 1.8
}
