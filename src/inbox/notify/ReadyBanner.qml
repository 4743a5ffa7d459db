// The strip that slides down over the chat when a reading is ready.
import QtQuick
import Lurova.Inbox
import Lurova.Kit

Item {
    id: root

    required property InAppNotifications banner

    anchors.fill: parent

    Card {
        objectName: "readyBanner"
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: 72
        y: root.banner.shown ? Theme.topBarHeight : -height - Theme.margin
        visible: y > -height - Theme.margin
        raised: true
        border.color: Theme.faded(Theme.gold, 0.5)
        Behavior on y { Ease { duration: root.banner.shown ? 400 : 500 } }

        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 18
            spacing: 14

            Art {
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                name: "home-moon"
            }
            RichBody {
                anchors.verticalCenter: parent.verticalCenter
                width: root.width - 2 * Theme.margin - 90
                tagged: root.banner.text
                font.family: Theme.titleFont
                font.pixelSize: 24
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
