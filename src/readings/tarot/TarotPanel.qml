// The tarot card picker under the chat: the slots of the spread above, the fan of card backs below.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Lurova.Kit
import Lurova.Readings

Item {
    id: root

    required property TarotPanelManager picker

    // The English names of the slots' labels.
    function slotLabel(label: string): string {
        const english = {"Geçmiş": "Past", "Şimdi": "Present", "Gelecek": "Future", "Şans": "Luck", "Aşk": "Love"}
        return Tr.upper(Tr.t(label, english[label] ?? label))
    }

    objectName: "tarotPanel"
    width: Theme.canvasWidth
    height: 620
    visible: picker.open
    clip: true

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

    MouseArea {
        objectName: "tarotFan"
        anchors.fill: parent
        enabled: root.picker.open
        preventStealing: true
        onPressed: mouse => root.picker.dragStarted(mouse.x, mouse.y)
        onPositionChanged: mouse => root.picker.dragMoved(mouse.x, mouse.y)
        onReleased: mouse => root.picker.dragEnded(mouse.x, mouse.y)
        onCanceled: root.picker.dragEnded(root.picker.pullPosition.x, root.picker.pullPosition.y)
        Accessible.role: Accessible.Slider
        Accessible.name: Tr.t("Tarot kartları", "Tarot cards")
    }

    Repeater {
        // By count, so that a change of a slot rebinds its item rather than building them all again.
        model: root.picker.slots.length

        Item {
            id: slot

            required property int index
            readonly property var modelData: root.picker.slots[index] ?? {}

            objectName: "tarotSlot" + index
            x: modelData.x - width / 2
            y: modelData.y - height / 2
            width: 96
            height: 150

            Shape {
                anchors.fill: parent
                scale: slot.modelData.holdsCard ? 1 : slot.modelData.scale
                opacity: slot.modelData.lineAlpha
                layer.enabled: true
                layer.samples: 4
                ShapePath {
                    strokeColor: slot.modelData.linesSelected ? Theme.gold : Qt.rgba(0.91, 0.76, 0.44, 0.45)
                    strokeWidth: 1.5
                    strokeStyle: ShapePath.DashLine
                    dashPattern: [4, 3]
                    fillColor: Qt.rgba(0.05, 0.04, 0.12, 0.55)
                    startX: 8; startY: 0
                    PathLine { x: 88; y: 0 }
                    PathArc { x: 96; y: 8; radiusX: 8; radiusY: 8 }
                    PathLine { x: 96; y: 142 }
                    PathArc { x: 88; y: 150; radiusX: 8; radiusY: 8 }
                    PathLine { x: 8; y: 150 }
                    PathArc { x: 0; y: 142; radiusX: 8; radiusY: 8 }
                    PathLine { x: 0; y: 8 }
                    PathArc { x: 8; y: 0; radiusX: 8; radiusY: 8 }
                }
            }
            Text {
                anchors.centerIn: parent
                visible: !slot.modelData.holdsCard
                text: "✦"
                color: Theme.goldDark
                opacity: 0.6
                font.pixelSize: 22
                Accessible.ignored: true
            }

            Item {
                id: placed
                anchors.fill: parent
                visible: slot.modelData.holdsCard
                scale: slot.modelData.scale / 0.85
                transform: Rotation {
                    origin.x: placed.width / 2
                    axis { x: 0; y: 1; z: 0 }
                    angle: slot.modelData.turn
                }

                TarotCardBack {
                    anchors.fill: parent
                    visible: slot.modelData.face === ""
                }
                Rectangle {
                    anchors.fill: parent
                    visible: slot.modelData.face !== ""
                    radius: 8
                    color: Theme.night
                    border.color: Theme.gold
                    border.width: 2

                    Art {
                        anchors.fill: parent
                        anchors.margins: 2
                        // Each face names its card in the language of the screen.
                        name: slot.modelData.face !== "" && !Tr.turkish ? slot.modelData.face + "-en" : slot.modelData.face
                        fillMode: Image.Stretch
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: Theme.abyss
                    opacity: 1 - slot.modelData.brightness
                }
            }

            Arc {
                anchors.centerIn: parent
                width: 48
                height: 48
                sweep: 270
                color: Theme.gold
                visible: slot.modelData.circleShown && !slot.modelData.loaded
                scale: slot.modelData.circleScale
                rotation: slot.modelData.circleTurn
            }
            Text {
                anchors.centerIn: parent
                visible: slot.modelData.loaded
                scale: slot.modelData.circleScale
                text: "✦"
                color: Theme.goldLight
                font.pixelSize: 40
                Accessible.ignored: true
            }

            Text {
                anchors.top: parent.bottom
                anchors.topMargin: 16
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.slotLabel(slot.modelData.label)
                color: Theme.muted
                font.family: Theme.textFont
                font.pixelSize: Theme.captionSize
                font.letterSpacing: 2.5
                opacity: slot.modelData.scale
            }
        }
    }

    Repeater {
        model: root.picker.cardCount

        TarotCardBack {
            required property int index
            readonly property var modelData: root.picker.cards[index]

            objectName: "tarotCard" + index
            x: modelData.x - width / 2
            y: modelData.y - height / 2
            rotation: modelData.turn
            visible: modelData.shown
        }
    }

    TarotCardBack {
        objectName: "tarotPulledCard"
        x: root.picker.pullPosition.x - width / 2
        y: root.picker.pullPosition.y - height / 2
        rotation: root.picker.pullAngle
        visible: root.picker.pulling
    }
}
