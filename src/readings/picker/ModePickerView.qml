// The mode picker under the chat: a picture wheel with its marker and highlight and the button that confirms,
// or an endless slider of picture cards to tap.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Lurova.Kit
import Lurova.Readings

Item {
    id: root

    required property WheelModSelector picker

    // The room the chat's answers take at the panel's foot: the wheel and its pointer stand above them,
    // drawn smaller when they must, and settle as the answers come and go.
    property real footRoom: 0
    readonly property real room: height - footRoom - Theme.gap
    // The wheel's drawing reaches from its marker's top edge at 28 to the pointer's foot at 372.
    property real wheelScale: Math.max(0.5, Math.min(1, room / 372))
    Behavior on wheelScale { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
    readonly property point centre: Qt.point(185, 190)
    readonly property real sweep: 360 / Math.max(1, picker.optionCount)

    // A slice of the wheel from its top edge, clockwise.
    component Wedge: Shape {
        id: wedge

        property real radius
        property real sweep
        property color fill

        width: 2 * radius
        height: 2 * radius
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            fillColor: wedge.fill
            strokeColor: Theme.goldLight
            strokeWidth: 3
            startX: wedge.radius; startY: wedge.radius
            PathAngleArc {
                centerX: wedge.radius; centerY: wedge.radius
                radiusX: wedge.radius; radiusY: wedge.radius
                startAngle: -90
                sweepAngle: wedge.sweep
            }
            PathLine { x: wedge.radius; y: wedge.radius }
        }
    }

    objectName: "modePickerPanel"
    width: Theme.canvasWidth
    height: picker.panelHeight
    visible: picker.shown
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

    // The picture wheel
    Item {
        anchors.fill: parent
        scale: root.wheelScale
        transformOrigin: Item.Top
        visible: root.picker.wheelShown
        opacity: root.picker.exiting ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 600 } }

        Item {
            id: disc

            x: root.centre.x - 150
            y: root.centre.y - 150
            width: 300
            height: 300
            rotation: -root.picker.wheelAngle

            Art {
                anchors.fill: parent
                name: root.picker.wheelPhoto
            }
            Wedge {
                objectName: "pickerHighlight"
                radius: 143
                x: 7
                y: 7
                sweep: root.sweep
                fill: Theme.faded(Theme.goldLight, 0.18)
                rotation: root.picker.highlightAngle
                transformOrigin: Item.Center
            }
        }
        Wedge {
            objectName: "pickerMarker"
            radius: 162
            x: root.centre.x - radius
            y: root.centre.y - radius
            sweep: root.sweep
            fill: "transparent"
            opacity: 0.9
            rotation: -root.picker.markerAngle
        }
        // The pointer at the foot of the wheel.
        Text {
            x: root.centre.x - width / 2
            y: root.centre.y + 150
            text: "▲"
            color: Theme.gold
            font.pixelSize: 22
            Accessible.ignored: true
        }

        MouseArea {
            x: root.centre.x - 150
            y: root.centre.y - 150
            width: 300
            height: 300
            preventStealing: true
            onPressed: mouse => root.picker.OnBeginDrag(mouse.x + x, mouse.y + y)
            onPositionChanged: mouse => root.picker.OnDrag(mouse.x + x, mouse.y + y, root.centre.x, root.centre.y)
            onReleased: root.picker.OnEndDrag()
            Accessible.role: Accessible.Dial
            Accessible.name: Tr.t("Seçim çarkı", "Choice wheel")
        }

        // The option under the marker, and the button that takes it.
        // Beside the wheel wherever it stands, but at full size, so that its button stays a full touch.
        Column {
            x: root.centre.x + 175
            y: root.centre.y - 70
            scale: 1 / root.wheelScale
            transformOrigin: Item.TopLeft
            width: root.width - Theme.margin - (root.width / 2 + (x - root.width / 2) * root.wheelScale)
            spacing: Theme.gap

            Overline {
                width: parent.width
                label: Tr.t("Seçimin", "Your choice")
            }
            Title {
                width: parent.width
                text: root.picker.currentTitle
                color: Theme.goldLight
                wrapMode: Text.WordWrap
            }
            OutlineButton {
                objectName: "pickerOk"
                text: Tr.t("Seç", "Choose")
                enabled: !root.picker.exiting
                onClicked: root.picker.OnClickOkButton()
            }
        }
    }

    // The slider of cards
    PathView {
        id: slider

        objectName: "pickerSlider"
        anchors.fill: parent
        anchors.bottomMargin: 170
        visible: root.picker.sliderShown
        model: root.picker.cards.length
        pathItemCount: 3
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        snapMode: PathView.SnapToItem
        path: Path {
            startX: -110; startY: slider.height / 2
            PathLine { x: slider.width + 110; y: slider.height / 2 }
        }

        delegate: Item {
            id: card

            required property int index
            readonly property var option: root.picker.cards[index] ?? {}

            objectName: "pickerCard" + index
            width: 200
            height: 300
            scale: PathView.isCurrentItem ? 1 : 0.86
            opacity: PathView.isCurrentItem ? 1 : 0.7
            Behavior on scale { NumberAnimation { duration: Theme.duration } }

            Card {
                anchors.fill: parent
            }
            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 26
                width: 150
                height: 190
                name: card.option.picture ?? ""
            }
            Title {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 232
                text: card.option.title ?? ""
                color: Theme.goldLight
            }
            TapHandler {
                onTapped: root.picker.chooseCard(card.index)
            }
            Accessible.role: Accessible.Button
            Accessible.name: card.option.title ?? ""
        }
    }
}
