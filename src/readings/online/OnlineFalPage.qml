// The online reading: its title and description, the cup photos of a coffee reading, the note with the
// characters left, the send button and the way back to the chat.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Readings

ScreenPage {
    id: root

    property OnlineFalPanel panel

    objectName: "onlineFal"
    title: root.panel?.title ?? ""
    onClosed: root.panel.Leave()

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -40
        width: 150
        height: 150
        opacity: 0.18
        name: root.panel?.kind === "dream" ? "home-moon" : root.panel?.kind === "problem" ? "home-star"
                                                                                    : "home-cup"
    }

    Column {
        width: parent.width
        spacing: Theme.margin

        Body {
            objectName: "onlineFalDescription"
            width: parent.width
            color: Theme.muted
            text: root.panel?.description ?? ""
        }

        Row {
            visible: root.panel?.photosShown ?? false
            spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: root.panel?.photos ?? []

                Card {
                    id: photo

                    required property url modelData

                    width: 140
                    height: 140
                    Image {
                        anchors.fill: parent
                        anchors.margins: 5
                        source: photo.modelData
                        fillMode: Image.PreserveAspectCrop
                    }
                }
            }
        }

        NoteBox {
            id: note

            objectName: "onlineFalNote"
            width: parent.width
            height: 260
            placeholderText: Tr.t("Buraya yaz...", "Write here...")
            text: root.panel?.note ?? ""
            onTextChanged: if (root.panel && text !== root.panel.note) root.panel.note = text
        }

        Caption {
            objectName: "onlineFalRemaining"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: Tr.t("Kalan karakter: ", "Characters left: ") + (root.panel?.remaining ?? 0)
        }

        GoldButton {
            objectName: "onlineFalSend"
            width: parent.width
            enabled: (root.panel?.note ?? "") !== ""
            text: Tr.t("Gönder", "Send")
            onClicked: root.panel.SendOnlineFal()
        }

        OutlineButton {
            objectName: "onlineFalClose"
            width: parent.width
            text: Tr.t("Sohbete dön", "Back to the chat")
            onClicked: root.panel.Leave()
        }
    }

    Spinner {
        anchors.centerIn: parent
        visible: root.panel?.sending ?? false
    }
}
