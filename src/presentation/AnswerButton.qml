// One answer: a framed button in the stack on the right, or a picture tile of the grid, with its prices.
import QtQuick
import Lurova.Kit
import Lurova.Presentation

Tappable {
    id: root

    required property AnswerBubble answer
    readonly property real padX: 16

    objectName: root.answer?.isChangeTopic ? "changeTopic" : "answer" + (root.answer?.bubbleType ?? 0)
    width: root.answer?.bubbleWidth ?? 0
    height: root.answer?.bubbleHeight ?? 0
    radius: root.answer?.isTile ? Theme.radius : 18
    text: Markup.plain(root.answer?.shownText ?? "")
    enabled: root.answer?.tappable ?? false
    opacity: root.answer?.invisible ? 0 : 1
    onClicked: root.answer?.tap()

    background: Rectangle {
        radius: root.radius
        color: root.answer?.background ?? "transparent"
        border.color: root.answer?.isChangeTopic ? Theme.faded(Theme.gold, 0.6) : Theme.faded(root.answer?.frameColour ?? Theme.gold, 0.8)
        border.width: root.answer?.isTile ? 1.5 : 1
    }

    contentItem: Item {
        Image {
            id: picture

            visible: String(root.answer?.picture ?? "") !== ""
            x: root.answer?.isTile ? root.padX : 0
            y: root.answer?.isTile ? root.height - height - root.padX : (root.answer?.pictureFirst ? 0 : root.height - height)
            width: root.answer?.isTile ? root.width - 2 * root.padX : root.width
            height: root.answer?.pictureHeight ?? 0
            source: root.answer?.picture ?? ""
            sourceSize.width: Math.ceil(width * Theme.pixelScale)
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }

        RichBody {
            x: root.padX
            y: root.answer?.isTile ? 12 + (root.answer?.textDrop ?? 0)
               : (root.answer?.pictureFirst ? (root.answer?.pictureHeight ?? 0) : 0) + 9
            width: root.width - 2 * root.padX
            tagged: root.answer?.shownText ?? ""
            font.pixelSize: root.answer?.isTile ? 15 : (root.answer?.fontSize ?? 17)
            font.weight: Font.Medium
            color: root.answer?.isChangeTopic ? Theme.gold : Theme.text
            horizontalAlignment: root.answer?.isTile ? Text.AlignHCenter : Text.AlignLeft
            lineHeight: 1
        }
    }

    // Prices and the uses left today, over the top edge.
    Row {
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: -10
        spacing: 4

        PriceBadge { objectName: "goldBadge"; label: root.answer?.goldBadge ?? ""; art: "coin" }
        PriceBadge { objectName: "diamondBadge"; label: root.answer?.diamondBadge ?? ""; art: "diamond" }
        PriceBadge { objectName: "usesBadge"; label: root.answer?.usesBadge ?? ""; iconName: "event_repeat" }
    }
}
