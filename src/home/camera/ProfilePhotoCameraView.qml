// The profile-photo camera: the live preview with its shutter, switch and flash buttons, and the gallery.
import QtQuick
import QtQuick.Dialogs
import QtMultimedia
import Lurova.Kit
import Lurova.Home

Item {
    id: root

    required property ProfilePhotoCamera camera

    objectName: "profileCamera"
    anchors.fill: parent
    visible: root.camera.active

    InputShield {}
    Rectangle { anchors.fill: parent; color: Theme.abyss }

    VideoOutput {
        id: preview
        objectName: "cameraPreview"
        visible: root.camera.previewShown
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
        Component.onCompleted: root.camera.setPreview(preview.videoSink)

        TapHandler {
            onTapped: point => root.camera.FocusCamera(point.position.x, point.position.y, preview.width,
                                                        preview.height)
        }
    }

    // The focus ring sits where the layout puts it; the tap only moves the camera's focus.
    Rectangle {
        anchors.centerIn: parent
        width: 120
        height: 120
        radius: 60
        color: "transparent"
        border.color: Theme.gold
        border.width: 2
        opacity: root.camera.focusRingOpacity
        scale: root.camera.focusRingScale
    }
    // The white border flashed at the capture.
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "white"
        border.width: 14
        opacity: root.camera.borderOpacity
    }

    Column {
        visible: !root.camera.cameraAvailable
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        spacing: Theme.gap
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "no_photography"
            size: 64
            color: Theme.gold
        }
        Title {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("Kamera bulunamadı", "No camera found")
        }
        Caption {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("Galeriden bir fotoğraf seçebilirsin.", "You can pick a photo from your gallery.")
        }
        OutlineButton {
            objectName: "cameraGalleryLarge"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.t("Galeriden seç", "Choose from gallery")
            onClicked: gallery.open()
        }
    }

    IconButton {
        objectName: "cameraClose"
        x: Theme.margin
        y: Theme.margin + 60
        iconName: "close"
        text: Tr.t("Kapat", "Close")
        onClicked: root.camera.close()
    }
    IconButton {
        objectName: "cameraFlash"
        visible: root.camera.previewShown
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: Theme.margin + 60
        iconName: "flash_on"
        iconColor: Qt.rgba(root.camera.flashLevel, root.camera.flashLevel, root.camera.flashLevel, 1)
        text: Tr.t("Flaş", "Flash")
        onClicked: root.camera.ToggleFlashMode()
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin * 3
        spacing: Theme.margin * 2

        IconButton {
            objectName: "cameraGallery"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "photo_library"
            text: Tr.t("Galeri", "Gallery")
            onClicked: gallery.open()
        }
        Tappable {
            objectName: "cameraShutter"
            visible: root.camera.shutterShown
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
            objectName: "cameraSwitch"
            visible: root.camera.previewShown
            anchors.verticalCenter: parent.verticalCenter
            iconName: "flip_camera_android"
            iconColor: Qt.rgba(root.camera.switchLevel, root.camera.switchLevel, root.camera.switchLevel, 1)
            text: Tr.t("Kamerayı çevir", "Switch camera")
            onClicked: root.camera.SwitchCamera()
        }
    }

    FileDialog {
        id: gallery
        title: ""
        nameFilters: [Tr.t("Resimler (*.jpg *.jpeg *.png)", "Pictures (*.jpg *.jpeg *.png)")]
        onAccepted: root.camera.FotografSec(selectedFile)
        onRejected: root.camera.galleryCancelled()
    }
}
