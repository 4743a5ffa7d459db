// The window: a phone-shaped canvas, scaled to fit, under the night sky.
import QtQuick
import QtQuick.Window
import Lurova.Kit

Window {
    id: root

    minimumWidth: 250
    minimumHeight: 400
    color: Theme.abyss
    title: "Lurova"
    // The first size is a phone's as tall as the screen allows; after that the window is the user's to shape.
    Component.onCompleted: {
        height = Math.min(Theme.canvasHeight, Screen.desktopAvailableHeight - 80)
        width = Math.round(height * Theme.canvasWidth / Theme.canvasHeight)
    }

    // Beyond a phone's shape the sky goes on, dimmed, drawn once at the canvas's size whatever the window's.
    Art {
        anchors.fill: parent
        visible: root.width > canvas.width * canvas.scale + 2 || root.height > canvas.height * canvas.scale + 2
        name: "night-sky"
        sourceSize.width: Theme.canvasWidth
        sourceSize.height: Theme.canvasHeight
        fillMode: Image.PreserveAspectCrop
        opacity: 0.45
    }

    Item {
        id: canvas

        objectName: "canvas"
        anchors.centerIn: parent
        width: Theme.canvasWidth
        height: Theme.canvasHeight
        scale: Math.min(root.width / width, root.height / height)
        clip: true

        NightSky { anchors.fill: parent }
    }

    Binding {
        target: Theme
        property: "pixelScale"
        // In steps, so that dragging the window's edge does not redraw the art at every pixel.
        value: Math.ceil(canvas.scale * root.Screen.devicePixelRatio * 4) / 4
    }

    Shortcut {
        sequences: ["Escape", "Back"]
        onActivated: BackStack.goBack()
    }
}
