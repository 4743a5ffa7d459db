// The picture quiz under the chat: a picture under the foil, and a bar that shows how much is scratched
// against how much it takes.
import QtQuick
import Lurova.Kit
import Lurova.Readings

Item {
    id: root

    required property ScratchQuiz quiz
    // The birth chart and the profile photo, for the quizzes that cover them.
    property url wheelChart
    property url profilePhoto
    // The chat has made room for the quiz.
    property bool roomMade: true

    readonly property url shownPicture: quiz.content === ScratchQuiz.WheelChart ? wheelChart
                                       : quiz.content === ScratchQuiz.ProfilePhoto ? profilePhoto
                                       : quiz.picture

    objectName: "scratchQuiz"
    width: Theme.canvasWidth
    height: 320
    visible: quiz.open && roomMade
    opacity: quiz.exiting ? 0 : 1

    Behavior on opacity { Ease {} }

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: Theme.gap
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surface }
            GradientStop { position: 1; color: Theme.night }
        }
        border.color: Theme.line
    }

    Item {
        id: face

        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        width: root.quiz.surface.width
        height: root.quiz.surface.height

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.night
            border.color: Theme.faded(Theme.gold, 0.6)
            border.width: 2
        }
        Image {
            objectName: "quizPicture"
            anchors.fill: parent
            anchors.margins: 2
            source: root.shownPicture
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            visible: !gif.playing
        }
        // The animated picture at its own proportions, as the quiz fits it once its first frame is in.
        AnimatedImage {
            id: gif

            objectName: "quizGif"
            anchors.centerIn: parent
            width: root.quiz.gifWidth - 4
            height: parent.height - 4
            source: root.quiz.gif
            fillMode: Image.Stretch
            visible: String(source) !== "" && status === Image.Ready
            playing: visible && root.visible
            // Its first frame has come once it moves on from it; the quiz fits it only the first time.
            onCurrentFrameChanged: if (status === Image.Ready) root.quiz.SetGifPhotoSize(implicitWidth, implicitHeight)
        }
        ScratchCover {
            objectName: "quizCover"
            anchors.fill: parent
            surface: root.quiz.surface
            radius: Theme.radius
        }
        MouseArea {
            objectName: "quizArea"
            anchors.fill: parent
            enabled: root.quiz.surface.scratchable
            preventStealing: true
            onPressed: mouse => root.quiz.surface.press(mouse.x, mouse.y)
            onPositionChanged: mouse => root.quiz.surface.move(mouse.x, mouse.y)
            onReleased: root.quiz.surface.release()
            onCanceled: root.quiz.surface.release()
            Accessible.role: Accessible.Graphic
            Accessible.name: Tr.t("Kazınacak resim", "Picture to scratch")
        }
    }

    // Scratched so far, over the share it takes.
    Item {
        id: meter

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: face.bottom
        anchors.topMargin: 14
        width: face.width
        height: 8

        Row {
            anchors.fill: parent
            Rectangle {
                width: meter.width * root.quiz.successShare
                height: meter.height
                radius: height / 2
                color: Theme.raised
            }
            Rectangle {
                width: meter.width * (1 - root.quiz.successShare)
                height: meter.height
                radius: height / 2
                color: Theme.faded(Theme.turquoise, 0.3)
            }
        }
        Rectangle {
            objectName: "quizProgress"
            width: meter.width * Math.min(1, root.quiz.progressBar)
            height: meter.height
            radius: height / 2
            color: root.quiz.cardState === 0 ? Theme.gold : Theme.turquoise
        }
    }
    Caption {
        readonly property int scratched: Math.round(Math.min(1, root.quiz.progressBar) * 100)
        readonly property int needed: Math.round(root.quiz.successShare * 100)

        objectName: "quizShare"
        anchors.right: meter.right
        anchors.top: meter.bottom
        anchors.topMargin: 6
        text: Tr.t("%" + scratched + " kazındı · %" + needed + " yeter", scratched + "% scratched · " + needed + "% will do")
        font.pixelSize: 13
    }
}
