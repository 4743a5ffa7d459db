// The pause and play button that a persona bubble shows for its sound, while the sound lasts.
import QtQuick
import Lurova.Core
import Lurova.Kit

IconButton {
    id: root

    required property SoundObject sound

    visible: root.sound !== null && root.sound.showPauseButton
    iconName: root.sound && root.sound.playing ? "pause" : "play_arrow"
    iconColor: Theme.gold
    text: root.sound && root.sound.playing ? Tr.t("Sesi duraklat", "Pause the sound") : Tr.t("Sesi çal", "Play the sound")
    onClicked: {
        if (root.sound.playing)
            root.sound.PauseSound()
        else
            root.sound.ContiueSound()
    }
}
