// The block puzzle's board: the grid, the score and clock above it, the offered shapes below. A shape is
// dragged onto the board by its slot; where it would land glows before the drop.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Minigames

Item {
    id: root

    required property BlockPuzzleBoard game
    // The puzzle's own theme by tag; the app's colours stand in for a missing tag.
    property var colors: ({})

    function tint(tag: string, fallback: color): color {
        return colors[tag] ?? fallback
    }

    // The height it may take: the cells shrink to fit it, the tray of shapes with them.
    property real room: 470
    readonly property int gap: 5
    readonly property int pitch: Math.max(20, Math.min(41, Math.floor((room - header.height - 2 * Theme.gap - gap)
                                                                      / (game.rows + trayRows))))
    readonly property int cell: pitch - gap
    readonly property real trayRows: 2.1
    // Where the help's hand starts, on the first slot, and where it carries the shape, in the parent's terms.
    readonly property point firstSlotCentre: Qt.point(x + width / 2 - board.width / 3, y + tray.y + tray.height / 2)
    readonly property point boardCentre: Qt.point(x + width / 2, y + board.y + board.height / 2)
    readonly property var palette: [Theme.gold, Theme.amethyst, Theme.turquoise, Theme.coral, Theme.goldLight,
        "#C3A6FF", "#7FE3D8", "#F7B267"]
    // The slot being dragged and where its first cell is, in board coordinates.
    property int dragging: -1
    property point dragPoint

    // Deeper shapes on a light board.
    property real shapeShade: 1

    function shapeColour(id: int): color {
        return id < 0 ? Theme.raised : Qt.darker(palette[id % palette.length], shapeShade)
    }

    function follow(slot: int, point: point) {
        const shape = game.offered[slot]
        // The shape rides a little above the finger so that it stays in sight.
        const topLeft = Qt.point(point.x - shape.columns * pitch / 2, point.y - shape.rows * pitch - 40)
        dragPoint = topLeft
        const column = Math.floor((topLeft.x + shape.firstColumn * pitch + cell / 2 - gap) / pitch)
        const row = Math.floor((topLeft.y + shape.firstRow * pitch + cell / 2 - gap) / pitch)
        if (!game.hover(slot, row, column))
            game.clearHighlight()
        return Qt.point(row, column)
    }

    objectName: "blockPuzzle"
    property string scoreLabel: Tr.t("Skor", "Score")
    Component.onCompleted: shownScore = game.score
    width: Theme.canvasWidth
    height: header.height + board.height + tray.height + Theme.gap

    // The score counts up in ten steps, one a frame, the last one exact.
    property int shownScore: 0
    property int countFrom: 0

    Connections {
        target: root.game
        function onBoardChanged() {
            if (root.game.score === root.shownScore)
                return
            root.countFrom = root.shownScore
            counter.restart()
        }
    }

    Timer {
        id: counter

        property int frame: 0

        interval: 16
        repeat: true
        onRunningChanged: if (running) frame = 0
        onTriggered: {
            frame += 1
            const step = Math.trunc((root.game.score - root.countFrom) / 10)
            root.shownScore = frame < 10 ? root.countFrom + frame * step : root.game.score
            if (frame >= 10)
                stop()
        }
    }

    Row {
        id: header

        width: board.width
        anchors.horizontalCenter: parent.horizontalCenter
        height: 48

        Column {
            width: parent.width / 2
            anchors.verticalCenter: parent.verticalCenter

            Overline {
                label: root.scoreLabel
                color: root.tint("muted", Theme.muted)
            }
            Text {
                objectName: "blockPuzzleScore"
                text: root.shownScore.toLocaleString(Qt.locale(Tr.turkish ? "tr_TR" : "en_GB"), "f", 0)
                color: root.tint("accent", Theme.goldLight)
                font.family: Theme.titleFont
                font.pixelSize: Theme.titleSize
            }
        }

        Rectangle {
            width: parent.width / 2
            height: 8
            radius: 4
            anchors.verticalCenter: parent.verticalCenter
            visible: root.game.timed
            color: root.tint("cell", Theme.raised)

            Rectangle {
                objectName: "blockPuzzleClock"
                width: parent.width * root.game.timeLeft
                height: parent.height
                radius: parent.radius
                color: root.game.timeLeft < 0.2 ? root.tint("danger", Theme.coral) : root.tint("clock", Theme.turquoise)
            }
        }
    }

    Rectangle {
        id: board

        objectName: "blockPuzzleBoard"
        y: header.height + Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.game.columns * root.pitch + root.gap
        height: root.game.rows * root.pitch + root.gap
        radius: Theme.radius
        color: root.tint("board", Theme.night)
        border.color: root.tint("line", Theme.line)

        Repeater {
            model: root.game.rows * root.game.columns

            Rectangle {
                id: square

                required property int index
                readonly property var content: root.game.cells[index] ?? {}

                x: root.gap + (index % root.game.columns) * root.pitch
                y: root.gap + Math.floor(index / root.game.columns) * root.pitch
                width: root.cell
                height: root.cell
                radius: 7
                color: content.bomb ? Theme.abyss
                     : content.filled ? root.shapeColour(content.shape)
                     : content.lit ? Qt.alpha(root.shapeColour(root.game.highlightShape), 0.5)
                     : root.tint("cell", Theme.surface)
                border.color: content.bomb ? Theme.coral : content.filled ? Qt.lighter(color, 1.2)
                            : root.tint("line", Theme.line)
                border.width: content.bomb ? 3 : 1
                Behavior on color { ColorAnimation { duration: Theme.quick } }

                Text {
                    anchors.centerIn: parent
                    visible: square.content.bomb ?? false
                    text: square.content.counter ?? ""
                    color: Theme.coral
                    font.family: Theme.textFont
                    font.bold: true
                    font.pixelSize: Theme.textSize
                }
            }
        }
    }

    Row {
        id: tray

        y: board.y + board.height
        height: Math.round(root.trayRows * root.pitch)
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: root.game.offered.length

            Item {
                id: slot

                required property int index
                readonly property var shape: root.game.offered[index] ?? {"cells": [], "rows": 0, "columns": 0}
                readonly property bool lifted: root.dragging === index

                objectName: "blockPuzzleSlot" + index
                width: board.width / 3
                height: tray.height

                Item {
                    id: piece

                    readonly property real scaleDown: slot.lifted ? 1 : 0.55
                    width: slot.shape.columns * root.pitch * scaleDown
                    height: slot.shape.rows * root.pitch * scaleDown
                    parent: slot.lifted ? board : slot
                    x: slot.lifted ? root.dragPoint.x : (slot.width - width) / 2
                    y: slot.lifted ? root.dragPoint.y : (slot.height - height) / 2
                    z: 2

                    Repeater {
                        model: slot.shape.cells

                        Rectangle {
                            required property var modelData
                            x: modelData.column * root.pitch * piece.scaleDown
                            y: modelData.row * root.pitch * piece.scaleDown
                            width: root.cell * piece.scaleDown
                            height: width
                            radius: 10 * piece.scaleDown
                            color: root.shapeColour(slot.shape.shape)
                        }
                    }
                }

                MouseArea {
                    property point target

                    anchors.fill: parent
                    enabled: !root.game.ended && slot.shape.cells.length > 0
                    preventStealing: true
                    onPressed: mouse => {
                        root.game.press(slot.index)
                        root.dragging = slot.index
                        target = root.follow(slot.index, mapToItem(board, mouse.x, mouse.y))
                    }
                    onPositionChanged: mouse => target = root.follow(slot.index, mapToItem(board, mouse.x, mouse.y))
                    onReleased: {
                        root.dragging = -1
                        root.game.drop(slot.index, target.x, target.y)
                    }
                    onCanceled: {
                        root.dragging = -1
                        root.game.clearHighlight()
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: Tr.t("Şekil", "Shape") + " " + (slot.index + 1)
                }
            }
        }
    }

    Rectangle {
        anchors.fill: board
        radius: board.radius
        visible: root.game.ended
        color: Theme.scrim
    }

    Text {
        objectName: "blockPuzzleOver"
        anchors.centerIn: board
        visible: root.game.ended
        text: Tr.t("Oyun bitti", "Game over")
        color: Theme.text
        font.family: Theme.titleFont
        font.pixelSize: Theme.displaySize
    }
}
