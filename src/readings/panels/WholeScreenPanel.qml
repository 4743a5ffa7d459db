// The frame of a panel that takes the whole screen: the night sky, a heading, and a shield so that the chat
// under it takes no input. Back does nothing: the panel ends by being played.
import QtQuick
import Lurova.Kit

Item {
    id: root

    default property alias content: body.data
    property string title
    property string subtitle

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    NightSky {}
    InputShield {}
    BackHandler {}

    Column {
        x: Theme.margin + 4
        y: Theme.topBarHeight + 6
        width: root.width - 2 * x
        spacing: 4

        Title {
            width: parent.width
            visible: text !== ""
            text: root.title
            font.pixelSize: Theme.displaySize
        }
        RichBody {
            width: parent.width
            visible: tagged !== ""
            tagged: root.subtitle
            color: Theme.muted
        }
    }
    Item {
        id: body
        anchors.fill: parent
    }
}
