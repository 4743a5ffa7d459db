// The player inside a Clip.
import QtQuick
import QtMultimedia

VideoOutput {
    id: root

    required property Clip owner
    readonly property bool wanted: !owner.paused && player.mediaStatus !== MediaPlayer.NoMedia

    fillMode: owner.crop ? VideoOutput.PreserveAspectCrop : VideoOutput.PreserveAspectFit
    opacity: owner.ready ? 1 : 0
    onWantedChanged: wanted ? player.play() : player.pause()

    Behavior on opacity { Ease {} }

    MediaPlayer {
        id: player

        source: root.owner.source
        videoOutput: root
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
}
