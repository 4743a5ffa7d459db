// Turns while something is awaited.
import QtQuick
import Lurova.Kit

Arc {
    id: root

    width: 48
    height: 48
    sweep: 270
    color: Theme.gold

    RotationAnimation on rotation {
        from: 0
        to: 360
        duration: 1100
        loops: Animation.Infinite
        running: root.visible
    }
}
