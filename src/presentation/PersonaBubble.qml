// One of the persona's bubbles: its gradient, its piece of the message, its picture, glow and countdown.
import QtQuick
import Lurova.Core
import Lurova.Kit
import Lurova.Presentation

Item {
    id: root

    required property SpeechBubbleLeft bubble
    required property bool first
    property AdditionalPhotoPanel pager: null
    readonly property real padX: 16
    readonly property real padY: 9
    readonly property real avatar: 40

    width: Theme.canvasWidth
    height: Math.max(body.height, bubble.sound ? root.avatar + 52 : 0) + 10

    Rectangle {
        objectName: "personaAvatar"
        visible: root.first
        x: Theme.margin - 4
        y: 0
        width: root.avatar
        height: root.avatar
        radius: width / 2
        color: Theme.surface
        border.color: Theme.faded(Theme.gold, 0.6)

        Art {
            anchors.centerIn: parent
            name: "logo"
            width: 26
            height: 26
        }
    }

    Rectangle {
        id: glow

        anchors.fill: body
        anchors.margins: -6
        radius: body.radius + 6
        color: "transparent"
        border.width: 6
        border.color: root.bubble.glowColour === "" ? "transparent" : root.bubble.glowColour
        opacity: root.bubble.glowOpacity
        visible: opacity > 0
    }

    Rectangle {
        id: body

        objectName: "personaBubble"
        x: Theme.margin + root.avatar + 6
        width: root.bubble.bubbleWidth
        height: root.bubble.bubbleHeight
        radius: 18
        clip: true
        border.color: Theme.faded(Theme.amethyst, 0.35)
        gradient: Gradient {
            GradientStop { position: 0; color: root.bubble.gradientFrom }
            GradientStop { position: 1; color: root.bubble.gradientTo }
        }
        Accessible.role: Accessible.Button
        Accessible.name: Markup.plain(root.bubble.shownText)

        Image {
            id: picture

            objectName: "bubblePicture"
            visible: root.bubble.pictureForm > 0 && !root.bubble.hasPager
            y: root.bubble.pictureForm === 3 ? root.bubble.textHeight : 0
            width: parent.width
            height: root.bubble.pictureHeight
            source: root.bubble.picture
            sourceSize.width: Math.ceil(width * Theme.pixelScale)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }

        InBubblePhotoSlider {
            id: slider

            visible: root.bubble.hasPager
            y: picture.y
            width: parent.width
            height: root.bubble.pictureHeight
            ids: root.bubble.pagerIds
            pictures: root.bubble.pagerPictures
            pager: root.pager
            bubble: root.bubble
        }

        RichBody {
            visible: root.bubble.pictureForm !== 1
            x: root.padX
            y: (root.bubble.pictureForm === 2 ? root.bubble.pictureHeight : 0) + root.padY
            width: parent.width - 2 * root.padX
            tagged: root.bubble.shownText
            font.pixelSize: root.bubble.fontSize
            lineHeight: 1
        }

        // The countdown's shadow runs across the bubble; its bar lies along the bottom of the last one.
        Rectangle {
            visible: root.bubble.showsShadow
            width: parent.width * root.bubble.countdownShare
            height: parent.height
            color: Theme.faded(Theme.night, 0.35)
        }
        Rectangle {
            objectName: "countdownBar"
            visible: root.bubble.showsBar
            anchors.bottom: parent.bottom
            width: parent.width * root.bubble.countdownShare
            height: 4
            color: Theme.turquoise
        }

        // The pager takes its own taps; the rest of the bubble opens the whole message.
        TapHandler {
            onTapped: eventPoint => {
                const onPager = slider.visible && slider.contains(slider.mapFromItem(body, eventPoint.position))
                if (!onPager)
                    root.bubble.tap()
            }
        }
    }

    // The chat's small second picture, beside the bubble's upper corner.
    Image {
        objectName: "bubblePhoto"
        visible: String(root.bubble.bubblePhoto) !== ""
        x: body.x + body.width + 6
        y: body.y
        width: 34
        height: 34
        source: root.bubble.bubblePhoto
        sourceSize.width: Math.ceil(width * Theme.pixelScale)
        fillMode: Image.PreserveAspectFit
    }

    // The message's sound: pause, go on, or once it has ended, play it again.
    IconButton {
        objectName: "soundButton"
        // Under the persona's picture, beside the message that plays.
        x: Theme.margin - 8
        y: root.avatar + 4
        visible: root.bubble.soundButtonShown
        iconName: root.bubble.soundPlaying ? "pause" : "play_arrow"
        iconColor: Theme.gold
        text: root.bubble.soundPlaying ? Tr.t("Sesi duraklat", "Pause the sound") : Tr.t("Sesi çal", "Play the sound")
        onClicked: root.bubble.PlayStopSound()
    }
}
