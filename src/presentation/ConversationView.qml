// The chat screen: the conversation's column, the typing dots, the chat's countdown, the answers and the
// bottom buttons, over the chat's background picture. The engine decides what is said; the screen draws it.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Chat
import Lurova.Core
import Lurova.Kit
import Lurova.Presentation

Item {
    id: root

    required property ChatScreen screen
    required property ChatManager chat
    required property ScrollRect scroller
    readonly property real answersHeight: answerArea.height
    // The room that a panel under the chat takes at the foot of the screen: the sky and the background leave
    // it open, so that the panel drawn beneath shows, while the answers and the bottom buttons stay over it.
    readonly property real panelRoom: chat.column.pivotShift
    // Where the answers begin, from the top; a panel under the chat ends there.
    readonly property real answersTop: answerArea.y

    objectName: "conversationView"
    anchors.fill: parent
    visible: chat.isChatScreenActive
    onVisibleChanged: column.place()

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

        // The chat's background picture fades in over the sky and out again.
        Art {
            id: background

            property string shownName

            width: root.width
            height: root.height
            fillMode: Image.PreserveAspectCrop
            name: shownName
            visible: opacity > 0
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
    }

    ListView {
        id: column

        // Whether the newest bubble stays in view as the column grows.
        property bool following: true
        readonly property real fromEnd: Math.max(0, root.scroller.contentY - (root.scroller.viewHeight - root.scroller.contentHeight))

        objectName: "chatColumn"
        anchors.top: parent.top
        // The column reaches up where the top bar slid away.
        anchors.topMargin: root.screen.topBarShown ? Theme.topBarHeight : Theme.margin
        Behavior on anchors.topMargin { Ease {} }
        anchors.bottom: answerArea.top
        anchors.bottomMargin: Theme.gap + (root.chat.typingState !== 0 ? 46 : 0) + root.chat.column.pivotShift
        width: parent.width
        spacing: 4
        clip: true
        cacheBuffer: 400
        interactive: false
        model: root.screen.column
        // The room that removed answers left below the history, which the next bubbles fill.
        bottomMargin: root.chat.column.room
        Behavior on bottomMargin { NumberAnimation { duration: 215; easing.type: Easing.OutQuad } }

        // The scroller says how far the view stands from the newest end; the list is placed from there. The
        // scroller hears the list's sizes while the chat is on screen.
        property bool placing: false
        function place() {
            if (!root.visible || placing)
                return
            placing = true
            // Placing the list can make it measure the bubbles it now shows: then it is placed once more.
            for (let pass = 0; pass < 3; ++pass) {
                const measured = contentHeight
                root.scroller.viewHeight = height
                root.scroller.contentHeight = contentHeight + bottomMargin
                if (following)
                    root.scroller.scrollToEnd()
                contentY = originY + Math.max(0, contentHeight + bottomMargin - height - fromEnd)
                if (contentHeight === measured)
                    break
            }
            placing = false
        }
        onContentHeightChanged: place()
        onHeightChanged: place()
        onBottomMarginChanged: place()
        onOriginYChanged: place()

        delegate: Item {
            id: row

            required property int index
            required property string kind
            required property QtObject bubble
            required property real rise
            property real slide: 0
            // A bubble that waited for the AI's words comes up from further below.
            property real lift: 0

            width: column.width
            height: content.item ? (content.item as Item).height : 0
            transform: [
                Translate { x: row.slide * (row.kind === "user" ? 240 : -240) },
                Translate { y: row.lift }
            ]

            ListView.onAdd: {
                if (rise > 0) {
                    lift = rise
                    riseIn.start()
                }
            }
            NumberAnimation {
                id: riseIn

                target: row
                property: "lift"
                to: 0
                duration: 450
                easing.type: Easing.OutCubic
            }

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

        Connections {
            target: root.scroller
            function onContentYChanged() { column.place() }
        }
        Connections {
            target: root.screen.column
            function onRowsInserted() {
                // A hidden chat leaves the scroller to what is on screen.
                if (!root.visible)
                    return
                column.following = true
                root.scroller.scrollToEnd()
            }
        }

        // Drags and the wheel go to the chat's scroller, which also moves the top bar and takes side swipes;
        // a tap still reaches the bubble under it.
        DragHandler {
            target: null
            // A panel that holds the chat keeps the drags.
            enabled: root.scroller.enabled && !root.chat.otomatikOdak
            // In the chat's own units: the handler's item is the list's content, which moves with the drag.
            function at(point) { return root.mapFromItem(null, point.x, point.y) }
            onActiveChanged: {
                const now = at(centroid.scenePosition)
                if (active) {
                    column.following = false
                    root.scroller.beginDrag(at(centroid.scenePressPosition))
                    root.scroller.drag(now)
                } else {
                    root.scroller.endDrag(now)
                    column.following = column.fromEnd < 2
                }
            }
            onCentroidChanged: if (active) root.scroller.drag(at(centroid.scenePosition))
        }
        WheelHandler {
            enabled: root.scroller.enabled
            onWheel: event => {
                column.following = false
                root.scroller.scrollBy(event.angleDelta.y / 2)
                column.following = column.fromEnd < 2
            }
        }
    }

    // The typing dots, under the last bubble.
    Rectangle {
        objectName: "typing"
        visible: root.chat.typingState !== 0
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
                    id: dot

                    required property int index

                    width: 7
                    height: 7
                    radius: 3.5
                    color: Theme.text
                    // The dots run only while the persona types.
                    SequentialAnimation on opacity {
                        running: root.chat.typingState !== 0
                        loops: Animation.Infinite
                        NumberAnimation { to: 0.4; duration: 0 }
                        PauseAnimation { duration: dot.index * 160 }
                        NumberAnimation { to: 1; duration: 320 }
                        NumberAnimation { to: 0.4; duration: 320 }
                        PauseAnimation { duration: (2 - dot.index) * 160 }
                    }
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
            // Each tile sits in its frame, and the rows keep the gap between answers, as the chat lays them out.
            readonly property real frame: 10
            readonly property real rowPitch: tileHeight + 2 * frame + 10

            visible: !stack.visible
            width: parent.width
            height: visible ? frame + root.screen.answerRows * rowPitch + 64 : 0

            Repeater {
                model: grid.visible ? root.screen.answers : []
                delegate: Item {
                    id: tile

                    required property QtObject modelData
                    readonly property AnswerBubble tileAnswer: modelData as AnswerBubble

                    x: tileAnswer.isChangeTopic ? (grid.width - width) / 2 : tileAnswer.left + grid.frame
                    y: grid.frame + (tileAnswer.isChangeTopic ? root.screen.answerRows : tileAnswer.row) * grid.rowPitch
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

    // The inbox-news logo, taking turns with the top bar's middle button while the inbox holds news.
    Art {
        objectName: "inboxNewsLogo"
        visible: root.chat.topMenuLogo === 2
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin + 4
        width: 36
        height: 36
        name: "inbox"
        transform: Scale {
            origin.x: 18
            xScale: root.chat.topMenuLogoScale
        }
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
