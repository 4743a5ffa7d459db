// The review of a message: five stars in a warm gradient, the persona's reaction to the count, a comment and
// the send button, with the panel's own toast above it.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Inbox
import Lurova.Kit

SlideSheet {
    id: root

    required property InAppReview menu

    objectName: "reviewSheet"
    onBack: menu.ClosePanel()

    Overline {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Tr.t("Değerlendir", "Rate")
    }
    Title {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Tr.t("Bu mesaj sana nasıl geldi?", "How did this message feel to you?")
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        Repeater {
            model: 5

            Tappable {
                id: star

                required property int index

                objectName: "reviewStar" + (index + 1)
                width: 64
                height: 64
                radius: 32
                text: Tr.t((index + 1) + " yıldız", (index + 1) + (index === 0 ? " star" : " stars"))
                onClicked: root.menu.ClickStar(star.index + 1)

                Icon {
                    anchors.centerIn: parent
                    name: star.index < root.menu.currentGivenStars ? "star" : "star_border"
                    size: 46
                    color: root.menu.starColors[star.index] ?? Theme.text
                    Behavior on color { ColorAnimation { duration: Theme.quick } }
                }
            }
        }
    }
    RichBody {
        objectName: "reviewReaction"
        width: parent.width
        height: Math.max(implicitHeight, 28)
        horizontalAlignment: Text.AlignHCenter
        tagged: root.menu.starReaction
        color: root.menu.starReactionColor
    }
    // The toast rests over the foot of the comment, so that it moves nothing: the buttons stay where the
    // pointer expects them.
    Item {
        width: parent.width
        height: comment.height

        NoteBox {
            id: comment

            objectName: "reviewComment"
            width: parent.width
            height: 150
            placeholderText: Tr.t("Eklemek istediğin bir şey var mı? (isteğe bağlı)", "Anything to add? (optional)")
            text: root.menu.comment
            editor.onTextChanged: root.menu.comment = comment.text
        }
        Rectangle {
            readonly property color tint: root.menu.popUp && root.menu.popUp.style === InAppPopUp.Error ? Theme.coral : Theme.turquoise

            objectName: "reviewToast"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 8
            height: 56
            radius: Theme.radius
            visible: root.menu.popUp !== null && root.menu.popUp.shown
            color: Theme.raised
            border.color: Theme.faded(tint, 0.6)

            Body {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                horizontalAlignment: Text.AlignHCenter
                text: root.menu.popUp ? root.menu.popUp.text : ""
                color: parent.tint
                font.pixelSize: Theme.smallSize
            }
        }
    }
    GoldButton {
        objectName: "reviewSend"
        width: parent.width
        enabled: !root.menu.sending
        text: Tr.t("Gönder", "Send")
        onClicked: root.menu.SendReview()
    }
    OutlineButton {
        objectName: "reviewClose"
        width: parent.width
        text: Tr.t("Kapat", "Close")
        onClicked: root.menu.ClosePanel()
    }
}
