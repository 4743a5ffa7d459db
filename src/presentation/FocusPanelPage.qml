// The open focus panel: the message card over a dimmed chat.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Presentation

Item {
    id: root

    required property PanelShowWholeTextManager panel

    anchors.fill: parent

    Item {
        id: page

        objectName: "focusPanel"
        anchors.fill: parent

        BackHandler { onActivated: root.panel.ClosePanel() }

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim

            MouseArea {
                anchors.fill: parent
                onClicked: root.panel.ClosePanel()
            }
        }

        Card {
            id: card

            readonly property bool simple: root.panel.simplePanelActive
            readonly property bool withPhoto: String(root.panel.photo) !== "" || root.panel.cards.length > 1

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            height: Math.min(parent.height - 2 * Theme.topBarHeight,
                             (withPhoto ? photoArea.height + Theme.gap : 0) + (simple ? 560 : root.panel.panelHeight) + 80)
            raised: true
            clip: true

            // Taps on the card stay on it.
            MouseArea { anchors.fill: parent }

            // The picture of a saved reading's kind, fading in behind the words.
            Image {
                id: backdrop

                objectName: "focusBackground"
                anchors.fill: parent
                visible: String(root.panel.background) !== ""
                source: root.panel.background
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                onSourceChanged: {
                    opacity = 0
                    if (visible)
                        fadeIn.restart()
                }
                NumberAnimation on opacity {
                    id: fadeIn

                    running: false
                    to: 0.85
                    duration: 4000
                }
            }

            Column {
                id: photoArea

                visible: card.withPhoto
                x: Theme.margin
                y: Theme.margin
                width: card.width - 2 * Theme.margin
                spacing: Theme.gap

                Item {
                    visible: String(root.panel.photo) !== ""
                    width: parent.width
                    height: 230

                    Image {
                        objectName: "focusPhoto"
                        anchors.fill: parent
                        source: root.panel.photo
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                    // The mode's mini video, a small window over the photo's corner. Its corners are rounded
                    // little enough for the square clip, inset, to stay inside them.
                    Rectangle {
                        visible: String(root.panel.miniVideo) !== ""
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 8
                        width: 104
                        height: 104
                        radius: 12
                        color: Theme.night
                        border.color: Theme.faded(Theme.gold, 0.7)
                        border.width: 2

                        Clip {
                            objectName: "miniVideo"
                            anchors.fill: parent
                            anchors.margins: 5
                            source: root.panel.miniVideo
                        }
                    }
                    Body {
                        objectName: "focusCaption"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.horizontalCenterOffset: root.panel.captionX
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 10
                        text: root.panel.caption
                        opacity: root.panel.captionOpacity
                        font.family: Theme.titleFont
                        font.pixelSize: 22
                        color: Theme.goldLight
                        style: Text.Raised
                        styleColor: Theme.night
                    }
                }

                Row {
                    id: cardRow

                    objectName: "focusCards"
                    // Three cards at their full size; more share the card's width.
                    readonly property real cardWidth: Math.min(118, (card.width - 2 * Theme.margin
                                                                     - (root.panel.cards.length - 1) * spacing)
                                                                    / Math.max(1, root.panel.cards.length))

                    visible: root.panel.cards.length > 1
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Repeater {
                        model: root.panel.cards
                        delegate: Rectangle {
                            required property url modelData

                            width: cardRow.cardWidth
                            height: width * 190 / 118
                            radius: 10
                            color: Theme.night
                            border.color: Theme.gold

                            Image {
                                anchors.fill: parent
                                anchors.margins: 4
                                source: parent.modelData
                                fillMode: Image.PreserveAspectFit
                            }
                        }
                    }
                }
            }

            // A locked reading keeps its words until it is paid for.
            Column {
                objectName: "focusLocked"
                visible: root.panel.locked
                x: Theme.margin
                y: reading.y + Theme.margin
                width: reading.width
                spacing: Theme.gap

                Art {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96
                    height: 96
                    name: "reading-lock"
                }
                Body {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.muted
                    text: Tr.t("Yorumun kilidin ardında seni bekliyor.", "Your reading is waiting behind the lock.")
                }
            }
            Flickable {
                id: reading

                objectName: "focusText"
                x: Theme.margin
                y: card.withPhoto ? photoArea.y + photoArea.height + Theme.gap : Theme.margin
                width: card.width - 2 * Theme.margin
                height: card.height - y - 76
                contentHeight: body.height
                clip: true
                interactive: card.simple || root.panel.scrollable
                boundsBehavior: Flickable.StopAtBounds

                RichBody {
                    id: body

                    visible: !root.panel.locked
                    width: reading.width
                    tagged: root.panel.text
                    font.pixelSize: card.simple ? root.panel.simpleTextSize : 17
                }
            }

            Row {
                anchors.left: parent.left
                anchors.leftMargin: Theme.margin
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                spacing: 8

                IconButton {
                    objectName: "focusRate"
                    iconName: "star_outline"
                    text: Tr.t("Bu yorumu puanla", "Rate this reading")
                    onClicked: root.panel.rate()
                }
                IconButton {
                    objectName: "focusSmaller"
                    visible: card.simple
                    iconName: "text_decrease"
                    text: Tr.t("Yazıyı küçült", "Smaller text")
                    onClicked: root.panel.DecreaseSimplePanelTextSize()
                }
                IconButton {
                    objectName: "focusLarger"
                    visible: card.simple
                    iconName: "text_increase"
                    text: Tr.t("Yazıyı büyüt", "Larger text")
                    onClicked: root.panel.IncreaseSimplePanelTextSize()
                }
                // The icon of the message's kind.
                Art {
                    objectName: "focusIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 34
                    height: 34
                    name: root.panel.icon
                }
            }

            Row {
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 14
                spacing: 8

                OutlineButton {
                    objectName: "focusAskGpt"
                    visible: root.panel.askGptShown
                    height: 48
                    text: Tr.t("Lurova'ya sor", "Ask Lurova")
                    onClicked: root.panel.GoToAskGPTPanel()
                }
                IconButton {
                    objectName: "focusClose"
                    iconName: "close"
                    text: Tr.t("Kapat", "Close")
                    onClicked: root.panel.ClosePanel()
                }
            }
        }
    }
}
