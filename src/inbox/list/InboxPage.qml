// The inbox page: one row for each entry, newest news on top, with the waiting ring and the speed-up offer
// of an entry that is still being prepared. A row dragged far enough to the left slides out and is deleted;
// dragged less, but past its own height, it rests shifted over its delete button.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Inbox
import Lurova.Kit

Item {
    id: root

    property InboxManager manager: null
    // The share of the page's width a row must travel to the left to be deleted.
    property real deleteSwipeRatio: 0.75
    // How far the list is pulled down to be read again.
    property real pullToRefresh: 90

    objectName: "inboxList"
    Binding {
        target: root.manager
        property: "pageShown"
        value: root.visible
        when: root.manager !== null
    }

    ListView {
        id: list

        objectName: "inboxRows"
        anchors.fill: parent
        clip: true
        spacing: 10
        model: root.manager
        // Pulled down past its top, the list asks the server for new broadcasts and answers.
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY - originY < -root.pullToRefresh && root.manager) root.manager.refreshOnline()

        delegate: Item {
            id: row

            required property int index
            required property string title
            required property string preview
            required property string date
            required property string icon
            required property string photo
            required property bool waiting
            required property real fill
            required property bool ready
            required property bool unread
            required property int minutesLeft
            required property bool canSpeedUp

            objectName: "inboxRow" + index
            width: ListView.view.width
            height: 104

            // Slides the row out to the left; the page removes its entry once the slide has ended.
            function deleteRow() {
                if (root.manager.DeleteElement(row.index)) {
                    card.leaving = true
                    card.x = -row.width - Theme.margin
                } else {
                    card.x = 0
                }
            }

            // Uncovered while the row rests shifted to the left.
            IconButton {
                objectName: "inboxRowDelete"
                anchors.right: parent.right
                anchors.rightMargin: (row.height - height) / 2
                anchors.verticalCenter: parent.verticalCenter
                width: 56
                height: 56
                visible: card.x < -1 && !card.leaving
                iconName: "delete"
                iconColor: Theme.coral
                text: Tr.t("Sil", "Delete")
                onClicked: row.deleteRow()
            }

            Card {
                id: card

                property bool leaving: false
                property bool dragged: false

                width: parent.width
                height: parent.height
                raised: row.unread
                border.color: row.unread ? Theme.faded(Theme.gold, 0.45) : Theme.faded(Theme.text, 0.08)
                Behavior on x {
                    enabled: !drag.active
                    NumberAnimation {
                        duration: 500
                        easing.type: Easing.OutCubic
                    }
                }

                // The round icon with its gold line, or the waiting ring around it.
                Item {
                    id: badge

                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 66
                    height: 66

                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: Theme.abyss
                        border.color: row.waiting ? Theme.faded(Theme.turquoise, 0.25) : Theme.faded(Theme.gold, 0.35)
                    }
                    Arc {
                        anchors.fill: parent
                        visible: row.waiting
                        sweep: 360 * row.fill
                        thickness: 4
                        color: Theme.turquoise
                    }
                    Image {
                        anchors.fill: parent
                        anchors.margins: 6
                        visible: row.photo !== ""
                        source: row.photo
                        fillMode: Image.PreserveAspectCrop
                        asynchronous: true
                    }
                    Art {
                        anchors.centerIn: parent
                        width: 40
                        height: 40
                        visible: row.photo === ""
                        name: row.icon !== "" ? row.icon : "home-star"
                    }
                }
                Column {
                    anchors.left: badge.right
                    anchors.leftMargin: 16
                    anchors.right: parent.right
                    anchors.rightMargin: 28
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3

                    Body {
                        objectName: "inboxRowTitle"
                        width: parent.width
                        text: Markup.styled(row.title)
                        textFormat: Text.StyledText
                        font.family: Theme.titleFont
                        font.pixelSize: 24
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                        Accessible.name: Markup.plain(row.title)
                    }
                    Caption {
                        // Beside the speed-up button, which sits under the title.
                        width: parent.width - (row.canSpeedUp ? 100 : 0)
                        text: Markup.plain(row.preview)
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                        maximumLineCount: 1
                    }
                    Caption {
                        width: parent.width
                        visible: row.waiting
                        text: Tr.t(row.minutesLeft + " dakika kaldı", row.minutesLeft === 1 ? "1 minute left" : row.minutesLeft + " minutes left")
                        color: Theme.turquoise
                        font.pixelSize: Theme.captionSize
                        font.weight: Font.DemiBold
                    }
                    Caption {
                        width: parent.width
                        visible: !row.waiting
                        text: row.date
                        font.pixelSize: Theme.captionSize
                        color: Theme.faded(Theme.muted, 0.75)
                    }
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.rightMargin: 18
                    y: 18
                    width: 10
                    height: 10
                    radius: 5
                    color: Theme.gold
                    visible: row.unread && !row.waiting
                }
                OutlineButton {
                    objectName: "inboxSpeedUp"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 12
                    implicitHeight: 36
                    leftPadding: 14
                    rightPadding: 14
                    visible: row.canSpeedUp
                    text: Tr.t("Hızlandır", "Speed up")
                    onClicked: root.manager.tap(row.index)
                }
                // A press that became a drag is no tap, whatever the handlers make of its release.
                TapHandler {
                    onPressedChanged: if (pressed) card.dragged = false
                    onTapped: if (!card.dragged && !drag.active) root.manager.tap(row.index)
                }
                DragHandler {
                    id: drag

                    target: card
                    enabled: row.ready
                    yAxis.enabled: false
                    xAxis.maximum: 0
                    onActiveChanged: {
                        if (active) {
                            card.dragged = true
                            return
                        }
                        if (-card.x >= root.deleteSwipeRatio * row.width)
                            row.deleteRow()
                        else if (-card.x > row.height)
                            card.x = -row.height
                        else
                            card.x = 0
                    }
                }
            }
        }
    }

    // The scroll bar's handle shows only while the list runs on by itself, away from both of its ends.
    Rectangle {
        objectName: "inboxScrollHandle"
        anchors.right: list.right
        anchors.rightMargin: 2
        y: list.y + list.visibleArea.yPosition * list.height
        width: 4
        height: Math.max(24, list.visibleArea.heightRatio * list.height)
        radius: 2
        color: Theme.muted
        visible: list.contentHeight > list.height
        opacity: Math.abs(list.verticalVelocity) > 15 && list.contentY - list.originY > 10
                 && list.contentY - list.originY < list.contentHeight - list.height - 10 ? 0.75 : 0
        Behavior on opacity { NumberAnimation { duration: 500 } }
    }

    // Nothing in the inbox yet.
    Column {
        objectName: "inboxEmpty"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: 10
        visible: root.manager !== null && list.count === 0

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            name: "home-moon"
        }
        Title {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.manager && root.manager.emptyTitle !== "" ? root.manager.emptyTitle : Tr.t("Gelen kutun boş", "Your inbox is empty")
        }
        Caption {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.manager ? root.manager.emptyDescreption : ""
        }
    }
}
