// The photo tiles of a reading, over the foot of the chat while the reading gathers its photos: each tile shows
// its slot's picture until a photo takes its place. Above the camera while the camera is up.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Presentation
import Lurova.Readings

Item {
    id: root

    required property KahveFalManager readings
    required property ChatScreen screen
    property real cameraHeight: 0

    readonly property real tileHeight: ((root.screen.answers[0] as AnswerBubble)?.bubbleHeight ?? 0)

    objectName: "photoTiles"
    visible: root.readings.tilesShown && root.screen.answers.length > 0
    width: Theme.canvasWidth
    height: 20 + root.screen.answerRows * (root.tileHeight + 24)
    y: parent.height - height - root.cameraHeight

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: root.cameraHeight > 0 ? 0 : -Theme.radius
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surface }
            GradientStop { position: 1; color: Theme.night }
        }
        border.color: Theme.line
    }
    InputShield {}

    IconButton {
        objectName: "photoTilesLeave"
        z: 1
        anchors.right: parent.right
        anchors.rightMargin: 6
        y: -width / 2
        width: 40
        height: 40
        iconName: "close"
        text: Tr.t("Vazgeç", "Never mind")
        onClicked: root.readings.leave()
    }

    Repeater {
        model: root.visible ? root.screen.answers : []

        delegate: Item {
            id: tile

            required property int index
            required property QtObject modelData
            readonly property AnswerBubble tileAnswer: modelData as AnswerBubble

            objectName: "photoTile" + index
            visible: tile.tileAnswer.isTile
            x: tile.tileAnswer.left + 8
            y: 16 + tile.tileAnswer.row * (root.tileHeight + 24)
            width: tileButton.width
            height: tileButton.height

            AnswerButton {
                id: tileButton

                answer: tile.tileAnswer
            }
        }
    }
}
