// The gallery's page: a grid of the folder's pictures, newest first, with the reading's progress and the
// slot that comes next; the photos the reading holds are ticked. Where more than one photo is missing they
// are chosen together and sent with one button. "Choose from files" turns the grid into a browser of the
// user's folders.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Readings

ScreenPage {
    id: root

    property GalleryPicker gallery
    property bool browsing: false

    readonly property var shownPictures: root.browsing ? (root.gallery?.browsedPictures ?? [])
                                                       : (root.gallery?.pictures ?? [])
    readonly property int chosenCount: root.gallery?.selection.length ?? 0
    readonly property bool many: (root.gallery?.room ?? 1) > 1

    objectName: "gallerySheet"
    title: Tr.t("Galeri", "Gallery")
    subtitle: {
        const slot = root.gallery?.slot ?? ""
        const progress = root.gallery?.progress ?? ""
        const wanted = slot !== "" ? Tr.t("Sıradaki: ", "Next: ") + slot
                                   : Tr.t("Okumamı istediğin fotoğrafı seç", "Choose the photo you want me to read")
        return progress !== "" ? wanted + " · " + progress : wanted
    }
    onClosed: root.gallery?.cancel()

    // Where the browser is, and the way up.
    Row {
        id: place

        visible: root.browsing
        width: parent.width
        height: visible ? 48 : 0
        spacing: Theme.gap

        IconButton {
            objectName: "galleryUp"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "arrow_upward"
            text: Tr.t("Üst klasör", "Parent folder")
            onClicked: root.gallery.browseUp()
        }
        Caption {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 60
            elide: Text.ElideLeft
            text: root.gallery?.browsedFolder ?? ""
        }
    }

    // The folders of the place being browsed, above its pictures.
    ListView {
        id: folders

        visible: root.browsing
        anchors.top: place.bottom
        width: parent.width
        height: visible ? Math.min(contentHeight, 208) : 0
        clip: true
        model: root.browsing ? (root.gallery?.browsedFolders ?? []) : []

        delegate: Tappable {
            id: folderRow

            required property int index
            required property string modelData

            objectName: "galleryFolder" + index
            width: folders.width
            height: 52
            radius: 14
            text: folderRow.modelData
            onClicked: root.gallery.browse(root.gallery.browsedFolder + "/" + folderRow.modelData)

            background: Rectangle {
                radius: folderRow.radius
                color: folderRow.hovered ? Theme.raised : "transparent"
            }
            contentItem: Row {
                spacing: Theme.gap
                leftPadding: 12
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "folder"
                    size: 26
                    color: Theme.gold
                }
                Body {
                    anchors.verticalCenter: parent.verticalCenter
                    width: folderRow.width - 70
                    elide: Text.ElideRight
                    text: folderRow.modelData
                }
            }
        }
    }

    GridView {
        id: grid

        readonly property int columns: 3

        anchors.fill: parent
        anchors.topMargin: place.height + folders.height
        anchors.bottomMargin: 96
        clip: true
        cellWidth: width / columns
        cellHeight: cellWidth
        model: root.shownPictures

        delegate: Tappable {
            id: tile

            required property int index
            required property url modelData

            readonly property bool held: {
                void root.gallery?.pictures
                return root.gallery?.isHeld(tile.modelData) ?? false
            }
            readonly property int order: {
                void root.gallery?.selection
                return root.gallery?.selectionIndex(tile.modelData) ?? -1
            }

            objectName: "galleryPicture" + index
            width: grid.cellWidth - 8
            height: grid.cellHeight - 8
            radius: 14
            enabled: !tile.held
            opacity: 1
            text: Tr.t("Fotoğraf ", "Photo ") + (index + 1)
            onClicked: root.gallery.choose(tile.modelData)

            background: Rectangle {
                radius: tile.radius
                color: Theme.surface
                border.width: tile.order >= 0 ? 3 : 1
                border.color: tile.order >= 0 || tile.hovered ? Theme.gold : Theme.line
            }
            contentItem: Item {
                Image {
                    anchors.fill: parent
                    anchors.margins: 3
                    source: tile.modelData
                    sourceSize.width: Math.ceil(width * Theme.pixelScale)
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    opacity: tile.held ? 0.45 : 1
                }
                // A photo the reading holds already, or the place of one in the selection.
                Rectangle {
                    objectName: tile.held ? "galleryHeld" + tile.index : "gallerySelected" + tile.index
                    visible: tile.held || tile.order >= 0
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: 8
                    width: 34
                    height: 34
                    radius: 17
                    color: tile.held ? Theme.turquoise : Theme.gold
                    Icon {
                        anchors.centerIn: parent
                        visible: tile.held
                        name: "check"
                        size: 24
                        color: Theme.night
                    }
                    Body {
                        anchors.centerIn: parent
                        visible: !tile.held
                        text: tile.order + 1
                        color: Theme.night
                        font.weight: Font.Bold
                    }
                }
            }
        }
    }

    Column {
        visible: grid.count === 0 && !root.browsing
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

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        spacing: Theme.gap

        OutlineButton {
            objectName: "galleryFiles"
            text: root.browsing ? Tr.t("Galeriye dön", "Back to the gallery") : Tr.t("Dosyalardan seç", "Choose from files")
            onClicked: root.browsing = !root.browsing
        }
        GoldButton {
            objectName: "galleryConfirm"
            visible: root.many
            enabled: root.chosenCount > 0
            text: Tr.t("Seç", "Choose") + (root.chosenCount > 0 ? " (" + root.chosenCount + ")" : "")
            onClicked: root.gallery.confirm()
        }
    }
}
