// One bar: its label with the share, the track and its fill in the bar's colour and style, and the lines
// that explain it.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit

Column {
    id: root

    // The bar as the panel gives it: header, headerShown, centred, background, explanations, explained, value,
    // fill, color, style, spacing.
    property var bar: ({})
    property bool filling: false

    readonly property int style: bar.style ?? 0
    readonly property color tint: bar.color ?? Theme.coral
    readonly property var looks: [
        { from: root.tint, to: Qt.lighter(root.tint, 1.25), glyph: "" },
        { from: root.tint, to: Qt.lighter(root.tint, 1.25), glyph: "" },
        { from: "#E8553D", to: "#F5C25D", glyph: "bar-fire" },
        { from: "#5BA7E0", to: "#DDF6FF", glyph: "bar-ice" },
        { from: "#2F8F5B", to: "#A8E07B", glyph: "bar-leaf" }
    ]
    readonly property var look: looks[style] ?? looks[0]

    spacing: bar.spacing ?? 10

    Body {
        visible: root.bar.headerShown ?? false
        width: root.width
        text: root.bar.header ?? ""
        horizontalAlignment: root.bar.centred ? Text.AlignHCenter : Text.AlignLeft
        font.family: Theme.titleFont
        font.pixelSize: Theme.textSize + 5
        color: Theme.text
    }

    Item {
        objectName: "barTrack"
        visible: root.bar.background ?? false
        width: root.width
        height: root.style >= 2 ? 22 : 16

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.raised
            border.color: Theme.line
        }
        Rectangle {
            id: fill

            objectName: "barFill"
            height: parent.height
            width: root.filling ? parent.width * (root.bar.value ?? 0) * (root.bar.fill ?? 0) : 0
            radius: height / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: root.look.from }
                GradientStop { position: 1; color: root.look.to }
            }
        }
        // The styled bars carry their sign at the head of the fill.
        Art {
            visible: root.look.glyph !== "" && fill.width > height
            name: root.look.glyph
            width: 30
            height: 30
            x: fill.width - width / 2 - 4
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Repeater {
        model: root.bar.explained ? root.bar.explanations : []

        Caption {
            required property string modelData

            width: root.width
            text: modelData
            font.pixelSize: Theme.smallSize
            color: Theme.muted
            wrapMode: Text.Wrap
        }
    }
}
