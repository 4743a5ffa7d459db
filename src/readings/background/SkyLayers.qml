// The chat's tilting wallpaper: three layers of sky, each a tile that shifts by the background's offsets, the
// far stars least. With the pointer standing in for the gyroscope, moving it tilts the sky.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Readings

Item {
    id: root

    required property GyroCamera gyro
    // The tile's size on the canvas.
    readonly property int tile: 500

    objectName: "skyLayers"
    anchors.fill: parent
    visible: gyro.active
    clip: true

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onPositionChanged: mouse => root.gyro.pointerMoved(mouse.x, mouse.y)
    }

    Repeater {
        model: ["sky-far", "sky-nebula", "sky-near"]

        Item {
            id: skyLayer

            required property int index
            required property string modelData
            readonly property point offset: root.gyro.background.offsets[index] ?? Qt.point(0, 0)

            function wrapped(value: real): real {
                const rest = value % root.tile
                return rest < 0 ? rest + root.tile : rest
            }

            // The offsets are texture shifts, y up; the tile moves the other way across the screen.
            x: -skyLayer.wrapped(offset.x)
            y: skyLayer.wrapped(offset.y) - root.tile
            // The canvas keeps its size, so the tiles are counted and built once, not again at each step of
            // the first layout.
            width: Theme.canvasWidth + 2 * root.tile
            height: Theme.canvasHeight + 2 * root.tile

            Grid {
                columns: Math.ceil(skyLayer.width / root.tile)

                Repeater {
                    model: Math.ceil(skyLayer.width / root.tile) * Math.ceil(skyLayer.height / root.tile)

                    Art {
                        width: root.tile
                        height: root.tile
                        name: skyLayer.modelData
                    }
                }
            }
        }
    }
}
