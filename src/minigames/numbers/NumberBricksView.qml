// The number bricks under the chat: the score, the best and the coins above, the field with its column
// stripes, the brick to come, and the theme and sound buttons. Touch a column to move the brick there, slide
// along the stripes, lift the finger to drop it; or use the arrow keys.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Minigames

Item {
    id: root

    required property NumberBricksGame game

    // The field takes the room under the header, up to its full size.
    readonly property int cell: Math.max(30, Math.min(50, Math.floor((height - header.height - 28) / game.rows)))
    readonly property var theme: game.theme
    readonly property var spriteColors: theme.spriteColors ?? [Theme.gold]
    readonly property var labelColors: theme.labelColors ?? [Theme.night]

    function pick(list: var, index: int): color {
        return list[Math.max(0, Math.min(index, list.length - 1))]
    }
    function columnAt(x: real): int {
        return Math.floor(x / cell)
    }

    objectName: "numbersView"
    width: Theme.canvasWidth
    height: 620
    visible: game.host.open
    clip: true
    focus: visible
    onVisibleChanged: if (visible) forceActiveFocus()

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Left)
            root.game.left()
        else if (event.key === Qt.Key_Right)
            root.game.right()
        else if (event.key === Qt.Key_Down)
            root.game.down()
        else
            return
        event.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: -Theme.radius
        radius: Theme.radius
        color: root.theme.backgroundColor ?? Theme.night
        border.color: Theme.line
        Behavior on color { ColorAnimation { duration: Theme.duration } }
    }

    // The score, the best and the coins.
    Item {
        id: header

        x: Theme.margin
        y: 6
        width: parent.width - 2 * Theme.margin
        height: 46

        Column {
            Overline { label: Tr.t("Skor", "Score") }
            Body {
                objectName: "numbersScore"
                text: root.game.score
                color: root.theme.text ?? Theme.text
                font.weight: Font.DemiBold
            }
        }
        Column {
            x: 96
            Overline { label: Tr.t("En iyi", "Best") }
            Body {
                objectName: "numbersBest"
                text: root.game.topScore
                color: root.theme.text ?? Theme.text
            }
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Body {
                objectName: "numbersCoins"
                anchors.verticalCenter: parent.verticalCenter
                text: "● " + root.game.coins
                color: Theme.gold
                font.pixelSize: Theme.smallSize
            }
            IconButton {
                objectName: "numbersFieldSize"
                readonly property bool small: root.game.fieldSize === "Small"
                iconName: small ? "unfold_more" : "unfold_less"
                iconColor: Theme.gold
                text: small ? Tr.t("Alanı büyüt", "Enlarge the field") : Tr.t("Alanı küçült", "Shrink the field")
                onClicked: root.game.minimizeCurrentGame(!small)
            }
            IconButton {
                objectName: "numbersThemes"
                iconName: "palette"
                iconColor: Theme.gold
                text: Tr.t("Temalar", "Themes")
                onClicked: root.game.showThemes(!root.game.themesShown)
            }
            IconButton {
                objectName: "numbersSound"
                iconName: root.game.soundOn ? "volume_up" : "volume_off"
                iconColor: Theme.gold
                text: Tr.t("Ses", "Sound")
                onClicked: root.game.toggleSound()
            }
        }
    }

    Item {
        id: field

        objectName: "numbersField"
        x: Theme.margin
        y: header.y + header.height + 8
        width: root.game.columns * root.cell
        height: root.game.rows * root.cell
        // The three sizes of the field: whole, under its price or its end, and put aside.
        scale: root.game.fieldSize === "Small" ? 0.55 : root.game.fieldSize === "Middle" ? 0.82 : 1
        transformOrigin: Item.TopLeft
        Behavior on scale { Ease {} }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: 14
            color: root.theme.fieldColor ?? Theme.surface
        }

        // One stripe per column.
        Repeater {
            model: root.game.columns

            Rectangle {
                required property int index
                x: index * root.cell
                width: root.cell
                height: field.height
                color: Theme.faded(root.theme.emptyColor ?? Theme.raised, index % 2 === 0 ? 0.2 : 0.3)
            }
        }

        Repeater {
            model: root.game.bricks

            Rectangle {
                id: brick

                required property var modelData

                x: modelData.x * root.cell + 3
                y: (root.game.rows - 1 - modelData.y) * root.cell + 3
                width: root.cell - 6
                height: root.cell - 6
                radius: 10
                scale: 1 + 0.12 * modelData.pulse
                transform: Scale {
                    origin.x: brick.width / 2
                    origin.y: brick.height
                    xScale: 1 + 0.08 * brick.modelData.land
                    yScale: 1 - 0.12 * brick.modelData.land
                    Behavior on yScale { NumberAnimation { duration: 110 } }
                    Behavior on xScale { NumberAnimation { duration: 110 } }
                }
                color: root.pick(root.spriteColors, modelData.colour)
                Behavior on scale { NumberAnimation { duration: 120 } }

                Body {
                    anchors.centerIn: parent
                    text: brick.modelData.number
                    color: root.pick(root.labelColors, brick.modelData.colour)
                    font.weight: Font.Bold
                    font.pixelSize: Math.round((brick.modelData.number >= 1000 ? 15 : brick.modelData.number >= 100 ? 18 : 22) * root.cell / 50)
                }
            }
        }

        // A coin earned by a merge.
        Body {
            visible: root.game.coinShown
            x: root.game.coinColumn * root.cell + root.cell / 2 - width / 2
            y: (root.game.rows - 1 - root.game.coinRow) * root.cell - 10
            text: "+1 ●"
            color: Theme.gold
            font.weight: Font.Bold
        }

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onPressed: mouse => root.game.touchColumn(root.columnAt(mouse.x))
            onPositionChanged: mouse => {
                if (mouse.x >= 0 && mouse.x < width)
                    root.game.touchColumn(root.columnAt(mouse.x))
            }
            onReleased: root.game.lift()
            Accessible.role: Accessible.Canvas
            Accessible.name: Tr.t("Sayı tuğlaları", "Number bricks")
        }

        // A preset that is not owned: its field is covered, with its price.
        Rectangle {
            objectName: "numbersBlocked"
            visible: root.game.blockerShown && !root.game.presetOwned
            anchors.fill: parent
            anchors.margins: -4
            radius: 14
            color: Theme.scrim

            Column {
                anchors.centerIn: parent
                spacing: Theme.gap
                Body {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "● " + root.game.presetPrice
                    color: Theme.gold
                    font.weight: Font.Bold
                }
                GoldButton {
                    objectName: "numbersBuyGame"
                    text: Tr.t("Satın al", "Buy")
                    onClicked: root.game.buyPreset()
                }
            }
        }

        // The end: the board stays as it was under the word, until the game goes.
        Rectangle {
            objectName: "numbersOver"
            visible: root.game.gameOverShown
            anchors.fill: parent
            anchors.margins: -4
            radius: 14
            color: Theme.scrim

            Title {
                anchors.centerIn: parent
                text: root.game.over ? Tr.t("Oyun bitti", "Game over") : Tr.t("Görüşürüz", "See you")
                color: Theme.gold
            }
        }
    }

    // The next brick, and the restart.
    Column {
        x: field.x + field.width * field.scale + 24
        y: field.y
        spacing: 8

        Overline { label: Tr.t("Sıradaki", "Next") }
        Rectangle {
            objectName: "numbersNext"
            readonly property int colourIndex: Math.round(Math.log2(Math.max(2, root.game.next))) - 1
            width: root.cell - 6
            height: width
            radius: 10
            color: root.pick(root.spriteColors, colourIndex)

            Body {
                anchors.centerIn: parent
                text: root.game.next
                color: root.pick(root.labelColors, parent.colourIndex)
                font.weight: Font.Bold
            }
        }
        // One mark per game, the chosen one lit.
        Row {
            visible: root.game.navigationShown
            spacing: 6
            Repeater {
                model: root.game.presetCount

                Rectangle {
                    required property int index
                    objectName: "numbersPresetMark" + index
                    width: 10
                    height: 10
                    radius: 5
                    color: index === root.game.presetIndex ? Theme.gold : "transparent"
                    border.color: Theme.gold
                }
            }
        }
        Row {
            visible: root.game.navigationShown
            spacing: 4
            IconButton {
                objectName: "numbersPrevious"
                iconName: "chevron_left"
                iconColor: Theme.gold
                text: Tr.t("Önceki oyun", "Previous game")
                onClicked: root.game.previousPreset()
            }
            IconButton {
                objectName: "numbersNextGame"
                iconName: "chevron_right"
                iconColor: Theme.gold
                text: Tr.t("Sonraki oyun", "Next game")
                onClicked: root.game.nextPreset()
            }
        }
        IconButton {
            objectName: "numbersRestart"
            visible: root.game.restartShown && root.game.presetOwned
            iconName: "restart_alt"
            iconColor: Theme.gold
            text: Tr.t("Yeni tahta", "New board")
            onClicked: root.game.restart()
        }
    }

    // The themes: a swatch each; one that is not owned can be bought with the game's coins.
    Rectangle {
        objectName: "numbersThemePanel"
        visible: root.game.themesShown
        x: Theme.margin
        y: header.y + header.height + 8
        width: parent.width - 2 * Theme.margin
        height: themeColumn.implicitHeight + 2 * Theme.gap
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.gold

        Column {
            id: themeColumn

            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            spacing: Theme.gap

            Title {
                text: Tr.t("Temalar", "Themes")
                color: Theme.gold
            }
            Row {
                spacing: Theme.gap

                Repeater {
                    model: root.game.themes

                    Tappable {
                        id: swatch

                        required property var modelData
                        required property int index

                        objectName: "numbersTheme" + index
                        width: 120
                        height: 92
                        text: modelData.name
                        onClicked: root.game.previewTheme(index)

                        background: Rectangle {
                            radius: 14
                            color: swatch.modelData.field
                            border.color: swatch.modelData.current ? Theme.gold : Theme.line
                            border.width: swatch.modelData.current ? 3 : 1
                        }
                        contentItem: Column {
                            spacing: 6
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 4
                                Repeater {
                                    model: swatch.modelData.colors
                                    Rectangle {
                                        required property string modelData
                                        width: 20
                                        height: 20
                                        radius: 5
                                        color: modelData
                                    }
                                }
                            }
                            Caption {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: swatch.modelData.price > 0 ? "● " + swatch.modelData.price : swatch.modelData.name
                                color: Theme.text
                            }
                        }
                    }
                }
            }
            Row {
                spacing: Theme.gap

                GoldButton {
                    objectName: "numbersBuyTheme"
                    visible: !root.game.themeOwned
                    text: Tr.t("Satın al", "Buy")
                    onClicked: root.game.buyTheme()
                }
                OutlineButton {
                    objectName: "numbersCloseThemes"
                    text: Tr.t("Kapat", "Close")
                    onClicked: root.game.showThemes(false)
                }
            }
        }
    }
}
