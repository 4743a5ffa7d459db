// A whole screen under the night sky, with a heading and a back button; its children fill the rest.
import QtQuick

Item {
    id: root

    default property alias content: body.data
    property string title
    property string subtitle
    property bool closable: true

    signal closed

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    NightSky {}
    InputShield {}
    BackHandler { onActivated: if (root.closable) root.closed() }

    IconButton {
        objectName: root.objectName + "Close"
        x: Theme.margin
        y: 24
        visible: root.closable
        iconName: "arrow_back"
        text: Tr.t("Geri", "Back")
        onClicked: root.closed()
    }
    Column {
        id: heading

        x: Theme.margin + 4
        y: Theme.topBarHeight + 6
        width: root.width - 2 * x
        spacing: 2

        Title {
            width: parent.width
            visible: text !== ""
            text: root.title
            font.pixelSize: Theme.displaySize
        }
        Caption {
            width: parent.width
            visible: text !== ""
            text: root.subtitle
            font.pixelSize: Theme.textSize - 1
        }
    }
    Item {
        id: body

        anchors { fill: parent; margins: Theme.margin; topMargin: heading.y + heading.height + Theme.margin }
    }
}
