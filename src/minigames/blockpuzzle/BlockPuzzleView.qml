// The block puzzle under the chat: the board with its score, best and buttons, and the puzzle's own screens
// over it, all above the chat's answers at the foot of the canvas. Everything it shows comes from the game;
// the buttons only ask.
pragma ComponentBehavior: Bound
// The back key reaches the puzzle through BlockPuzzleBackKey, which stands in front of the chat.
import QtQuick
import Lurova.Kit
import Lurova.Minigames

Item {
    id: root

    required property BlockPuzzleGame puzzle

    readonly property var strings: puzzle.strings
    readonly property var colors: puzzle.colors
    readonly property string topScreen: puzzle.topScreen

    function tint(tag: string, fallback: color): color {
        return colors[tag] ?? fallback
    }

    objectName: "blockPuzzleView"
    width: Theme.canvasWidth
    height: 620
    visible: puzzle.host.open
    clip: true

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: -Theme.radius
        radius: Theme.radius
        color: root.tint("panel", Theme.surface)
        border.color: root.tint("line", Theme.line)
        opacity: root.puzzle.host.leaving ? 0.6 : 1
        Behavior on opacity { NumberAnimation { duration: Theme.duration } }
    }

    // The room above the chat's answers.
    Item {
        id: area

        width: parent.width
        height: parent.height

    // The game screen
    Item {
        id: game

        anchors.fill: parent
        visible: root.puzzle.board !== null

        Row {
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: 4
            spacing: 8
            z: 3

            Column {
                anchors.verticalCenter: parent.verticalCenter
                Overline {
                    anchors.right: parent.right
                    label: root.strings["txt-best"] ?? ""
                    color: root.tint("muted", Theme.muted)
                }
                Body {
                    objectName: "blockPuzzleBest"
                    anchors.right: parent.right
                    text: root.puzzle.formatted(root.puzzle.best)
                    color: root.tint("text", Theme.text)
                    font.pixelSize: Theme.smallSize
                }
            }
            IconButton {
                objectName: "blockPuzzleHelp"
                iconName: "help_outline"
                iconColor: root.tint("accent", Theme.gold)
                text: root.strings["txt-help"] ?? ""
                onClicked: root.puzzle.openHelp()
            }
            IconButton {
                objectName: "blockPuzzlePause"
                iconName: "pause"
                iconColor: root.tint("accent", Theme.gold)
                text: root.strings["txt-pause"] ?? ""
                onClicked: root.puzzle.pause()
            }
        }

        // One board view per game: a new game gets a view of its own.
        Repeater {
            id: boards

            model: root.puzzle.board ? [root.puzzle.board] : []

            BlockPuzzleBoardView {
                required property BlockPuzzleBoard modelData

                y: 4
                x: (root.width - width) / 2
                game: modelData
                room: area.height - y
                colors: root.colors
                scoreLabel: root.strings["txt-score"] ?? ""
                overLabel: root.strings["txt-game-over"] ?? ""
                puzzle: root.puzzle
                shapeShade: root.puzzle.darkTheme ? 1 : 1.35
            }
        }
    }

    // The help: a hand that carries the first shape to the middle of the board, again and again.
    Item {
        anchors.fill: parent
        visible: root.puzzle.helpShown
        z: 5

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.margin
            y: 54
            height: helpText.implicitHeight + 2 * Theme.gap
            radius: Theme.radius
            color: root.tint("panel", Theme.surface)
            border.color: root.tint("accent", Theme.gold)

            Body {
                id: helpText

                objectName: "blockPuzzleHelpText"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                horizontalAlignment: Text.AlignHCenter
                text: root.strings["txt-help-body"] ?? ""
                color: root.tint("text", Theme.text)
                font.pixelSize: Theme.smallSize
            }
        }

        Art {
            id: hand

            // The fingertip sits a little in from the picture's corner.
            readonly property BlockPuzzleBoardView boardView:
                boards.count > 0 ? boards.itemAt(0) as BlockPuzzleBoardView : null
            readonly property point from: boardView ? Qt.point(boardView.firstSlotCentre.x - 24,
                                                               boardView.firstSlotCentre.y - 12) : Qt.point(0, 0)
            readonly property point to: boardView ? Qt.point(boardView.boardCentre.x - 24,
                                                             boardView.boardCentre.y - 12) : Qt.point(0, 0)

            name: "game-hand"
            width: 72
            height: 72
            x: from.x
            opacity: 0

            SequentialAnimation on y {
                running: root.puzzle.helpShown
                loops: Animation.Infinite
                PropertyAction { target: hand; property: "x"; value: hand.from.x }
                PropertyAction { target: hand; property: "y"; value: hand.from.y }
                NumberAnimation { target: hand; property: "opacity"; from: 0; to: 1; duration: 500 }
                PauseAnimation { duration: 1000 }
                ParallelAnimation {
                    NumberAnimation { to: hand.to.y; duration: 1000; easing.type: Easing.InOutQuad }
                    NumberAnimation { target: hand; property: "x"; to: hand.to.x; duration: 1000; easing.type: Easing.InOutQuad }
                }
                NumberAnimation { target: hand; property: "opacity"; to: 0; duration: 300 }
            }
        }
    }

    // The main screen, where the puzzle waits after "home"
    PuzzleSheet {
        objectName: "blockPuzzleMain"
        visible: root.topScreen === "MainScreen" || root.topScreen === "Quit-Confirm-Game" && !root.puzzle.board
        colors: root.colors
        title: root.strings["txt-title"] ?? ""
        z: 6

        Body {
            id: coinCount

            // The balance counts to a new value a frame a step, as the game counts it.
            property int shown
            property var steps: []
            property int frame: 0

            objectName: "blockPuzzleCoins"
            Component.onCompleted: shown = root.puzzle.coins
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: (root.strings["txt-coins"] ?? "") + ": "
                  + root.puzzle.formatted(shown)
            color: root.tint("muted", Theme.muted)

            // Shown, and on every change while shown, it counts from what it shows.
            function countUp() {
                if (!visible || root.puzzle.coins === shown)
                    return
                steps = root.puzzle.countCoins(shown, root.puzzle.coins)
                frame = 0
                counting.restart()
            }
            onVisibleChanged: countUp()
            Connections {
                target: root.puzzle
                function onSettingsChanged() {
                    coinCount.countUp()
                }
            }
            Timer {
                id: counting

                interval: 16
                repeat: true
                onTriggered: {
                    coinCount.frame += 1
                    coinCount.shown = coinCount.frame < coinCount.steps.length
                            ? coinCount.steps[coinCount.frame - 1] : root.puzzle.coins
                    if (coinCount.frame >= coinCount.steps.length)
                        stop()
                }
            }
        }
        GoldButton {
            objectName: "blockPuzzlePlay"
            width: parent.width
            text: root.strings["txt-play"] ?? ""
            onClicked: root.puzzle.play()
        }
        // The options.
        Overline {
            anchors.horizontalCenter: parent.horizontalCenter
            label: root.strings["txt-options"] ?? ""
            color: root.tint("muted", Theme.muted)
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4

            IconButton {
                objectName: "blockPuzzleOptionSettings"
                iconName: "settings"
                iconColor: root.tint("accent", Theme.gold)
                text: root.strings["txt-settings"] ?? ""
                onClicked: root.puzzle.openSettings()
            }
            IconButton {
                objectName: "blockPuzzleOptionLanguage"
                iconName: "translate"
                iconColor: root.tint("accent", Theme.gold)
                text: root.strings["txt-language"] ?? ""
                onClicked: root.puzzle.openLanguages()
            }
            IconButton {
                objectName: "blockPuzzleOptionRate"
                visible: root.puzzle.canRate
                iconName: "star_rate"
                iconColor: root.tint("accent", Theme.gold)
                text: root.strings["txt-rate"] ?? ""
                onClicked: root.puzzle.rate()
            }
            IconButton {
                objectName: "blockPuzzleOptionMessages"
                iconName: "mail_outline"
                iconColor: root.tint("accent", Theme.gold)
                text: root.strings["txt-messages"] ?? ""
                onClicked: root.puzzle.clickOnly()
            }
            IconButton {
                objectName: "blockPuzzleOptionShare"
                iconName: "share"
                iconColor: root.tint("accent", Theme.gold)
                text: root.strings["txt-share"] ?? ""
                onClicked: root.puzzle.clickOnly()
            }
        }
    }

    PuzzleSheet {
        objectName: "blockPuzzleModes"
        visible: root.topScreen === "SelectMode"
        colors: root.colors
        title: root.strings["txt-select-mode"] ?? ""
        z: 6

        // Two to a row, so that the five fit the room above the answers.
        Grid {
            id: modeGrid

            width: parent.width
            columns: 2
            spacing: 8

            Repeater {
                model: root.puzzle.modeButtons

                OutlineButton {
                    required property var modelData
                    objectName: "blockPuzzleMode" + modelData.mode
                    width: (modeGrid.width - modeGrid.spacing) / 2
                    text: root.strings[modelData.tag] ?? ""
                    onClicked: root.puzzle.chooseMode(modelData.mode)
                }
            }
        }
        PillButton {
            width: parent.width
            text: root.strings["txt-close"] ?? ""
            onClicked: root.puzzle.closeScreen("SelectMode")
        }
    }

    PuzzleSheet {
        objectName: "blockPuzzlePaused"
        visible: root.puzzle.pauseShown && root.topScreen !== "Settings" && root.topScreen !== "SelectLanguage"
                 && root.topScreen !== "Quit-Confirm-Game"
        colors: root.colors
        title: root.strings["txt-paused"] ?? ""
        z: 7

        GoldButton {
            objectName: "blockPuzzleResume"
            width: parent.width
            text: root.strings["txt-resume"] ?? ""
            onClicked: root.puzzle.closeScreen("Paused")
        }
        OutlineButton {
            objectName: "blockPuzzleRestart"
            width: parent.width
            iconName: "replay"
            text: root.strings["txt-restart"] ?? ""
            onClicked: root.puzzle.restart()
        }
        OutlineButton {
            objectName: "blockPuzzleHome"
            width: parent.width
            iconName: "home"
            text: root.strings["txt-home"] ?? ""
            onClicked: root.puzzle.home()
        }
        OutlineButton {
            objectName: "blockPuzzleSettings"
            width: parent.width
            iconName: "settings"
            text: root.strings["txt-settings"] ?? ""
            onClicked: root.puzzle.openSettings()
        }
    }

    PuzzleSheet {
        objectName: "blockPuzzleSettingsScreen"
        visible: root.topScreen === "Settings"
        colors: root.colors
        title: root.strings["txt-settings"] ?? ""
        z: 8

        PuzzleToggle {
            objectName: "blockPuzzleSound"
            label: root.strings["txt-sound"] ?? ""
            on: root.puzzle.soundOn
            strings: root.strings
            onClicked: root.puzzle.toggleSound()
        }
        PuzzleToggle {
            objectName: "blockPuzzleMusic"
            label: root.strings["txt-music"] ?? ""
            on: root.puzzle.musicOn
            strings: root.strings
            onClicked: root.puzzle.toggleMusic()
        }
        PuzzleToggle {
            objectName: "blockPuzzleTheme"
            label: root.strings["txt-dark"] ?? ""
            on: root.puzzle.darkTheme
            strings: root.strings
            onClicked: root.puzzle.toggleTheme()
        }
        OutlineButton {
            objectName: "blockPuzzleLanguage"
            width: parent.width
            iconName: "translate"
            text: (root.strings["txt-language"] ?? "") + ": " + root.puzzle.language
            onClicked: root.puzzle.openLanguages()
        }
        OutlineButton {
            objectName: "blockPuzzleSettingsRate"
            width: parent.width
            iconName: "star_rate"
            text: root.strings["txt-rate"] ?? ""
            onClicked: root.puzzle.clickOnly()
        }
        PillButton {
            width: parent.width
            text: root.strings["txt-close"] ?? ""
            onClicked: root.puzzle.closeScreen("Settings")
        }
    }

    PuzzleSheet {
        objectName: "blockPuzzleLanguages"
        visible: root.topScreen === "SelectLanguage"
        colors: root.colors
        title: root.strings["txt-language"] ?? ""
        z: 8

        Repeater {
            model: root.puzzle.languages()

            OutlineButton {
                required property var modelData
                objectName: "blockPuzzleLanguage" + modelData.code
                width: parent.width
                text: modelData.name
                onClicked: root.puzzle.setLanguage(modelData.code)
            }
        }
    }

    PuzzleSheet {
        objectName: "blockPuzzleGameOver"
        visible: root.topScreen === "GameOver"
        colors: root.colors
        title: root.strings["txt-game-over"] ?? ""
        z: 8

        // How it ended.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Art {
                anchors.verticalCenter: parent.verticalCenter
                name: ({"txt-time-over": "puzzle-time-over", "txt-bomb-blast": "puzzle-bomb-blast"})[root.puzzle.endReason]
                      ?? "puzzle-out-of-moves"
                width: 56
                height: 56
            }
            Body {
                objectName: "blockPuzzleEndReason"
                anchors.verticalCenter: parent.verticalCenter
                text: root.strings[root.puzzle.endReason] ?? ""
                color: root.tint("text", Theme.text)
            }
        }

        Repeater {
            model: [["txt-score", root.puzzle.finalScore], ["txt-best", root.puzzle.finalBest],
                ["txt-reward", root.puzzle.coinReward]]

            Item {
                required property var modelData
                width: parent.width
                height: 32

                Body {
                    text: root.strings[parent.modelData[0]] ?? ""
                    color: root.tint("muted", Theme.muted)
                }
                Body {
                    anchors.right: parent.right
                    text: parent.modelData[1]
                    color: root.tint("text", Theme.text)
                    font.weight: Font.DemiBold
                }
            }
        }
        GoldButton {
            objectName: "blockPuzzleReplay"
            width: parent.width
            text: root.strings["txt-replay"] ?? ""
            onClicked: root.puzzle.replay()
        }
        OutlineButton {
            objectName: "blockPuzzleGameOverHome"
            width: parent.width
            iconName: "home"
            text: root.strings["txt-home"] ?? ""
            onClicked: root.puzzle.leaveGameOver()
        }
    }

    PuzzleSheet {
        objectName: "blockPuzzleQuit"
        visible: root.topScreen === "Quit-Confirm-Game"
        colors: root.colors
        title: root.strings["txt-quit"] ?? ""
        z: 9

        GoldButton {
            objectName: "blockPuzzleStay"
            width: parent.width
            text: root.strings["txt-quit-no"] ?? ""
            onClicked: root.puzzle.closeScreen("Quit-Confirm-Game")
        }
        OutlineButton {
            objectName: "blockPuzzleQuitApp"
            width: parent.width
            text: root.strings["txt-quit-yes"] ?? ""
            onClicked: root.puzzle.quit()
        }
    }
    }
}
