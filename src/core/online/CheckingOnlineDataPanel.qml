// Shown while online data is awaited: a short clip, whose picture appears only once the player has one.
// Until then, and where the clip cannot play, the spinner turns.
import QtQuick
import Lurova.Kit

Item {
    id: root

    // The clip is the scene's choice.
    property string clipName

    objectName: "checkingOnlineDataPanel"

    Clip {
        id: video

        anchors.fill: parent
        name: root.clipName
        visible: root.visible
    }
    Spinner {
        anchors.centerIn: parent
        visible: !video.ready
    }
}
