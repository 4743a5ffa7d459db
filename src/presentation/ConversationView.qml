// The chat screen as the presentation draws it: the conversation's column, the typing dots, the answers and
// the bottom buttons.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Presentation

Item {
    id: root

    required property ChatScreen screen
    readonly property real answersHeight: answerArea.height
    // The room that a panel under the chat takes at the foot of the screen: the sky leaves it open and the
    // column ends above it, while the answers and the bottom buttons stay over it.
    property real panelRoom: 0

    objectName: "conversationView"
    anchors.fill: parent
    visible: screen.active

    // The night sky, and a faint glow behind the conversation.
    Item {
        width: parent.width
        height: parent.height - root.panelRoom
        clip: root.panelRoom > 0

        NightSky {}
        Rectangle {
            width: root.width
            height: root.height
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.faded(Theme.violet, 0.55) }
                GradientStop { position: 0.45; color: Theme.faded(Theme.night, 0.2) }
                GradientStop { position: 1; color: Theme.faded(Theme.night, 0.9) }
            }
        }
    }

    ListView {
        id: column

        objectName: "chatColumn"
        anchors.top: parent.top
        anchors.topMargin: Theme.topBarHeight
        anchors.bottom: answerArea.top
        anchors.bottomMargin: Theme.gap + (root.screen.typing ? 46 : 0)
                              + Math.max(0, root.panelRoom - (root.height - answerArea.y))
        width: parent.width
        spacing: 4
        clip: true
        cacheBuffer: 400
        boundsBehavior: Flickable.StopAtBounds
        model: root.screen.column
        currentIndex: count - 1
        highlightFollowsCurrentItem: true
        highlightMoveDuration: 200
        highlightMoveVelocity: -1

        delegate: Item {
            id: row

            required property int index
            required property string kind
            required property QtObject bubble
            property real slide: 0

            width: column.width
            height: content.item ? (content.item as Item).height : 0
            transform: Translate { x: row.slide * (row.kind === "user" ? 240 : -240) }

            Loader {
                id: content

                width: parent.width
                Component.onCompleted: {
                    if (row.kind === "user")
                        setSource("UserBubble.qml", { bubble: row.bubble })
                    else
                        setSource("PersonaBubble.qml", {
                            bubble: row.bubble,
                            first: (row.bubble as SpeechBubbleLeft).contentIndex === 0,
                            pager: root.screen.pager
                        })
                }
            }
        }

        add: Transition {
            NumberAnimation { property: "slide"; from: 1; to: 0; duration: 350; easing.type: Easing.OutCubic }
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 }
        }
    }

    // The typing dots, under the last bubble.
    Rectangle {
        objectName: "typing"
        visible: root.screen.typing
        x: Theme.margin + 46
        anchors.bottom: answerArea.top
        anchors.bottomMargin: Theme.gap
        width: 62
        height: 34
        radius: 17
        color: Theme.faded(Theme.violet, 0.9)

        Row {
            anchors.centerIn: parent
            spacing: 6

            Repeater {
                model: 3
                delegate: Rectangle {
                    required property int index

                    width: 7
                    height: 7
                    radius: 3.5
                    color: Theme.text
                    opacity: 0.4 + 0.6 * ((index + 1) % 3) / 2
                }
            }
        }
    }

    // The answers: a stack on the right, or rows of picture tiles.
    Item {
        id: answerArea

        objectName: "answerArea"
        anchors.bottom: bottomButtons.top
        anchors.bottomMargin: Theme.gap
        width: parent.width
        height: childrenRect.height

        Column {
            id: stack

            visible: !(root.screen.answers.length > 0 && ((root.screen.answers[0] as AnswerBubble)?.isTile ?? false))
            width: parent.width
            spacing: 10

            Repeater {
                model: stack.visible ? root.screen.answers : []
                delegate: Item {
                    id: stacked

                    required property QtObject modelData

                    width: stack.width
                    height: button.height

                    AnswerButton {
                        id: button

                        answer: stacked.modelData as AnswerBubble
                        x: parent.width - width - Theme.margin
                    }
                }
            }
        }

        Item {
            id: grid

            readonly property real tileHeight: visible ? ((root.screen.answers[0] as AnswerBubble)?.bubbleHeight ?? 0) : 0

            visible: !stack.visible
            width: parent.width
            height: visible ? 12 + root.screen.answerRows * (tileHeight + 24) + 64 : 0

            Repeater {
                model: grid.visible ? root.screen.answers : []
                delegate: Item {
                    id: tile

                    required property QtObject modelData
                    readonly property AnswerBubble tileAnswer: modelData as AnswerBubble

                    x: tileAnswer.isChangeTopic ? (grid.width - width) / 2 : tileAnswer.left + 8
                    y: 12 + (tileAnswer.isChangeTopic ? root.screen.answerRows : tileAnswer.row) * (grid.tileHeight + 24)
                    width: tileButton.width
                    height: tileButton.height

                    AnswerButton {
                        id: tileButton

                        answer: tile.tileAnswer
                    }
                }
            }
        }
    }

    BottomButtons {
        id: bottomButtons

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        width: parent.width
        buttons: root.screen.bottomButtons
    }
}
