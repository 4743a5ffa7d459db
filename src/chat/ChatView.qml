// The chat screen: the persona's bubbles and the user's replies in a scrolling column, the typing indicator,
// the chat timer, and the answers to tap below.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Chat
import Lurova.Core
import Lurova.Kit

Item {
    id: root

    required property ChatManager chat
    required property ScrollRect scroller

    visible: root.chat.isChatScreenActive
    objectName: "chatView"

    readonly property real answerAreaHeight: answers.implicitHeight + 2 * Theme.margin

    // The chat's background picture fades in over the night sky and out again.
    Art {
        id: background

        property string shownName

        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        name: shownName
        opacity: root.chat.chatBackground !== "" ? 0.55 : 0
        Behavior on opacity { Ease { duration: 500 } }
        onOpacityChanged: if (opacity === 0) shownName = ""
        Connections {
            target: root.chat
            function onBackgroundChanged() {
                if (root.chat.chatBackground !== "")
                    background.shownName = root.chat.chatBackground
            }
        }
    }

    ChatScroller {
        id: history

        objectName: "chatHistory"
        scroller: root.scroller
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.topBarHeight }
        height: parent.height - Theme.topBarHeight - root.answerAreaHeight - root.chat.column.scrollOfftet

        Column {
            width: history.width
            spacing: Theme.gap
            topPadding: Theme.gap
            bottomPadding: Theme.margin

            Repeater {
                model: root.chat.column

                delegate: Item {
                    id: bubble

                    required property string kind
                    required property string text
                    required property string image
                    required property bool shown

                    readonly property bool mine: kind === "user"

                    width: history.width
                    height: visible ? card.height : 0
                    visible: shown && kind !== "answer"
                    opacity: shown ? 1 : 0
                    Behavior on opacity { Ease {} }

                    Rectangle {
                        id: card

                        x: bubble.mine ? parent.width - width - Theme.margin : Theme.margin
                        width: Math.min(label.implicitWidth + 2 * 18, parent.width * 0.74)
                        height: bubble.image !== "" ? 180 : label.implicitHeight + 2 * 14
                        radius: Theme.radius
                        color: bubble.mine ? Theme.teal : Theme.violet
                        border.color: bubble.mine ? Theme.faded(Theme.turquoise, 0.35) : Theme.faded(Theme.amethyst, 0.35)

                        RichBody {
                            id: label

                            visible: bubble.image === ""
                            x: 18
                            y: 14
                            width: Math.min(implicitWidth, history.width * 0.74 - 36)
                            tagged: bubble.text
                            font.pixelSize: Theme.textSize - 1
                        }
                        Art {
                            visible: bubble.image !== ""
                            anchors { fill: parent; margins: 8 }
                            name: bubble.image
                        }
                    }
                }
            }

            // The persona is typing.
            Rectangle {
                objectName: "typingIndicator"
                visible: root.chat.typingState !== 0
                x: Theme.margin
                width: 62
                height: 34
                radius: height / 2
                color: Theme.violet

                Row {
                    anchors.centerIn: parent
                    spacing: 6

                    Repeater {
                        model: 3

                        delegate: Rectangle {
                            id: dot

                            required property int index

                            width: 8
                            height: 8
                            radius: 4
                            color: Theme.text
                            SequentialAnimation on opacity {
                                running: root.chat.typingState !== 0
                                loops: Animation.Infinite
                                PauseAnimation { duration: dot.index * 160 }
                                NumberAnimation { to: 0.35; duration: 0 }
                                NumberAnimation { to: 1; duration: 320 }
                                NumberAnimation { to: 0.35; duration: 320 }
                                PauseAnimation { duration: (2 - dot.index) * 160 }
                            }
                        }
                    }
                }
            }
        }
    }

    Connections {
        target: root.chat.column
        function onBubbleShown() { root.scroller.scrollToEnd() }
        // A panel that makes room under the column keeps the latest bubbles in view.
        function onShiftChanged() { root.scroller.scrollToEnd() }
    }

    // The chat's countdown.
    Card {
        objectName: "chatTimer"
        visible: root.chat.timerShown
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.topBarHeight }
        width: 88
        height: 40

        Body {
            anchors.centerIn: parent
            text: root.chat.timerText
            color: Theme.gold
        }
    }

    // The answers.
    Card {
        id: answerArea

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: root.answerAreaHeight
        radius: 28
        opacity: answers.implicitHeight > 0 ? 1 : 0

        Column {
            id: answers

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: 10

            Repeater {
                model: root.chat.column

                delegate: Item {
                    id: answer

                    required property string kind
                    required property string text
                    required property string cost
                    required property int answer
                    required property bool shown

                    width: answers.width
                    height: visible ? button.implicitHeight : 0
                    visible: kind === "answer" && shown

                    OutlineButton {
                        id: button

                        objectName: "answer" + answer.answer
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, parent.width)
                        text: answer.cost !== "" ? answer.text + "  ·  " + answer.cost : answer.text
                        onClicked: root.chat.tapAnswer(answer.answer)
                    }
                }
            }
        }
    }

    // No network: the chat goes on underneath.
    Card {
        objectName: "noInternet"
        visible: root.chat.internetPanelShown
        anchors { horizontalCenter: parent.horizontalCenter; bottom: answerArea.top; bottomMargin: Theme.gap }
        width: offline.implicitWidth + 2 * Theme.margin
        height: 44

        Body {
            id: offline

            anchors.centerIn: parent
            color: Theme.coral
            text: Tr.turkish ? "İnternet bağlantısı yok" : "No internet connection"
        }
    }

    BackHandler {
        onActivated: root.chat.BackToInfotmationScreen()
    }
}
