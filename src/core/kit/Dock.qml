// The tray that rises under the chat for a panel or a game. Its one child is built only while it is up.
import QtQuick

Item {
    id: root

    default property alias content: loader.sourceComponent
    property bool shown: false
    // How far it has risen, 0 to 1.
    property real risen: shown ? 1 : 0

    y: Theme.canvasHeight - height * risen
    width: Theme.canvasWidth
    height: 550
    visible: shown || risen > 0

    Behavior on risen { Ease { duration: 350 } }

    Rectangle {
        anchors { fill: parent; bottomMargin: -radius }
        radius: 34
        color: Theme.night
        border.color: Theme.faded(Theme.text, 0.1)
    }
    InputShield {}
    Loader {
        id: loader

        anchors.fill: parent
        active: root.shown || root.risen > 0
        focus: root.shown
    }
}
