// The still background of every screen.
import QtQuick

Art {
    name: "night-sky"
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    fillMode: Image.PreserveAspectCrop
}
