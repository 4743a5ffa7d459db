// The profile summary: every field of the user's profile, each with its explanation on a tap.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Home
import Lurova.Kit

ScreenPage {
    id: root

    // Set by the screen that opens it.
    property WelcomeScreen welcome
    property BilgiEkraniAciklamaPopUp explanations
    property ProfileEditor editor
    property ProfilePhoto photo

    objectName: "profileSummary"
    title: Tr.t("Profilim", "My profile")
    subtitle: Tr.t("Bir bilgiye dokun, ne anlattığını söyleyeyim.", "Tap a detail and I will tell you what it means.")
    onClosed: {
        root.explanations.SetActive(false)
        root.welcome.profileShown = false
    }

    // Beside the title, above the fields.
    ProfileAvatar {
        objectName: "summaryPhoto"
        x: parent.width - width
        y: -height - 22
        photo: root.photo
        size: 76
    }
    Column {
        width: parent.width
        spacing: 10

        Repeater {
            model: root.welcome?.profileFields ?? []

            Tappable {
                id: field

                required property var modelData
                required property int index

                objectName: "profileField" + index
                width: parent.width
                height: 58
                text: modelData.label
                enabled: modelData.key.length > 0
                opacity: 1
                onClicked: root.explanations.SetActiveWithKey(modelData.key)

                background: Card {
                    radius: 16
                    border.color: root.explanations.currentKey === field.modelData.key && field.modelData.key
                        ? Theme.faded(Theme.gold, 0.6) : Theme.faded(Theme.text, 0.08)
                }
                contentItem: Item {
                    Caption {
                        x: 18
                        anchors.verticalCenter: parent.verticalCenter
                        text: field.modelData.label
                    }
                    Body {
                        anchors.right: parent.right
                        anchors.rightMargin: 18
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width * 0.58
                        horizontalAlignment: Text.AlignRight
                        text: field.modelData.value || "—"
                        font.pixelSize: Theme.smallSize + 1
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                    }
                }
            }
        }
        OutlineButton {
            objectName: "editProfile"
            width: parent.width
            iconName: "edit"
            text: Tr.t("Bilgilerimi düzenle", "Edit my details")
            onClicked: root.editor.EditModeOn()
        }
        Card {
            objectName: "explanationBubble"
            width: parent.width
            height: explanation.implicitHeight + 32
            raised: true
            border.color: Theme.faded(Theme.gold, 0.5)
            opacity: root.explanations.shown ? 1 : 0
            visible: opacity > 0

            Behavior on opacity { Ease {} }

            RichBody {
                id: explanation

                x: 18
                y: 16
                width: parent.width - 36
                tagged: root.explanations.text
                font.pixelSize: Theme.smallSize + 1
            }
        }
    }
}
