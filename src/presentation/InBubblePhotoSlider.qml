// The pages of a chat's pictures inside its bubble: swiped sideways, with dots; a tap opens them full screen.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Presentation

Item {
    id: root

    required property var ids
    required property var pictures
    property AdditionalPhotoPanel pager: null

    clip: true

    ListView {
        id: pages

        objectName: "bubblePager"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 350
        boundsBehavior: Flickable.StopAtBounds
        model: root.pictures
        delegate: Image {
            required property url modelData

            width: pages.width
            height: pages.height
            source: modelData
            sourceSize.width: Math.ceil(width * Theme.pixelScale)
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }

        TapHandler {
            onTapped: if (root.pager) root.pager.ActivateWithBubble(root.ids, pages.currentIndex)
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
