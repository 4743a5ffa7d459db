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

    // The height it may take: the board, laid out by the game in its own pixels, is scaled to fit it, the
    // tray of shapes with it.
    property real room: 470
    readonly property real fit: Math.max(20, Math.min(41, (room - header.height - 2 * Theme.gap)
                                                      / (game.rows + trayRows))) / game.pitch
    readonly property real pitch: game.pitch * fit
    readonly property real cell: game.cellSize * fit
    readonly property real gap: pitch - cell
    // Tall enough for the longest shape at its resting size.
    readonly property real trayRows: 2.9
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
        // The cell under the centre of the shape's first cell, asked of the game in its own terms.
        const hit = game.cellAt((topLeft.x + shape.firstColumn * pitch + cell / 2 - board.width / 2) / fit,
                                (board.height / 2 - topLeft.y - shape.firstRow * pitch - cell / 2) / fit)
        if (hit.row === undefined) {
            game.clearHighlight()
            return Qt.point(-1, -1)
        }
        if (!game.hover(slot, hit.row, hit.column))
            game.clearHighlight()
        return Qt.point(hit.row, hit.column)
    }

    objectName: "blockPuzzle"
    property string scoreLabel: Tr.t("Skor", "Score")
    property string overLabel: Tr.t("Oyun bitti", "Game over")
    // The puzzle whose language writes the numbers and whose count the score follows.
    property BlockPuzzleGame puzzle: null
    Component.onCompleted: shownScore = game.score
    width: Theme.canvasWidth
    height: header.height + board.height + tray.height + Theme.gap

    // The score counts up in ten steps, one a frame, the last one exact.
    property int shownScore: 0
    property int countFrom: 0
    property var countSteps: []

    Connections {
        target: root.game
        function onPlaced(placement: var) {
            gain.text = "+" + placement.points
            gain.restart()
        }
        function onBoardChanged() {
            if (root.game.score === root.shownScore)
                return
            root.countFrom = root.shownScore
            root.countSteps = root.puzzle ? root.puzzle.countUp(root.countFrom, root.game.score) : [root.game.score]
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
            root.shownScore = frame < root.countSteps.length ? root.countSteps[frame - 1] : root.game.score
            if (frame >= root.countSteps.length)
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
                text: root.puzzle ? root.puzzle.formatted(root.shownScore) : String(root.shownScore)
                color: root.tint("accent", Theme.goldLight)
                // The title face writes old-style figures, which read badly as a score.
                font.family: Theme.textFont
                font.weight: Font.DemiBold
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
        width: root.game.boardWidth * root.fit + 2 * root.gap
        height: root.game.boardHeight * root.fit + 2 * root.gap
        radius: Theme.radius
        color: root.tint("board", Theme.night)
        border.color: root.tint("line", Theme.line)

        Repeater {
            id: squares

            model: root.game.rows * root.game.columns

            Rectangle {
                id: square

                required property int index
                readonly property var content: root.game.cells[index] ?? {}
                readonly property point centre: root.game.cellCentre(Math.floor(index / root.game.columns),
                                                                     index % root.game.columns)

                // A cleared cell: its shape shrinks and fades after its turn in the line, its ground fades
                // back in a little later.
                function letGo(shape: int, bomb: bool, delay: real) {
                    ghost.color = bomb ? Theme.abyss : root.shapeColour(shape)
                    ghost.scale = 1
                    ghost.opacity = 1
                    ground.opacity = 1
                    square.delay = delay
                    clearing.restart()
                }
                property real delay: 0

                Connections {
                    target: root.game
                    function onLinesCleared(cells: var) {
                        for (let i = 0; i < cells.length; ++i)
                            if (cells[i].index === square.index)
                                square.letGo(cells[i].shape, cells[i].bomb, cells[i].delay)
                    }
                }

                objectName: "blockPuzzleCell" + index
                x: board.width / 2 + centre.x * root.fit - width / 2
                y: board.height / 2 - centre.y * root.fit - height / 2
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

                // The cell's ground, hidden while the cleared shape goes.
                Rectangle {
                    id: ground

                    anchors.fill: parent
                    radius: parent.radius
                    color: root.tint("board", Theme.night)
                    opacity: 0
                }
                Rectangle {
                    id: ghost

                    anchors.fill: parent
                    radius: parent.radius
                    opacity: 0
                }
                SequentialAnimation {
                    id: clearing

                    PauseAnimation { duration: square.delay * 1000 }
                    ParallelAnimation {
                        NumberAnimation { target: ghost; property: "scale"; to: 0; duration: 350 }
                        NumberAnimation { target: ghost; property: "opacity"; to: 0; duration: 300 }
                        SequentialAnimation {
                            PauseAnimation { duration: 300 }
                            NumberAnimation { target: ground; property: "opacity"; to: 0; duration: 350 }
                        }
                    }
                }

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
                readonly property int shapeId: shape.shape ?? -1
                readonly property bool lifted: root.dragging === index

                // A shape that comes to the slot slides in from the right.
                onShapeIdChanged: if (shapeId >= 0) slideIn.restart()

                objectName: "blockPuzzleSlot" + index
                width: board.width / 3
                height: tray.height

                Item {
                    id: piece

                    // Slid in from the right, and carried back to the slot from where it was let go (1 there,
                    // 0 at home).
                    property real slid: 0
                    property real back: 0
                    property point letGoAt
                    property point home
                    readonly property real scaleDown: slot.lifted ? 1 : 0.55 + 0.45 * back
                    width: slot.shape.columns * root.pitch * scaleDown
                    height: slot.shape.rows * root.pitch * scaleDown
                    parent: slot.lifted || back > 0 ? board : slot
                    x: slot.lifted ? root.dragPoint.x : back > 0 ? home.x + (letGoAt.x - home.x) * back
                                                                 : (slot.width - width) / 2 + slid
                    y: slot.lifted ? root.dragPoint.y : back > 0 ? home.y + (letGoAt.y - home.y) * back
                                                                 : (slot.height - height) / 2
                    z: 2

                    NumberAnimation {
                        id: slideIn

                        target: piece
                        property: "slid"
                        from: 800
                        to: 0
                        duration: 300
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        id: goBack

                        target: piece
                        property: "back"
                        from: 1
                        to: 0
                        duration: 500
                        easing.type: Easing.InOutQuad
                    }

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
                        const letGoAt = root.dragPoint
                        root.dragging = -1
                        if (!root.game.drop(slot.index, target.x, target.y)) {
                            piece.letGoAt = letGoAt
                            const small = 0.55 * root.pitch
                            piece.home = slot.mapToItem(board, (slot.width - slot.shape.columns * small) / 2,
                                                        (slot.height - slot.shape.rows * small) / 2)
                            goBack.restart()
                        }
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

    // The points of a drop rise where the shape went, and go a second after the score has counted up.
    Text {
        id: gain

        function restart() {
            rise.restart()
        }

        objectName: "blockPuzzleGain"
        textFormat: Text.PlainText
        x: board.x + Math.max(0, Math.min(board.width - width, root.dragPoint.x))
        y: board.y + Math.max(0, root.dragPoint.y) - offset
        z: 3
        opacity: 0
        visible: opacity > 0
        property real offset: 0
        color: root.tint("accent", Theme.goldLight)
        font.family: Theme.textFont
        font.weight: Font.Bold
        font.pixelSize: Theme.titleSize
        style: Text.Outline
        styleColor: root.tint("board", Theme.night)

        SequentialAnimation {
            id: rise

            PropertyAction { target: gain; property: "opacity"; value: 1 }
            PropertyAction { target: gain; property: "offset"; value: 0 }
            NumberAnimation { target: gain; property: "offset"; to: 24; duration: 1170; easing.type: Easing.OutCubic }
            PropertyAction { target: gain; property: "opacity"; value: 0 }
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
        text: root.overLabel
        color: Theme.text
        font.family: Theme.titleFont
        font.pixelSize: Theme.displaySize
    }
}
