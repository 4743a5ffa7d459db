// The dots game under the chat: the moves left, the score and the preview of the line being drawn, and the grid
// of dots with the line through them. Drag through dots of one colour, or use the arrow keys and Space.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Lurova.Kit
import Lurova.Minigames

Item {
    id: root

    required property DotsGame game

    // The grid takes the room under the header, up to its full size.
    readonly property int pitch: Math.max(24, Math.min(42, Math.floor((height - header.height - 24) / game.rows)))
    readonly property int dotSize: Math.round(pitch * 0.64)
    readonly property var palette: [Theme.gold, Theme.amethyst, Theme.turquoise, Theme.coral, "#7FB3FF"]

    function centre(column: int, row: int): point {
        return Qt.point((column + 0.5) * pitch, (game.rows - 1 - row + 0.5) * pitch)
    }
    function linePoints(cells: var): var {
        const points = []
        for (let i = 0; i < cells.length; ++i)
            points.push(centre(cells[i].column, cells[i].row))
        return points
    }
    function gridPoint(x: real, y: real): point {
        return Qt.point(x / pitch - 0.5, game.rows - 1 - (y / pitch - 0.5))
    }

    objectName: "dotsView"
    width: Theme.canvasWidth
    height: 550
    visible: game.host.open
    clip: true
    focus: visible
    onVisibleChanged: if (visible) forceActiveFocus()

    Keys.onPressed: event => {
        const steps = {[Qt.Key_Left]: [-1, 0], [Qt.Key_Right]: [1, 0], [Qt.Key_Up]: [0, 1], [Qt.Key_Down]: [0, -1],
            [Qt.Key_Home]: [-1, 1], [Qt.Key_PageUp]: [1, 1], [Qt.Key_End]: [-1, -1], [Qt.Key_PageDown]: [1, -1]}
        const step = steps[event.key]
        if (step) {
            root.game.step(step[0], step[1])
            event.accepted = true
        } else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return) {
            root.game.toggleHold()
            event.accepted = true
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: -Theme.radius
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.surface }
            GradientStop { position: 1; color: Theme.night }
        }
        border.color: Theme.line
    }

    Row {
        id: header

        x: Theme.margin
        y: 6
        width: parent.width - 2 * Theme.margin
        height: 40

        Column {
            width: parent.width / 3
            Overline { label: Tr.t("Hamle", "Moves") }
            Body {
                objectName: "dotsMoves"
                text: root.game.moves
                color: Theme.text
                font.weight: Font.DemiBold
            }
        }
        Body {
            objectName: "dotsPreview"
            width: parent.width / 3
            horizontalAlignment: Text.AlignHCenter
            anchors.verticalCenter: parent.verticalCenter
            text: root.game.preview >= 2 ? "+ " + root.game.preview : ""
            color: root.palette[root.game.lineColour] ?? Theme.gold
            font.family: Theme.titleFont
            font.pixelSize: Theme.titleSize
        }
        Column {
            width: parent.width / 3
            Overline {
                anchors.right: parent.right
                label: Tr.t("Skor", "Score")
            }
            Body {
                objectName: "dotsScore"
                anchors.right: parent.right
                text: root.game.shownScore
                color: Theme.goldLight
                font.weight: Font.DemiBold
            }
        }
    }

    Item {
        id: grid

        objectName: "dotsGrid"
        x: (parent.width - width) / 2
        y: header.y + header.height + 4
        width: root.game.columns * root.pitch
        height: root.game.rows * root.pitch

        Repeater {
            model: root.game.dots

            Rectangle {
                required property var modelData
                readonly property point at: root.centre(modelData.column, modelData.row)

                x: at.x - width / 2
                y: at.y - height / 2 - modelData.drop * root.pitch
                width: root.dotSize
                height: root.dotSize
                radius: width / 2
                visible: modelData.shown
                scale: modelData.scale
                color: root.palette[modelData.colour % root.palette.length]
                border.color: Qt.lighter(color, 1.3)
                border.width: 2
            }
        }

        Shape {
            anchors.fill: parent
            layer.enabled: true
            layer.samples: 4
            visible: root.game.line.length > 1

            ShapePath {
                strokeColor: Theme.faded(root.palette[root.game.lineColour] ?? Theme.gold, 0.85)
                strokeWidth: 8
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin

                PathPolyline {
                    path: root.linePoints(root.game.line)
                }
            }
        }

        Rectangle {
            objectName: "dotsCursor"
            readonly property point at: root.centre(root.game.cursorColumn, root.game.cursorRow)
            visible: root.game.cursorShown
            x: at.x - width / 2
            y: at.y - height / 2
            width: root.pitch - 4
            height: width
            radius: width / 2
            color: "transparent"
            border.color: Theme.text
            border.width: 2
        }

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            enabled: root.game.selecting
            onPressed: mouse => {
                const at = root.gridPoint(mouse.x, mouse.y)
                root.game.press(at.x, at.y)
            }
            onPositionChanged: mouse => {
                const at = root.gridPoint(mouse.x, mouse.y)
                root.game.move(at.x, at.y)
            }
            onReleased: root.game.release()
            onCanceled: root.game.release()
            Accessible.role: Accessible.Canvas
            Accessible.name: Tr.t("Noktalar", "Dots")
        }
    }

    // The last move is made: the word stays over the grid until the game goes.
    Rectangle {
        objectName: "dotsOver"
        visible: root.game.moves === 0
        anchors.fill: grid
        radius: Theme.radius
        color: Theme.scrim

        Title {
            anchors.centerIn: parent
            text: Tr.t("Hamleler bitti", "No moves left")
            color: Theme.gold
        }
    }
}
