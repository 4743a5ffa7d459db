// The pages of a chat's pictures inside its bubble: swiped sideways, with dots; a tap opens them full screen,
// and so does a message that pauses the chat, by itself.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Presentation

Item {
    id: root

    required property var ids
    required property var pictures
    property AdditionalPhotoPanel pager: null
    property SpeechBubbleLeft bubble: null

    // Full screen from this pager, the page flying in from where it shows here.
    function open() {
        if (root.pager)
            root.pager.ActivateWithBubble(root.ids, pages.centred(), true, root.mapToGlobal(root.width / 2, root.height / 2))
    }

    clip: true

    Connections {
        target: root.bubble

        function onPagerOpenWanted() { root.open() }
    }

    ListView {
        id: pages

        // The row's movement in its last step while the finger drags it.
        property real delta: 0
        property real lastX: 0
        property bool wasDragged: false

        function centred(): int {
            return width > 0 ? Math.max(0, Math.min(count - 1, Math.round(contentX / width))) : 0
        }
        function settle(page: int) {
            currentIndex = page
            turn.to = page * width
            turn.restart()
        }

        objectName: "bubblePager"
        anchors.fill: parent
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickDeceleration: 100000
        model: root.pictures
        onContentXChanged: if (dragging) {
            delta = lastX - contentX
            lastX = contentX
        }
        onDraggingChanged: {
            if (dragging) {
                turn.stop()
                wasDragged = true
                lastX = contentX
                delta = 0
                return
            }
            cancelFlick()
            settle(root.pager ? root.pager.pageAfterSwipe(centred(), delta, count) : centred())
        }
        delegate: Image {
            required property url modelData

            width: pages.width
            height: pages.height
            source: modelData
            sourceSize.width: Math.ceil(width * Theme.pixelScale)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }

        NumberAnimation {
            id: turn

            target: pages
            property: "contentX"
            duration: 350
            easing.type: Easing.OutQuad
        }

        TapHandler {
            // A tap that closes the full-screen pager over this one is not for this one.
            onPressedChanged: if (pressed) pages.wasDragged = root.pager !== null && root.pager.open
            onTapped: if (!pages.wasDragged) root.open()
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        spacing: 6

        Repeater {
            model: pages.count
            delegate: Rectangle {
                required property int index

                width: 7
                height: 7
                radius: 3.5
                color: "white"
                opacity: index === pages.currentIndex ? 1 : 0.25
                Behavior on opacity { NumberAnimation { duration: 350 } }
            }
        }
    }
}
