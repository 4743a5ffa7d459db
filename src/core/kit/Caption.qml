// Small, quiet text.
import QtQuick

Body {
    color: Theme.muted
    font.pixelSize: Theme.smallSize
}
