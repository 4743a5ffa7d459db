// The look's colours, sizes and fonts.
pragma Singleton
import QtQuick

QtObject {
    readonly property color abyss: "#05030D"
    readonly property color night: "#0E0A1F"
    readonly property color surface: "#1B1438"
    readonly property color raised: "#2A2052"
    readonly property color violet: "#3B2A78"
    readonly property color line: "#22FFFFFF"
    readonly property color scrim: "#D905030D"
    readonly property color text: "#F4EFFF"
    readonly property color muted: "#A99FCB"
    readonly property color gold: "#E8C170"
    readonly property color goldLight: "#F5DB9B"
    readonly property color goldDark: "#D3A24C"
    readonly property color amethyst: "#9B7BFF"
    readonly property color turquoise: "#4FD1C5"
    readonly property color teal: "#1F5C63"
    readonly property color coral: "#F2877B"

    readonly property string titleFont: "EB Garamond 12"
    readonly property string textFont: "Inter"
    readonly property string iconFont: "Material Icons"

    readonly property int displaySize: 42
    readonly property int titleSize: 30
    readonly property int textSize: 19
    readonly property int smallSize: 16
    readonly property int captionSize: 14

    readonly property int canvasWidth: 500
    readonly property int canvasHeight: 1080
    readonly property int topBarHeight: 90
    readonly property int margin: 20
    readonly property int gap: 12
    readonly property int radius: 20
    readonly property int touch: 48

    readonly property int quick: 120
    readonly property int duration: 250

    // Screen pixels to a canvas unit; the window keeps it current so that art is drawn sharp.
    property real pixelScale: 1

    function faded(tint: color, opacity: real): color {
        return Qt.rgba(tint.r, tint.g, tint.b, opacity)
    }
}
