// One chat sound while it plays: volume, pitch, looping, pause and continue, and a fade-out at the end.
#pragma once

#include "model/Sohbet.h"
#include "platform/Audio.h"
#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class FrameLoop;

class SoundObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY playingChanged)
    Q_PROPERTY(bool showPauseButton READ showPauseButton CONSTANT)

public:
    explicit SoundObject(FrameLoop& loop);
    ~SoundObject() override;

    // Takes the clip and starts playing it.
    void Init(Sohbet::SohbetSoundData soundData, std::unique_ptr<AudioPlayer> clip);

    bool IsPlaying() const { return m_playing.running(); }
    Q_INVOKABLE void PauseSound();
    Q_INVOKABLE void ContiueSound();
    // Fades out over 1.5 s, then goes.
    Q_INVOKABLE void StopSound();

    // The clip of a sound that has ended, rewound, for the next play; null while it plays or when taken.
    std::unique_ptr<AudioPlayer> takeClip();

    const Sohbet::SohbetSoundData& soundData() const { return m_soundData; }
    bool showPauseButton() const { return m_soundData.showPauseButton; }
    bool removed() const { return m_removed; }
    double volume() const { return m_volume; }

signals:
    void playingChanged();
    // It has ended; its manager deletes it on the next frame.
    void finished();

private:
    void PlaySound();
    Routine untilTheEnd();
    Routine fadeOut();
    double position() const;
    void remove();

    FrameLoop& m_loop;
    Sohbet::SohbetSoundData m_soundData;
    std::unique_ptr<AudioPlayer> m_clip;
    double m_volume = 1;
    // Seconds of the clip already played, and when the current stretch of playing began.
    double m_playedBefore = 0;
    double m_playingSince = 0;
    bool m_removed = false;
    RoutineSlot m_fading;
    RoutineSlot m_playing;
};

} // namespace lurova
