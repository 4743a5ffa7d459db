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

    // The room the chat's answers take at the panel's foot: the wheel stands above them, drawn smaller when
    // it must, and settles as they come and go.
    property real footRoom: 0
    readonly property real room: height - footRoom - Theme.gap
    // The layout's numbers are for a disc of radius 235 in a rim out to 270, drawn smaller to fit under the
    // chat; the flap stands 24 above the rim.
    property real discScale: Math.max(0.4, Math.min(0.64, (room - 28) / 540))
    Behavior on discScale { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
    readonly property real size: discScale / 0.64
    property real centreY: Math.max(270 * discScale + 28, Math.min(212, room - 270 * discScale))
    Behavior on centreY { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
    readonly property point centre: Qt.point(width / 2, centreY)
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
            width: 440 * root.size
            height: width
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

            // The rim that carries the pins, behind the slices.
            Rectangle {
                x: -35
                y: -35
                width: 540
                height: 540
                radius: width / 2
                color: Theme.raised
                border.color: Theme.gold
                border.width: 3
            }

            // The slices: each picture covers one share clockwise from the top, turned to its place.
            Repeater {
                model: root.wheel.slices.length

                Shape {
                    id: wedge

                    required property int index
                    readonly property var slice: root.wheel.slices[index] ?? {}
                    readonly property var box: slice.disc ?? { x: 0, y: 0, width: 0, height: 0, rotation: 0 }

                    x: 235 + box.x
                    y: 235 + box.y
                    width: box.width
                    height: box.height
                    rotation: box.rotation
                    layer.enabled: true
                    layer.samples: 4
                    ShapePath {
                        strokeColor: "transparent"
                        fillGradient: RadialGradient {
                            centerX: wedge.width / 2; centerY: wedge.height / 2; centerRadius: wedge.width / 2
                            focalX: wedge.width / 2; focalY: wedge.height / 2
                            GradientStop { position: 0; color: Qt.darker(wedge.slice.color ?? "white", 1.6) }
                            GradientStop { position: 1; color: wedge.slice.color ?? "white" }
                        }
                        startX: wedge.width / 2; startY: wedge.height / 2
                        PathAngleArc {
                            centerX: wedge.width / 2; centerY: wedge.height / 2
                            radiusX: wedge.width / 2; radiusY: wedge.height / 2
                            startAngle: -90
                            sweepAngle: wedge.slice.sweep ?? 0
                        }
                        PathLine { x: wedge.width / 2; y: wedge.height / 2 }
                    }
                }
            }

            // Separators, from the centre out, each turned about the centre.
            Repeater {
                model: root.look.hasItemSpace ? root.wheel.slices.length : 0

                Item {
                    id: separator

                    required property int index
                    readonly property var box: root.wheel.slices[index]?.space ?? { x: 0, y: 0, width: 0, height: 0, rotation: 0 }

                    x: 235
                    y: 235
                    rotation: box.rotation

                    Rectangle {
                        x: separator.box.x
                        y: separator.box.y
                        width: separator.box.width
                        height: separator.box.height
                        color: root.look.spaceColor
                        opacity: 0.8
                    }
                }
            }

            // Labels and icons, along the middle of each slice
            Repeater {
                model: root.wheel.slices.length

                Item {
                    id: content

                    required property int index
                    readonly property var slice: root.wheel.slices[index] ?? {}
                    readonly property var label: slice.text ?? { x: 0, y: 0, width: 0, height: 0, rotation: 0 }
                    readonly property var picture: slice.image ?? { x: 0, y: 0, width: 0, height: 0 }

                    x: 235
                    y: 235
                    rotation: label.rotation

                    // A box of one unit at the label's place, which the text overflows as its anchor says.
                    Text {
                        x: content.label.x
                        y: content.label.y
                        width: content.label.width
                        height: content.label.height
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
                        x: content.picture.x
                        y: content.picture.y
                        width: content.picture.width
                        height: content.picture.height
                        visible: root.look.showIcon
                        name: content.slice.icon ?? ""
                        rotation: 90
                    }
                }
            }

            // The slices' edge, and a pin on the rim at every border.
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.color: Theme.gold
                border.width: 4
            }
            Repeater {
                model: root.wheel.slices.length

                Item {
                    id: pin

                    required property int index
                    readonly property var box: root.wheel.slices[index]?.pin ?? { x: 0, y: 0, width: 0, height: 0, rotation: 0 }

                    x: 235
                    y: 235
                    rotation: box.rotation
                    Art {
                        x: pin.box.x
                        y: pin.box.y
                        width: pin.box.width
                        height: pin.box.height
                        name: "wheel-pin"
                    }
                }
            }
        }

        // Drags turn the wheel; a strong one spins it.
        MouseArea {
            objectName: "spinWheelDisc"
            x: root.centre.x - width / 2
            y: root.centre.y - height / 2
            width: 350 * root.size
            height: width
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
            width: 96 * root.size
            height: width
            radius: width / 2
            enabled: root.wheel.startButtonEnabled && !root.wheel.spinning && !root.wheel.exiting
            text: Tr.t("Çevir", "Spin")
            onClicked: root.wheel.OnSpinButtonClick()

            background: Rectangle {
                radius: width / 2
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
            y: root.centre.y - 270 * root.discScale - 24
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
