// A shipped video clip, by name, without sound. It plays while it is visible, and loads Qt Multimedia only then.
import QtQuick
import Lurova.Kit

Item {
    id: root

    property string name
    property url source: Media.url(name)
    property bool loop: true
    property bool paused: false
    property bool crop: true
    // Set by the player: whether a picture is up, and the length in seconds.
    property bool ready: false
    property real duration: 0

    signal finished
    signal failed

    Loader {
        anchors.fill: parent
        active: root.visible && String(root.source) !== ""
        asynchronous: true
        Component.onCompleted: setSource("ClipPlayer.qml", { owner: root })
        onActiveChanged: root.ready = false
        onStatusChanged: if (status === Loader.Error) root.failed()
    }
}
