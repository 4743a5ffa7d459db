// The pointer board: a gem that bounces between the edges of a hexagon, a character that rises as it runs,
// and the result's text on a panel of its own once the chat has read it.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Readings

Item {
    id: root

    required property TamuaPanel board

    // The board's own y-up space sits with its centre here.
    readonly property point centre: Qt.point(width / 2, 470)

    objectName: "pointerBoard"
    anchors.fill: parent
    visible: board.open

    InputShield {}

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.violet }
            GradientStop { position: 0.55; color: Theme.night }
        }
    }
    NightSky { opacity: 0.6 }

    Column {
        x: Theme.margin
        y: Theme.topBarHeight + 10
        width: parent.width - 2 * Theme.margin
        spacing: 6

        Title {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("Kader Tahtası", "Board of Fate")
        }
        Body {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
            text: root.board.started ? Tr.t("Taş yolunu arıyor…", "The stone is finding its way…")
                                     : Tr.t("Niyetini tut ve taşı bırak.", "Hold your wish and let the stone go.")
        }
    }

    Art {
        x: root.centre.x - width / 2
        y: root.centre.y - height / 2
        width: 400
        height: 400
        name: "tamua-board"
    }
    // The edges' marks: the one the stone touched last glows.
    Repeater {
        model: root.board.edgeCount

        Rectangle {
            id: mark

            required property int index
            readonly property real angle: (360 / root.board.edgeCount * mark.index + 30) * Math.PI / 180

            x: root.centre.x + 150 * Math.cos(mark.angle) - width / 2
            y: root.centre.y - 150 * Math.sin(mark.angle) - height / 2
            width: 18
            height: 18
            radius: 9
            color: root.board.started && root.board.lastEdge === mark.index ? Theme.gold : "transparent"
            border.color: Theme.gold
            border.width: 2
        }
    }
    Art {
        objectName: "tamuaPointer"
        x: root.centre.x + root.board.pointer.x - width / 2
        y: root.centre.y - root.board.pointer.y - height / 2
        width: 54
        height: 54
        name: "tamua-pointer"
    }

    // The character rises out of the foot of its area while the stone runs.
    Item {
        x: (parent.width - width) / 2
        y: 720
        width: 160
        height: 160
        clip: true

        Art {
            width: 160
            height: 160
            y: -root.board.characterY
            name: "tamua-character"
        }
    }

    GoldButton {
        objectName: "tamuaStart"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 920
        width: 260
        visible: !root.board.started
        text: Tr.t("Başla", "Start")
        onClicked: root.board.StartPanel()
    }

    // The result.
    Item {
        objectName: "tamuaResult"
        anchors.fill: parent
        visible: root.board.secondPanel

        Rectangle { anchors.fill: parent; color: Theme.night }
        NightSky {}

        Item {
            x: (parent.width - width) / 2
            y: 200
            width: 200
            height: 200
            clip: true

            Art {
                width: 180
                height: 180
                x: 10
                y: parent.height - root.board.secondCharacterRise
                name: "tamua-character-large"
            }
        }

        Card {
            x: Theme.margin
            y: 420
            width: parent.width - 2 * Theme.margin
            height: result.implicitHeight + 2 * Theme.margin + 30

            RichBody {
                id: result

                objectName: "tamuaResultText"
                x: Theme.margin
                y: Theme.margin + 15
                width: parent.width - 2 * Theme.margin
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: root.board.textSize
                tagged: root.board.resultText
            }
        }

        OutlineButton {
            objectName: "tamuaClose"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 900
            width: 220
            text: Tr.t("Kapat", "Close")
            onClicked: root.board.ClosePanelButton()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        visible: root.board.fadeShown
        opacity: root.board.fadeAlpha
    }
}
