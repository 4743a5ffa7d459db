// A photo alone, full screen: two fingers or the wheel zoom it, and a tap closes it.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Presentation

Item {
    id: root

    required property PinchToZoomPanel panel

    anchors.fill: parent
    visible: opacity > 0
    opacity: panel.open ? 1 : 0
    Behavior on opacity { Ease {} }

    Rectangle {
        objectName: "photoView"
        anchors.fill: parent
        color: Theme.faded(Theme.abyss, 0.96)
        visible: root.panel.open

        BackHandler { onActivated: root.panel.Close() }

        Image {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            height: parent.height - 2 * Theme.topBarHeight
            source: root.panel.picture
            sourceSize.width: Math.ceil(width * Theme.pixelScale * 3)
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            scale: root.panel.zoom
        }

        // A release near where the finger went down closes the view; a pinch or a drag does not.
        MouseArea {
            property point start

            anchors.fill: parent
            onPressed: mouse => start = Qt.point(mouse.x, mouse.y)
            onReleased: mouse => root.panel.release(Math.hypot(mouse.x - start.x, mouse.y - start.y))
            onWheel: wheel => root.panel.wheel(Math.round(wheel.angleDelta.y / 120))
        }
        PinchHandler {
            property real before: 1

            target: null
            onActiveChanged: before = 1
            onActiveScaleChanged: {
                root.panel.pinch(activeScale * 100, before * 100)
                before = activeScale
            }
        }
    }
}
