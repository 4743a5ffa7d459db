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

            anchors.fill: parent
            anchors.topMargin: Theme.topBarHeight
            anchors.bottomMargin: Theme.topBarHeight
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: 350
            boundsBehavior: Flickable.StopAtBounds
            model: root.panel.pages
            currentIndex: root.panel.currentPage
            onCurrentIndexChanged: root.panel.currentPage = currentIndex
            interactive: root.panel.zoom <= 1.01

            delegate: Item {
                id: page

                required property url modelData
                required property int index

                width: pages.width
                height: pages.height

                Image {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.margin
                    height: parent.height
                    source: page.modelData
                    sourceSize.width: Math.ceil(width * Theme.pixelScale * 3)
                    fillMode: Image.PreserveAspectFit
                    scale: page.index === pages.currentIndex ? root.panel.zoom : 1
                }
            }

            TapHandler { onTapped: root.panel.ClosePanel() }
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
                    opacity: index === pages.currentIndex ? 1 : 0.25
                    Behavior on opacity { NumberAnimation { duration: 350 } }
                }
            }
        }
    }
}
