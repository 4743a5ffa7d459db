// The user's reply, on the right in turquoise.
import QtQuick
import Lurova.Kit
import Lurova.Presentation

Item {
    id: root

    required property SpeechBubbleRight bubble
    readonly property real padX: 16
    readonly property real padY: 9

    width: Theme.canvasWidth
    height: body.height + 10

    Rectangle {
        id: body

        objectName: "userBubble"
        x: parent.width - width - Theme.margin
        width: root.bubble.bubbleWidth
        height: root.bubble.bubbleHeight
        radius: 18
        clip: true
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.teal }
            GradientStop { position: 1; color: Qt.darker(Theme.teal, 1.15) }
        }
        border.color: Theme.faded(Theme.turquoise, 0.35)

        Image {
            visible: String(root.bubble.picture) !== ""
            y: root.bubble.pictureFirst ? 0 : parent.height - height
            width: parent.width
            height: root.bubble.pictureHeight
            source: root.bubble.picture
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }

        RichBody {
            x: root.padX
            y: (root.bubble.pictureFirst ? root.bubble.pictureHeight : 0) + root.padY
            width: parent.width - 2 * root.padX
            tagged: root.bubble.shownText
            font.pixelSize: root.bubble.fontSize
            lineHeight: 1
        }
    }
}
