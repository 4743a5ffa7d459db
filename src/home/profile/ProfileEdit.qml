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

                Column {
                    width: (parent.width - 36) / 4
                    spacing: 4

                    Caption {
                        text: Tr.t("Gün", "Day")
                        font.pixelSize: Theme.captionSize
                    }
                    TextBox {
                        objectName: "editDay"
                        width: parent.width
                        placeholderText: Tr.t("Gün", "Day")
                        inputMethodHints: Qt.ImhDigitsOnly
                        text: root.editor?.day ?? ""
                        onTextEdited: root.editor.day = text
                    }
                }
                Column {
                    width: (parent.width - 36) / 4
                    spacing: 4

                    Caption {
                        text: Tr.t("Yıl", "Year")
                        font.pixelSize: Theme.captionSize
                    }
                    TextBox {
                        objectName: "editYear"
                        width: parent.width
                        placeholderText: Tr.t("Yıl", "Year")
                        inputMethodHints: Qt.ImhDigitsOnly
                        text: root.editor?.year ?? ""
                        onTextEdited: root.editor.year = text
                    }
                }
                Column {
                    width: (parent.width - 36) / 4
                    spacing: 4

                    Caption {
                        text: Tr.t("Saat", "Hour")
                        font.pixelSize: Theme.captionSize
                    }
                    TextBox {
                        objectName: "editHour"
                        width: parent.width
                        placeholderText: Tr.t("Saat", "Hour")
                        inputMethodHints: Qt.ImhDigitsOnly
                        text: root.editor?.hour ?? ""
                        onTextEdited: root.editor.hour = text
                    }
                }
                Column {
                    width: (parent.width - 36) / 4
                    spacing: 4

                    Caption {
                        text: Tr.t("Dakika", "Minute")
                        font.pixelSize: Theme.captionSize
                    }
                    TextBox {
                        objectName: "editMinute"
                        width: parent.width
                        placeholderText: Tr.t("Dakika", "Minute")
                        inputMethodHints: Qt.ImhDigitsOnly
                        text: root.editor?.minute ?? ""
                        onTextEdited: root.editor.minute = text
                    }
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
            // A name typed in full picks its city at once; this says which.
            Caption {
                objectName: "editCityChosen"
                visible: !(root.cities?.shown ?? false) && (root.cities?.selectedName ?? "") !== ""
                         && Markup.lower(root.cities.selectedName, Tr.turkish)
                            === Markup.lower((root.editor?.city ?? "").trim(), Tr.turkish)
                text: "✓ " + Tr.t((root.cities?.selectedName ?? "") + " seçildi", (root.cities?.selectedName ?? "") + " chosen")
                color: Theme.turquoise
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
                    // A sign shows what the birth data gives; it can only be worked out again.
                    Row {
                        visible: choice.modelData.workedOut ?? false
                        width: parent.width
                        spacing: Theme.gap

                        Body {
                            objectName: "workedOut" + choice.index
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - again.width - Theme.gap
                            text: (choice.modelData.options[choice.modelData.index] ?? "—")
                                  + "  ·  " + Tr.t("doğum bilgilerinden", "from your birth details")
                            color: Theme.text
                            font.pixelSize: Theme.smallSize
                            elide: Text.ElideRight
                        }
                        PillButton {
                            id: again

                            objectName: "workOut" + choice.index
                            text: Tr.t("Yeniden hesapla", "Work it out again")
                            onClicked: root.editor.choose(choice.index, choice.modelData.options.length - 1)
                        }
                    }
                    // The choice's dropdown: a tap opens its list over the form.
                    Tappable {
                        id: dropdownField

                        objectName: "dropdown" + choice.index
                        visible: !(choice.modelData.workedOut ?? false)
                        width: parent.width
                        height: visible ? 48 : 0
                        radius: 14
                        text: choice.modelData.options[choice.modelData.index] ?? "—"
                        onClicked: {
                            const centre = dropdownField.mapToItem(dropLayer, dropdownField.width / 2,
                                                                   dropdownField.height / 2)
                            root.editor.openDropdown(choice.index, centre.x, centre.y, dropdownField.width,
                                                     dropdownField.height,
                                                     Qt.point(dropLayer.width / 2, dropLayer.height / 2))
                        }

                        background: Rectangle {
                            radius: dropdownField.radius
                            color: Theme.surface
                            border.color: Theme.faded(Theme.gold, 0.35)
                        }
                        contentItem: Item {
                            Body {
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 56
                                text: dropdownField.text
                                font.pixelSize: Theme.smallSize
                                color: Theme.text
                                elide: Text.ElideRight
                            }
                            Icon {
                                x: parent.width - width - 12
                                anchors.verticalCenter: parent.verticalCenter
                                name: "expand_more"
                                size: 24
                                color: Theme.gold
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

    // The open dropdown's list: it grows from its field to nine tenths of the screen and moves to the
    // middle, and glides back as it closes.
    Item {
        id: dropLayer

        readonly property DropdownSizeHandler handler: root.editor?.dropdown ?? null
        property int shownChoice: -1
        readonly property var shown: shownChoice >= 0 ? (root.editor?.choices[shownChoice] ?? null) : null

        parent: root
        anchors.fill: parent
        z: 10
        visible: dropLayer.handler !== null && !dropLayer.handler.atRest && dropLayer.shown !== null

        Connections {
            target: root.editor
            function onDropdownChanged() {
                if (root.editor.openChoice >= 0)
                    dropLayer.shownChoice = root.editor.openChoice
            }
        }
        // A tap beside the list closes it.
        MouseArea {
            anchors.fill: parent
            onClicked: root.editor.closeDropdown()
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.night
            opacity: (root.editor?.openChoice ?? -1) >= 0 ? 0.55 : 0
            Behavior on opacity { Ease {} }
        }
        Rectangle {
            objectName: "dropdownList"
            x: (dropLayer.handler?.x ?? 0) - width / 2
            y: (dropLayer.handler?.y ?? 0) - 24
            width: dropLayer.handler?.width ?? 0
            height: options.height + 8
            radius: 14
            color: Theme.raised
            border.color: Theme.gold
            clip: true

            Column {
                id: options

                x: 4
                y: 4
                width: parent.width - 8
                opacity: (root.editor?.openChoice ?? -1) >= 0 ? 1 : 0
                Behavior on opacity { Ease {} }

                Repeater {
                    model: dropLayer.shown?.options ?? []

                    Tappable {
                        id: option

                        required property string modelData
                        required property int index

                        objectName: "choice" + dropLayer.shownChoice + "_" + index
                        width: options.width
                        height: 44
                        radius: 10
                        text: modelData
                        checked: index === (dropLayer.shown?.index ?? -1)
                        onClicked: root.editor.choose(dropLayer.shownChoice, index)

                        background: Rectangle {
                            radius: option.radius
                            color: option.checked ? Theme.faded(Theme.gold, 0.2) : "transparent"
                        }
                        contentItem: Body {
                            leftPadding: 12
                            verticalAlignment: Text.AlignVCenter
                            text: option.modelData
                            font.pixelSize: Theme.smallSize
                            color: option.checked ? Theme.gold : Theme.text
                        }
                    }
                }
            }
        }
    }
}
