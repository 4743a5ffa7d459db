// A heading.
import QtQuick

Body {
    font.family: Theme.titleFont
    font.pixelSize: Theme.titleSize
}
