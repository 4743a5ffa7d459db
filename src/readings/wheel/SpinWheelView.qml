// The spin wheel under the chat: the slices with their labels and icons, the pins on their borders, the flap
// at the top that the pins kick, the glow behind, and the spin button in the hub.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Particles
import QtQuick.Shapes
import Lurova.Kit
import Lurova.Readings

Item {
    id: root

    required property LurovaSpinWheelManager wheel

    // The layout's numbers are for a disc of radius 235, drawn smaller to fit under the chat.
    readonly property real discScale: 0.72
    readonly property point centre: Qt.point(width / 2, 212)
    readonly property var look: wheel.look

    objectName: "spinWheelPanel"
    width: Theme.canvasWidth
    height: wheel.panelHeight
    visible: wheel.open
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

    Item {
        id: stage

        anchors.fill: parent
        opacity: root.wheel.exiting ? 0 : 1
        scale: root.wheel.exiting ? 0.8 : 1
        Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.InCubic } }
        Behavior on scale { NumberAnimation { duration: 900; easing.type: Easing.InBack } }

        // The glow
        Rectangle {
            x: root.centre.x - width / 2
            y: root.centre.y - height / 2
            width: 440
            height: 440
            radius: width / 2
            opacity: 0.28
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop { position: 0; color: glow.color }
                GradientStop { position: 1; color: "transparent" }
            }
            QtObject {
                id: glow
                property color color: root.wheel.flareColor
                Behavior on color { ColorAnimation { duration: 500 } }
            }
        }

        Item {
            id: disc

            x: root.centre.x - 235
            y: root.centre.y - 235
            width: 470
            height: 470
            scale: root.discScale
            rotation: -root.wheel.wheelAngle

            Repeater {
                model: root.wheel.slices.length

                Shape {
                    id: wedge

                    required property int index
                    readonly property var slice: root.wheel.slices[index] ?? {}

                    anchors.fill: parent
                    layer.enabled: true
                    layer.samples: 4
                    ShapePath {
                        strokeColor: "transparent"
                        fillGradient: RadialGradient {
                            centerX: 235; centerY: 235; centerRadius: 235
                            focalX: 235; focalY: 235
                            GradientStop { position: 0; color: Qt.darker(wedge.slice.color ?? "white", 1.6) }
                            GradientStop { position: 1; color: wedge.slice.color ?? "white" }
                        }
                        startX: 235; startY: 235
                        PathAngleArc {
                            centerX: 235; centerY: 235
                            radiusX: 235; radiusY: 235
                            startAngle: -90 - (wedge.slice.from ?? 0)
                            sweepAngle: -(wedge.slice.sweep ?? 0)
                        }
                        PathLine { x: 235; y: 235 }
                    }
                }
            }

            // Separators
            Repeater {
                model: root.look.hasItemSpace ? root.wheel.slices.length : 0

                Rectangle {
                    required property int index

                    x: 235 - width / 2
                    y: 235 - height
                    width: root.look.spaceSize
                    height: 234
                    color: root.look.spaceColor
                    opacity: 0.8
                    transformOrigin: Item.Bottom
                    rotation: -(root.wheel.slices[index]?.from ?? 0)
                }
            }

            // Labels and icons, along the middle of each slice
            Repeater {
                model: root.wheel.slices.length

                Item {
                    id: content

                    required property int index
                    readonly property var slice: root.wheel.slices[index] ?? {}

                    x: 235
                    y: 235
                    rotation: -(90 + (slice.from ?? 0) + (slice.sweep ?? 0) / 2)

                    // A box of one unit at the label's place, which the text overflows as its anchor says.
                    Text {
                        x: root.look.textPosition
                        y: 0
                        width: 1
                        height: 1
                        visible: root.look.showText
                        text: content.slice.label ?? ""
                        color: root.look.textColor
                        horizontalAlignment: root.look.textHorizontal
                        verticalAlignment: root.look.textVertical
                        style: root.look.hasOutline ? Text.Outline : Text.Normal
                        styleColor: root.look.outlineColor
                        font.family: Theme.textFont
                        font.pixelSize: root.look.textSize
                        font.weight: Font.DemiBold
                    }
                    Art {
                        x: root.look.iconPosition - width / 2
                        y: -height / 2
                        width: root.look.iconSize
                        height: root.look.iconSize
                        visible: root.look.showIcon
                        name: content.slice.icon ?? ""
                        rotation: 90
                    }
                }
            }

            // The rim and the pins on the slice borders
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.color: Theme.gold
                border.width: 14
            }
            Repeater {
                model: root.wheel.slices.length

                Item {
                    required property int index

                    x: 235
                    y: 235
                    rotation: -(root.wheel.slices[index]?.from ?? 0)
                    Art {
                        x: -15
                        y: -255 + 22
                        width: 22
                        height: 22
                        name: "wheel-pin"
                    }
                }
            }
        }

        // Drags turn the wheel; a strong one spins it.
        MouseArea {
            objectName: "spinWheelDisc"
            x: root.centre.x - 175
            y: root.centre.y - 175
            width: 350
            height: 350
            preventStealing: true
            onPressed: mouse => root.wheel.pointerPressed(mouse.x + x, mouse.y + y)
            onPositionChanged: mouse => root.wheel.pointerMoved(mouse.x + x, mouse.y + y, root.centre.x, root.centre.y)
            onReleased: root.wheel.pointerReleased()
            onCanceled: root.wheel.pointerReleased()
            Accessible.role: Accessible.Dial
            Accessible.name: Tr.t("Şans çarkı", "Wheel of luck")
        }

        // The hub is the spin button.
        Tappable {
            objectName: "spinWheelButton"
            x: root.centre.x - width / 2
            y: root.centre.y - height / 2
            width: 96
            height: 96
            radius: 48
            enabled: root.wheel.startButtonEnabled && !root.wheel.spinning && !root.wheel.exiting
            text: Tr.t("Çevir", "Spin")
            onClicked: root.wheel.OnSpinButtonClick()

            background: Rectangle {
                radius: 48
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.goldLight }
                    GradientStop { position: 1; color: Theme.goldDark }
                }
                border.color: Theme.night
                border.width: 4
            }
            contentItem: Text {
                text: Tr.upper(Tr.t("Çevir", "Spin"))
                color: Theme.night
                font.family: Theme.textFont
                font.pixelSize: Theme.smallSize
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        // The flap, hung at the top of the rim.
        Art {
            objectName: "spinWheelFlap"
            x: root.centre.x - width / 2
            y: root.centre.y - 235 * root.discScale - 30
            width: 40
            height: 60
            name: "wheel-flap"
            transformOrigin: Item.Top
            rotation: -root.wheel.handleAngle
        }

        ParticleSystem {
            id: particles
            anchors.fill: parent
            running: root.visible
        }
        ImageParticle {
            system: particles
            source: "image://art/sparkle"
            color: Theme.goldLight
            colorVariation: 0.2
            rotationVariation: 180
            entryEffect: ImageParticle.Scale
        }
        Emitter {
            id: burst
            system: particles
            x: root.centre.x
            y: root.centre.y
            enabled: false
            lifeSpan: 1400
            size: 26
            sizeVariation: 14
            endSize: 4
            velocity: AngleDirection { angleVariation: 180; magnitude: 260; magnitudeVariation: 120 }
            acceleration: PointDirection { y: 160 }
        }
        Connections {
            target: root.wheel
            function onWon() { burst.burst(60) }
        }
    }
}
