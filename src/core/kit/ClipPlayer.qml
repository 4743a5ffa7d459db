// The player inside a Clip.
//
// The player and its picture are siblings, the player first. An item's children go in the order they were
// made, so the player stops its decoding threads and lets go of the picture's sink before the picture is
// torn down. Held the other way round, as the picture's own child, the player went on decoding into a sink
// that was already freed whenever a clip was dropped while it played.
import QtQuick
import QtMultimedia

Item {
    id: root

    required property Clip owner
    readonly property bool wanted: !owner.paused && player.mediaStatus !== MediaPlayer.NoMedia

    onWantedChanged: wanted ? player.play() : player.pause()

    MediaPlayer {
        id: player

        source: root.owner.source
        videoOutput: output
        onSourceChanged: if (root.wanted) play()
        onDurationChanged: milliseconds => root.owner.duration = milliseconds / 1000
        onPositionChanged: milliseconds => root.owner.ready = root.owner.ready || milliseconds > 0
        onErrorOccurred: root.owner.failed()
        onMediaStatusChanged: {
            if (mediaStatus !== MediaPlayer.EndOfMedia)
                return
            if (root.owner.loop)
                play()
            else
                root.owner.finished()
        }
    }

    VideoOutput {
        id: output

        anchors.fill: parent
        fillMode: root.owner.crop ? VideoOutput.PreserveAspectCrop : VideoOutput.PreserveAspectFit
        opacity: root.owner.ready ? 1 : 0

        Behavior on opacity { Ease {} }
    }
}
