// The stacking game over the whole screen: the tower rising from the foot of the canvas towards the gold
// target line, the block sliding above it, and the pieces that fall away or flash.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Readings

WholeScreenPanel {
    id: root

    required property BuildingGame game

    // The game measures up from the foot of the canvas.
    function screenY(ruleY: real, itemHeight: real): real {
        return Theme.canvasHeight - ruleY - itemHeight
    }

    objectName: "stackingPanel"
    visible: game.open
    title: Tr.t("Yıldız Kulesi", "Star Tower")
    subtitle: Tr.t("Bloğu bırakmak için ekrana dokun; çizgiye ulaş.", "Tap to set the block down; reach the line.")

    MouseArea {
        objectName: "stackingArea"
        anchors.fill: parent
        onPressed: root.game.pointerDown()
        Accessible.role: Accessible.Button
        Accessible.name: Tr.t("Bloğu bırak", "Set the block down")
    }

    // The target line
    Item {
        width: parent.width
        height: 2
        y: root.screenY(root.game.targetY, 0)

        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.margin
            spacing: 8
            Repeater {
                model: 26
                Rectangle {
                    width: 10
                    height: 2
                    color: Theme.gold
                    opacity: 0.7
                }
            }
        }
        Art {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            width: 30
            height: 30
            name: "sparkle"
        }
    }

    // The ground
    Rectangle {
        x: 0
        y: root.screenY(root.game.groundY, 0)
        width: parent.width
        height: Theme.canvasHeight - y
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.violet }
            GradientStop { position: 1; color: Theme.night }
        }
        opacity: 0.6
    }

    Repeater {
        model: root.game.blocks.length

        Rectangle {
            required property int index
            readonly property var block: root.game.blocks[index] ?? {}

            objectName: "stackBlock" + index
            x: block.x
            y: root.screenY(block.y, height)
            width: block.width
            height: root.game.blockHeight
            radius: 6
            border.color: Theme.goldLight
            border.width: 1.5
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(root.game.color, 1.25) }
                GradientStop { position: 1; color: Qt.darker(root.game.color, 1.35) }
            }

            Rectangle {
                x: 6
                y: 6
                width: parent.width - 12
                height: 3
                radius: 1.5
                color: "white"
                opacity: 0.25
            }
        }
    }

    Repeater {
        model: root.game.pieces.length

        Rectangle {
            required property int index
            readonly property var piece: root.game.pieces[index] ?? {}

            x: piece.x
            y: root.screenY(piece.y, height)
            width: piece.width
            height: root.game.blockHeight
            radius: 6
            color: piece.perfect ? root.game.perfectColor : root.game.failColor
            opacity: piece.alpha * (piece.perfect ? 0.55 : 0.9)
            // A cut piece tips over as it falls.
            rotation: piece.perfect ? 0 : (1 - piece.alpha) * 24
        }
    }
}
