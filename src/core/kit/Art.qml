// A shipped picture, by name, fitted into the item. Animate its scale, not its size: a new size redraws it.
import QtQuick

Image {
    property string name

    width: 64
    height: 64
    source: name && width > 0 && height > 0 ? "image://art/" + name : ""
    sourceSize.width: Math.ceil(width * Theme.pixelScale)
    sourceSize.height: Math.ceil(height * Theme.pixelScale)
    fillMode: Image.PreserveAspectFit
    Accessible.ignored: true
}
