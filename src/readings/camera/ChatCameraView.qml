// The camera under the chat: the live preview with its shutter, switch and flash buttons, the face outline of
// a face reading and the white border that flashes at each photo.
import QtQuick
import QtQuick.Shapes
import QtMultimedia
import Lurova.Kit
import Lurova.Readings

Item {
    id: root

    required property LurovaCameraManager camera

    objectName: "chatCamera"
    width: Theme.canvasWidth
    height: 500
    visible: root.camera.active

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: -Theme.radius
        radius: Theme.radius
        color: Theme.abyss
        border.color: Theme.line
    }

    VideoOutput {
        id: preview
        objectName: "chatCameraPreview"
        anchors.fill: parent
        anchors.margins: 6
        fillMode: VideoOutput.PreserveAspectCrop
        Component.onCompleted: root.camera.setPreview(preview.videoSink)

        TapHandler {
            onTapped: point => root.camera.FocusCamera(point.position.x, point.position.y, preview.width,
                                                        preview.height)
        }
    }

    // Where the face goes in a face reading.
    Shape {
        visible: root.camera.faceOutline
        anchors.centerIn: parent
        width: 220
        height: 290
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: Theme.faded(Theme.gold, 0.8)
            strokeWidth: 3
            strokeStyle: ShapePath.DashLine
            fillColor: "transparent"
            PathAngleArc { centerX: 110; centerY: 145; radiusX: 108; radiusY: 143; startAngle: 0; sweepAngle: 360 }
        }
    }

    // The flash of a photo taken.
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "white"
        border.width: 12
        radius: Theme.radius
        opacity: root.camera.borderOpacity
    }

    Spinner {
        anchors.centerIn: parent
        visible: root.camera.loadingShown
    }

    IconButton {
        objectName: "chatCameraFlash"
        visible: root.camera.buttonsShown
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: Theme.margin
        iconName: "flash_on"
        iconColor: Qt.rgba(root.camera.flashLevel, root.camera.flashLevel, root.camera.flashLevel, 1)
        text: Tr.t("Flaş", "Flash")
        onClicked: root.camera.ToggleFlashMode()
    }

    Row {
        visible: root.camera.buttonsShown
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin * 2
        spacing: Theme.margin * 2

        Item { width: Theme.touch; height: Theme.touch }
        Tappable {
            objectName: "chatCameraShutter"
            width: 84
            height: 84
            radius: 42
            text: Tr.t("Fotoğraf çek", "Take a photo")
            onClicked: root.camera.CapturePhoto()
            background: Rectangle {
                radius: 42
                color: "transparent"
                border.color: Theme.gold
                border.width: 4
                Rectangle { anchors.centerIn: parent; width: 66; height: 66; radius: 33; color: Theme.goldLight }
            }
        }
        IconButton {
            objectName: "chatCameraSwitch"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "flip_camera_android"
            iconColor: Qt.rgba(root.camera.switchLevel, root.camera.switchLevel, root.camera.switchLevel, 1)
            text: Tr.t("Kamerayı çevir", "Switch camera")
            onClicked: root.camera.SwitchCamera()
        }
    }
}
