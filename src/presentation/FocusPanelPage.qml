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

        // The developer's code field is asked for on this opening.
        property bool codeShown: false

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
            readonly property bool withPhoto: String(root.panel.photo) !== "" || root.panel.cards.length === 3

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

                        TapHandler { onTapped: root.panel.photoView.SetActive(root.panel.photo) }
                    }
                    // A birth chart's photo is its wheel, framed as one.
                    Rectangle {
                        visible: root.panel.wheelChartMode
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height) + 8
                        height: width
                        radius: width / 2
                        color: "transparent"
                        border.color: Theme.gold
                        border.width: 2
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
                    objectName: "focusCards"
                    visible: root.panel.cards.length === 3
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap

                    Repeater {
                        model: root.panel.cards
                        delegate: Rectangle {
                            required property url modelData

                            width: 118
                            height: 190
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

            // The mode's video, once over the top of the message.
            Rectangle {
                visible: String(root.panel.modeVideo) !== ""
                x: Theme.margin
                y: Theme.margin
                width: card.width - 2 * Theme.margin
                height: 230
                radius: 14
                color: Theme.night
                clip: true

                Clip {
                    objectName: "focusModeVideo"
                    anchors.fill: parent
                    source: root.panel.modeVideo
                    loop: false
                    onFinished: root.panel.modeVideoEnded()
                    onFailed: root.panel.modeVideoEnded()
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

            // The scroll handle shows while the words move: faintly for the message, and for the large-text
            // form while a swift scroll is away from both ends.
            Rectangle {
                objectName: "focusScrollHandle"

                readonly property bool scrolling: card.simple
                    ? Math.abs(reading.verticalVelocity) > 15 && reading.contentY > 10
                      && reading.contentY < reading.contentHeight - reading.height - 10
                    : reading.movingVertically

                visible: reading.contentHeight > reading.height
                x: reading.x + reading.width + 4
                y: reading.y + (reading.height - height) * Math.max(0, Math.min(1, reading.contentY
                                                                     / Math.max(1, reading.contentHeight - reading.height)))
                width: 4
                height: Math.max(24, reading.height * reading.height / Math.max(1, reading.contentHeight))
                radius: 2
                color: Theme.gold
                opacity: scrolling ? (card.simple ? 0.75 : 0.5) : 0
                Behavior on opacity { NumberAnimation { duration: card.simple ? 500 : 0 } }
            }

            // The developer's look at the chat behind the message, over its words: a long press on the icon asks
            // for the code.
            Rectangle {
                objectName: "focusDeveloper"
                visible: page.codeShown || root.panel.infoShown
                anchors.fill: parent
                anchors.margins: Theme.margin
                anchors.bottomMargin: 76
                radius: 12
                color: Theme.night
                border.color: Theme.line

                Flickable {
                    visible: root.panel.infoShown
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    anchors.bottomMargin: 48 + 2 * Theme.gap
                    contentHeight: info.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    Body {
                        id: info

                        objectName: "focusDeveloperInfo"
                        width: parent.width
                        text: root.panel.infoText
                        font.pixelSize: Theme.smallSize
                    }
                }
                Row {
                    visible: !root.panel.infoShown
                    anchors.centerIn: parent
                    spacing: Theme.gap

                    TextBox {
                        id: code

                        objectName: "focusDeveloperCode"
                        width: 240
                        placeholderText: Tr.t("Geliştirici kodu", "Developer code")
                        echoMode: TextInput.Password
                        inputMethodHints: Qt.ImhDigitsOnly
                        onAccepted: open.clicked()
                    }
                    OutlineButton {
                        id: open

                        objectName: "focusDeveloperOpen"
                        height: 48
                        text: Tr.t("Aç", "Open")
                        onClicked: {
                            root.panel.SetInfoTextActive(true, code.text)
                            code.text = ""
                        }
                    }
                }
                OutlineButton {
                    visible: root.panel.infoShown
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.margins: Theme.gap
                    height: 48
                    text: Tr.t("Gizle", "Hide")
                    onClicked: root.panel.SetInfoTextActive(false)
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

                    TapHandler {
                        enabled: root.panel.infoAvailable
                        onLongPressed: page.codeShown = !page.codeShown
                    }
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

        // A birth chart opens large, its wheel turning in the light of its video, and settles into the card.
        Rectangle {
            objectName: "focusZoomPhoto"
            anchors.fill: parent
            visible: opacity > 0
            opacity: root.panel.zoomPhotoShown ? 1 : 0
            color: Theme.faded(Theme.abyss, 0.92)
            Behavior on opacity { Ease {} }

            Clip {
                anchors.centerIn: parent
                width: parent.width
                height: width
                visible: String(root.panel.wheelChartVideo) !== ""
                source: root.panel.wheelChartVideo
                loop: false
                opacity: 0.7
            }
            Image {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                height: width
                source: root.panel.photo
                sourceSize.width: Math.ceil(width * Theme.pixelScale)
                fillMode: Image.PreserveAspectFit
            }
            MouseArea { anchors.fill: parent }
        }
    }
}
