// The open bar panel: the reading's title and picture, its bars filling one after another once the intro clip
// is over, and a close button that lets the chat go on.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Lurova.Kit
import Lurova.Readings

Item {
    id: root

    required property PercentileManager bars

    objectName: "barPanel"
    anchors.fill: parent

    BackHandler { onActivated: root.bars.SetActive(false) }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surface }
            GradientStop { position: 1; color: Theme.night }
        }
        // Nothing under the panel takes a tap.
        MouseArea { anchors.fill: parent }
    }
    NightSky { anchors.fill: parent; opacity: 0.6 }

    // An inbox entry's own picture, faded in behind the bars.
    Image {
        anchors.fill: parent
        source: root.bars.backgroundImage
        opacity: root.bars.backgroundAlpha
        fillMode: Image.PreserveAspectCrop
        visible: String(source) !== ""
    }

    Title {
        id: title

        objectName: "barTitle"
        x: Theme.margin
        y: Theme.topBarHeight - 24
        width: parent.width - 2 * Theme.margin - close.width
        text: root.bars.header
        font.pixelSize: Theme.titleSize + 4
        color: Theme.gold
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    IconButton {
        id: close

        objectName: "barClose"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: title.verticalCenter
        width: Theme.touch
        height: Theme.touch
        iconName: "close"
        text: Tr.t("Kapat", "Close")
        onClicked: root.bars.SetActive(false)
    }

    Card {
        visible: !root.bars.locked
        x: list.x - Theme.gap
        y: list.y - Theme.gap
        width: list.width + 2 * Theme.gap
        height: Math.min(list.height, list.contentHeight) + 2 * Theme.gap
        opacity: 0.85
    }
    // A locked reading shows its title only, until it is paid for.
    Column {
        objectName: "barLocked"
        visible: root.bars.locked
        // Above the lock's sheet.
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.22
        width: parent.width - 2 * Theme.margin
        spacing: Theme.margin

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            name: "reading-lock"
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
            text: Tr.t("Yüzdelerin kilidin ardında seni bekliyor.", "Your shares are waiting behind the lock.")
        }
    }
    Flickable {
        id: list

        visible: !root.bars.locked

        objectName: "barList"
        anchors.top: title.bottom
        anchors.topMargin: Theme.margin + Theme.gap
        anchors.bottom: done.top
        anchors.bottomMargin: Theme.margin + Theme.gap
        x: Theme.margin + Theme.gap
        width: parent.width - 2 * (Theme.margin + Theme.gap)
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: column

            width: list.width
            topPadding: Theme.gap
            bottomPadding: Theme.gap
            spacing: Theme.margin + 6

            Image {
                visible: String(root.bars.contentImage) !== ""
                width: parent.width
                height: visible ? 200 : 0
                source: root.bars.contentImage
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }

            Repeater {
                // By count, so that a bar that fills rebinds its item instead of building all again.
                model: root.bars.bars.length

                PercentileBarView {
                    required property int index

                    objectName: "bar" + index
                    width: column.width
                    bar: root.bars.bars[index] ?? ({})
                    filling: root.bars.introExit !== 0
                }
            }
        }
    }

    GoldButton {
        id: done

        objectName: "barDone"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin + 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.margin
        text: root.bars.fromInbox ? Tr.t("Kapat", "Close") : Tr.t("Sohbete dön", "Back to the chat")
        onClicked: root.bars.SetActive(false)
    }

    // The mode's intro clip plays over the bars until it is over.
    Rectangle {
        objectName: "barIntro"
        anchors.fill: parent
        color: Theme.night
        visible: opacity > 0
        opacity: root.bars.introClip !== "" && root.bars.introExit === 0 ? 1 : 0

        Behavior on opacity { Ease { duration: 500 } }

        Clip {
            anchors.fill: parent
            name: root.bars.introClip
            loop: false
            visible: parent.visible
        }
        Title {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
            text: root.bars.header
            font.pixelSize: Theme.displaySize
            color: Theme.goldLight
            style: Text.Raised
            styleColor: Theme.night
        }
    }
}
