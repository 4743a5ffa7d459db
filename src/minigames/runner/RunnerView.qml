// The runner under the chat: a track of light running into the night, seen from behind the body, with its
// walls, the lane marks rushing past and the crystals to dodge. Hold the left or the right half, or use the
// arrow keys. The world is the game's; this only projects it.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Lurova.Kit
import Lurova.Minigames

Item {
    id: root

    required property RunnerGame game

    // The camera: how far behind the body, how high, and the lens.
    readonly property real cameraBack: 6
    readonly property real cameraHeight: 5.8
    readonly property real lens: 300
    readonly property real horizon: 96
    readonly property real wallHeight: 0.8

    function depth(ahead: real): real {
        return Math.max(0.5, ahead + cameraBack)
    }
    function screenY(ahead: real): real {
        return horizon + lens * cameraHeight / depth(ahead)
    }
    function screenX(x: real, ahead: real): real {
        return width / 2 + lens * x / depth(ahead)
    }
    function unit(ahead: real): real {
        return lens / depth(ahead)
    }
    function floorPoint(x: real, ahead: real): point {
        return Qt.point(screenX(x, ahead), screenY(ahead))
    }
    function wallTop(x: real, ahead: real): point {
        return Qt.point(screenX(x, ahead), screenY(ahead) - wallHeight * unit(ahead))
    }
    // The lane marks: short dashes every five units, moving with the run.
    function dashes(lane: real): var {
        const list = []
        const offset = game.distance % 5
        for (let i = 0; i < 10; ++i) {
            const near = i * 5 - offset - 2
            const far = near + 2
            if (near < -3)
                continue
            list.push([floorPoint(lane - 0.06, near), floorPoint(lane + 0.06, near), floorPoint(lane + 0.06, far),
                       floorPoint(lane - 0.06, far), floorPoint(lane - 0.06, near)])
        }
        return list
    }

    objectName: "runnerView"
    width: Theme.canvasWidth
    height: 650
    visible: game.host.open
    clip: true
    focus: visible
    onVisibleChanged: if (visible) forceActiveFocus()

    Keys.onPressed: event => {
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Left || event.key === Qt.Key_Right) {
            root.game.setKey(event.key === Qt.Key_Left ? -1 : 1, true)
            event.accepted = true
        }
    }
    Keys.onReleased: event => {
        if (event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Left || event.key === Qt.Key_Right) {
            root.game.setKey(event.key === Qt.Key_Left ? -1 : 1, false)
            event.accepted = true
        }
    }

    // The sky over the track, with a glow where it meets the night.
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: -Theme.radius
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.night }
            GradientStop { position: 0.16; color: Theme.violet }
            GradientStop { position: 0.2; color: Theme.surface }
            GradientStop { position: 1; color: Theme.abyss }
        }
        border.color: Theme.line
    }

    Shape {
        id: track

        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        // The floor.
        ShapePath {
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                y1: root.horizon
                y2: root.height
                GradientStop { position: 0; color: Theme.faded(Theme.amethyst, 0.15) }
                GradientStop { position: 1; color: Theme.faded(Theme.amethyst, 0.4) }
            }
            PathPolyline {
                path: [root.floorPoint(-root.game.wall, -3), root.floorPoint(root.game.wall, -3),
                    root.floorPoint(root.game.wall, 48), root.floorPoint(-root.game.wall, 48)]
            }
        }
        // The two walls.
        ShapePath {
            strokeColor: Theme.gold
            strokeWidth: 2
            fillColor: Theme.faded(Theme.gold, 0.18)
            PathPolyline {
                path: [root.floorPoint(-root.game.wall, -3), root.wallTop(-root.game.wall, -3),
                    root.wallTop(-root.game.wall, 48), root.floorPoint(-root.game.wall, 48),
                    root.floorPoint(-root.game.wall, -3)]
            }
        }
        ShapePath {
            strokeColor: Theme.gold
            strokeWidth: 2
            fillColor: Theme.faded(Theme.gold, 0.18)
            PathPolyline {
                path: [root.floorPoint(root.game.wall, -3), root.wallTop(root.game.wall, -3),
                    root.wallTop(root.game.wall, 48), root.floorPoint(root.game.wall, 48),
                    root.floorPoint(root.game.wall, -3)]
            }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: Theme.faded(Theme.turquoise, 0.7)
            PathMultiline { paths: root.dashes(-1.33) }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: Theme.faded(Theme.turquoise, 0.7)
            PathMultiline { paths: root.dashes(1.33) }
        }
    }

    Repeater {
        model: root.game.obstacles

        Art {
            required property var modelData
            readonly property real size: root.unit(modelData.ahead)

            name: "runner-crystal"
            width: 1.4 * size
            height: 1.6 * size
            x: root.screenX(modelData.x, modelData.ahead) - width / 2
            y: root.screenY(modelData.ahead) - height
            // Each crystal grows out of the night where it is placed.
            opacity: Math.min(1, (root.game.spawnAhead - modelData.ahead) / 4)
        }
    }

    Art {
        objectName: "runnerBody"
        readonly property real size: root.unit(0)

        name: "runner-orb"
        width: 1.1 * size
        height: width
        x: root.screenX(root.game.playerX, 0) - width / 2
        y: root.screenY(0) - height * 0.9
        rotation: root.game.lean * 20
    }

    Row {
        x: Theme.margin
        y: 10
        width: parent.width - 2 * Theme.margin

        Column {
            width: parent.width / 2
            Overline { label: Tr.t("Skor", "Score") }
            // Figures in the text face: the title face writes old-style ones.
            Body {
                objectName: "runnerScore"
                font.weight: Font.DemiBold
                font.pixelSize: Theme.titleSize
                text: root.game.score
                color: Theme.goldLight
            }
        }
        Column {
            width: parent.width / 2
            Overline {
                anchors.right: parent.right
                label: Tr.t("En iyi", "Best")
            }
            Body {
                objectName: "runnerBest"
                font.weight: Font.DemiBold
                font.pixelSize: Theme.titleSize
                anchors.right: parent.right
                text: root.game.best
                color: Theme.text
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => root.game.hold(mouse.x, width)
        onPositionChanged: mouse => root.game.hold(mouse.x, width)
        onReleased: root.game.letGo()
        onCanceled: root.game.letGo()
        Accessible.role: Accessible.Canvas
        Accessible.name: Tr.t("Koşu pisti", "Running track")
    }
}
