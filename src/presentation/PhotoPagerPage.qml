// The open photo pager: the pages, their dots and the zoom.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Presentation

Item {
    id: root

    required property AdditionalPhotoPanel panel

    anchors.fill: parent

    Rectangle {
        objectName: "photoPager"
        anchors.fill: parent
        color: Theme.faded(Theme.abyss, 0.96)

        BackHandler { onActivated: root.panel.ClosePanel() }

        ListView {
            id: pages

            // The page centred when the finger went down, and the row's movement in its last step.
            property int pressedPage: 0
            property real delta: 0
            property real lastX: 0
            property bool wasDragged: false

            function centred(): int {
                return width > 0 ? Math.max(0, Math.min(count - 1, Math.round(contentX / width))) : 0
            }

            anchors.fill: parent
            anchors.topMargin: Theme.topBarHeight
            anchors.bottomMargin: Theme.topBarHeight
            orientation: ListView.Horizontal
            boundsBehavior: Flickable.StopAtBounds
            flickDeceleration: 100000
            model: root.panel.pages
            interactive: root.panel.zoom <= 1.01
            Component.onCompleted: positionViewAtIndex(root.panel.currentPage, ListView.Beginning)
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
                const page = root.panel.pageAfterRelease(pressedPage, centred(), delta)
                root.panel.currentPage = page
                turn.to = page * width
                turn.restart()
            }

            delegate: Item {
                id: page

                required property url modelData
                required property int index

                width: pages.width
                height: pages.height

                Image {
                    id: photo

                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.margin
                    height: parent.height
                    source: page.modelData
                    sourceSize.width: Math.ceil(width * Theme.pixelScale * 3)
                    fillMode: Image.PreserveAspectFit
                    scale: page.index === root.panel.currentPage ? root.panel.zoom * flight.size : 1
                    transform: Translate { id: shift }

                    // Opened from a bubble, the page comes from the bubble's pager at three quarters of its
                    // size, goes a little past its place and settles back.
                    QtObject {
                        id: flight

                        property real size: 1
                    }
                    ParallelAnimation {
                        id: flyIn

                        NumberAnimation { target: flight; property: "size"; from: 0.75; to: 1; duration: 350; easing.type: Easing.OutQuad }
                        SequentialAnimation {
                            ParallelAnimation {
                                NumberAnimation { id: outX; target: shift; property: "x"; duration: 200; easing.type: Easing.OutQuad }
                                NumberAnimation { id: outY; target: shift; property: "y"; duration: 200; easing.type: Easing.OutQuad }
                            }
                            ParallelAnimation {
                                NumberAnimation { target: shift; property: "x"; to: 0; duration: 150; easing.type: Easing.InOutQuad }
                                NumberAnimation { target: shift; property: "y"; to: 0; duration: 150; easing.type: Easing.InOutQuad }
                            }
                        }
                    }
                    function flyFromBubble() {
                        const from = photo.mapFromGlobal(root.panel.origin.x, root.panel.origin.y)
                        const start = Qt.point(from.x - photo.width / 2, from.y - photo.height / 2)
                        shift.x = start.x
                        shift.y = start.y
                        outX.from = start.x
                        outY.from = start.y
                        outX.to = -0.2 * start.x
                        outY.to = -0.2 * start.y
                        flyIn.start()
                    }
                    // Once the page has its place in the row.
                    Timer {
                        id: placed

                        interval: 1
                        onTriggered: photo.flyFromBubble()
                    }
                    Component.onCompleted: if (root.panel.flyIn && page.index === root.panel.currentPage) {
                        flight.size = 0.75
                        placed.start()
                    }
                }
            }

            NumberAnimation {
                id: turn

                target: pages
                property: "contentX"
                duration: 350
                easing.type: Easing.OutQuad
            }

            TapHandler {
                onPressedChanged: if (pressed) {
                    pages.pressedPage = pages.centred()
                    pages.wasDragged = false
                }
                onTapped: if (!pages.wasDragged) root.panel.ClosePanel()
            }
            PinchHandler {
                id: pinch

                property real before: 1

                target: null
                onActiveChanged: before = 1
                onActiveScaleChanged: {
                    root.panel.pinch(activeScale * 100, before * 100)
                    before = activeScale
                }
            }
            WheelHandler { onWheel: event => root.panel.wheel(event.angleDelta.y > 0 ? 1 : -1) }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.topBarHeight / 2
            spacing: 8

            Repeater {
                model: pages.count
                delegate: Rectangle {
                    required property int index

                    width: 8
                    height: 8
                    radius: 4
                    color: "white"
                    opacity: index === root.panel.currentPage ? 1 : 0.25
                    Behavior on opacity { NumberAnimation { duration: 350 } }
                }
            }
        }
    }
}
