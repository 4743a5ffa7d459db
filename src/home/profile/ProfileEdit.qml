// The profile's edit view: name, birth and city fields, the choices, and save or cancel.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Home
import Lurova.Kit

ScreenPage {
    id: root

    // Set by the screen that opens it.
    property ProfileEditor editor
    property InputFieldSuggestion cities
    property ProfilePhoto photo
    // The edit page's message of the online texts, when there is one.
    property string message
    // The signed-in account's e-mail and id.
    property string accountLine

    objectName: "profileEdit"
    title: Tr.t("Bilgilerim", "My details")
    subtitle: message !== "" ? message
                             : Tr.t("Yorumların bu bilgilerle sana özel olur.", "Your readings are made for you from these.")
    onClosed: root.editor?.EditModeCancelButton()

    // The picture, beside the title; a tap opens the chooser.
    Tappable {
        objectName: "editPhoto"
        x: parent.width - width
        y: -height - 22
        width: 76
        height: 76
        radius: 38
        visible: !(root.photo?.chooserShown ?? false)
        text: Tr.t("Fotoğrafını değiştir", "Change your picture")
        onClicked: root.photo.ChangeProfilePhotoScreenActivity()

        contentItem: Item {
            ProfileAvatar {
                photo: root.photo
                size: 76
            }
            Rectangle {
                x: parent.width - width + 2
                y: parent.height - height + 2
                width: 28
                height: 28
                radius: 14
                color: Theme.gold
                Icon {
                    anchors.centerIn: parent
                    name: "edit"
                    size: 16
                    color: Theme.night
                }
            }
        }
    }

    // The avatar chooser stands in for the form while it is open.
    ProfilePhotoChooser {
        width: parent.width
        height: parent.height
        visible: root.photo?.chooserShown ?? false
        photo: root.photo
    }

    Flickable {
        width: parent.width
        height: parent.height
        contentHeight: form.height + 40
        clip: true
        visible: !(root.photo?.chooserShown ?? false)

        Column {
            id: form

            width: parent.width
            spacing: 12

            Row {
                width: parent.width
                spacing: 12

                TextBox {
                    objectName: "editName"
                    width: (parent.width - 12) / 2
                    placeholderText: Tr.t("İsim", "Name")
                    text: root.editor?.name ?? ""
                    onTextEdited: root.editor.name = text
                }
                TextBox {
                    objectName: "editSurname"
                    width: (parent.width - 12) / 2
                    placeholderText: Tr.t("Soyisim", "Surname")
                    text: root.editor?.surname ?? ""
                    onTextEdited: root.editor.surname = text
                }
            }
            Row {
                width: parent.width
                spacing: 12

                TextBox {
                    objectName: "editDay"
                    width: (parent.width - 36) / 4
                    placeholderText: Tr.t("Gün", "Day")
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: root.editor?.day ?? ""
                    onTextEdited: root.editor.day = text
                }
                TextBox {
                    objectName: "editYear"
                    width: (parent.width - 36) / 4
                    placeholderText: Tr.t("Yıl", "Year")
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: root.editor?.year ?? ""
                    onTextEdited: root.editor.year = text
                }
                TextBox {
                    objectName: "editHour"
                    width: (parent.width - 36) / 4
                    placeholderText: Tr.t("Saat", "Hour")
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: root.editor?.hour ?? ""
                    onTextEdited: root.editor.hour = text
                }
                TextBox {
                    objectName: "editMinute"
                    width: (parent.width - 36) / 4
                    placeholderText: Tr.t("Dakika", "Minute")
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: root.editor?.minute ?? ""
                    onTextEdited: root.editor.minute = text
                }
            }
            TextBox {
                objectName: "editCity"
                width: parent.width
                placeholderText: Tr.t("Doğum şehri", "Birth city")
                text: root.editor?.city ?? ""
                onTextEdited: {
                    root.editor.city = text
                    root.cities.ValueChanged(text)
                }
            }
            Repeater {
                model: root.cities?.shown ? root.cities.labels : []

                OutlineButton {
                    required property string modelData
                    required property int index

                    objectName: "citySuggestion" + index
                    width: form.width
                    text: modelData
                    onClicked: {
                        root.cities.ClickSuggestionButton(index)
                        root.editor.city = root.cities.text
                    }
                }
            }
            Repeater {
                model: root.editor?.choices ?? []

                Column {
                    id: choice

                    required property var modelData
                    required property int index

                    width: form.width
                    spacing: 6

                    Caption {
                        text: choice.modelData.label
                        font.pixelSize: Theme.captionSize
                    }
                    ListView {
                        width: parent.width
                        height: 44
                        orientation: ListView.Horizontal
                        spacing: 8
                        clip: true
                        model: choice.modelData.options
                        // The chosen option in view.
                        Component.onCompleted: positionViewAtIndex(Math.max(0, choice.modelData.index), ListView.Contain)

                        delegate: Tappable {
                            id: option

                            required property string modelData
                            required property int index

                            objectName: "choice" + choice.index + "_" + index
                            width: optionText.implicitWidth + 28
                            height: 40
                            radius: height / 2
                            text: modelData
                            checked: index === choice.modelData.index
                            onClicked: root.editor.choose(choice.index, index)

                            background: Rectangle {
                                radius: option.radius
                                color: option.checked ? Theme.faded(Theme.gold, 0.2) : Theme.surface
                                border.color: option.checked ? Theme.gold : Theme.faded(Theme.text, 0.1)
                            }
                            contentItem: Body {
                                id: optionText

                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: option.modelData
                                font.pixelSize: Theme.smallSize
                                color: option.checked ? Theme.gold : Theme.text
                            }
                        }
                    }
                }
            }
            GoldButton {
                objectName: "editSave"
                width: parent.width
                text: Tr.t("Kaydet", "Save")
                onClicked: root.editor.EditModeOkButton()
            }
            // Which account these details belong to.
            Caption {
                objectName: "accountLine"
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: root.accountLine
            }
        }
    }
}
