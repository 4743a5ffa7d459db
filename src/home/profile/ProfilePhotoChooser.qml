// The avatar chooser of the edit view: the preset avatars, and the camera or the gallery for a photo of one's own.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Home
import Lurova.Kit

Item {
    id: root

    property ProfilePhoto photo

    objectName: "profilePhotoChooser"

    BackHandler {
        visible: root.visible
        onActivated: root.photo.ChangeProfilePhotoScreenActivity()
    }

    Column {
        width: parent.width
        spacing: 18

        ProfileAvatar {
            anchors.horizontalCenter: parent.horizontalCenter
            photo: root.photo
            size: 132
        }
        Overline { text: Tr.t("Bir avatar seç", "Pick an avatar") }
        Grid {
            id: grid

            width: parent.width
            columns: 4
            spacing: 14

            Repeater {
                model: root.photo?.presets ?? []

                Tappable {
                    id: preset

                    required property string modelData
                    required property int index
                    readonly property bool current: root.photo && !root.photo.ownPhoto
                                                    && root.photo.currentProfilePhotoNum === index

                    objectName: "avatar" + index
                    width: (grid.width - 3 * grid.spacing) / 4
                    height: width
                    radius: width / 2
                    text: Tr.t("Avatar ", "Avatar ") + (index + 1)
                    onClicked: {
                        root.photo.SetProfilePhotoSprite(index)
                        root.photo.ChangeProfilePhotoScreenActivity()
                    }

                    background: Rectangle {
                        radius: width / 2
                        color: Theme.faded(Theme.night, 0.9)
                        border.width: preset.current ? 2 : 1
                        border.color: preset.current ? Theme.gold : Theme.line
                    }
                    contentItem: Item {
                        Art {
                            anchors.centerIn: parent
                            width: parent.width * 0.62
                            height: width
                            name: preset.modelData
                        }
                    }
                }
            }
        }
        Overline { text: Tr.t("Ya da kendi fotoğrafın", "Or a photo of your own") }
        GoldButton {
            objectName: "openCameraPanel"
            width: parent.width
            iconName: "photo_camera"
            text: Tr.t("Fotoğraf çek ya da seç", "Take or choose a photo")
            onClicked: root.photo.OpenCameraPanel()
        }
        OutlineButton {
            objectName: "closePhotoChooser"
            width: parent.width
            text: Tr.t("Geri dön", "Go back")
            onClicked: root.photo.ChangeProfilePhotoScreenActivity()
        }
    }
}
