// The gallery's page: a grid of the folder's pictures, newest first.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Lurova.Kit
import Lurova.Readings

ScreenPage {
    id: root

    property GalleryPicker gallery

    objectName: "gallerySheet"
    title: Tr.t("Galeri", "Gallery")
    subtitle: Tr.t("Okumamı istediğin fotoğrafı seç", "Choose the photo you want me to read")
    onClosed: root.gallery?.cancel()

    GridView {
        id: grid

        readonly property int columns: 3

        anchors.fill: parent
        anchors.bottomMargin: 96
        clip: true
        cellWidth: width / columns
        cellHeight: cellWidth
        model: root.gallery?.pictures ?? []

        delegate: Tappable {
            id: tile

            required property int index
            required property url modelData

            objectName: "galleryPicture" + index
            width: grid.cellWidth - 8
            height: grid.cellHeight - 8
            radius: 14
            text: Tr.t("Fotoğraf ", "Photo ") + (index + 1)
            onClicked: root.gallery.choose(tile.modelData)

            background: Rectangle {
                radius: tile.radius
                color: Theme.surface
                border.color: tile.hovered ? Theme.gold : Theme.line
            }
            contentItem: Item {
                Image {
                    anchors.fill: parent
                    anchors.margins: 3
                    source: tile.modelData
                    sourceSize.width: Math.ceil(width * Theme.pixelScale)
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
            }
        }
    }

    Column {
        visible: grid.count === 0
        anchors.centerIn: grid
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "photo_library"
            size: 56
            color: Theme.gold
        }
        Caption {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("Bu klasörde fotoğraf yok. Dosyalarından birini seçebilirsin.",
                       "There are no photos in this folder. You can choose one of your files.")
        }
    }

    OutlineButton {
        objectName: "galleryFiles"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        text: Tr.t("Dosyalardan seç", "Choose from files")
        onClicked: files.open()
    }

    FileDialog {
        id: files
        title: Tr.t("Bir fotoğraf seç", "Choose a photo")
        nameFilters: [Tr.t("Resimler (*.jpg *.jpeg *.png)", "Pictures (*.jpg *.jpeg *.png)")]
        onAccepted: root.gallery.choose(selectedFile)
    }
}
