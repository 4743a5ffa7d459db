// The full-screen chat video over the paused chat.
import QtQuick
import Lurova.Kit
import Lurova.Presentation

Item {
    id: root

    required property VideoPanel panel

    objectName: "videoPanel"
    anchors.fill: parent
    visible: String(panel.source) !== ""
    opacity: panel.opacity

    Rectangle {
        anchors.fill: parent
        color: Theme.night
    }

    Clip {
        id: clip

        objectName: "chatVideo"
        anchors.fill: parent
        source: root.panel.source
        loop: false
        crop: false
        paused: !root.panel.playing && clip.ready
        onReadyChanged: if (ready) root.panel.reportPrepared()
        onFinished: root.panel.reportEnded()
        onFailed: root.panel.reportFailed("the clip cannot be played")
    }

    // Nothing under the video takes a tap while it plays.
    MouseArea { anchors.fill: parent }
}
