// Sound output. A device without a sound card is simply silent.
#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace lurova {

// One longer sound (MP3), silenced when it is destroyed.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    // From the start, or from where it was paused.
    virtual void play() = 0;
    virtual void pause() = 0;
    // Stops and rewinds.
    virtual void stop() = 0;
    virtual void setVolume(double volume) = 0;
    virtual void setPitch(double pitch) = 0;
    virtual void setLooping(bool looping) = 0;
    // Seconds at pitch 1. Unknown until the file has been opened; 0 when it cannot be played.
    virtual std::optional<double> length() const = 0;
    // Why the file cannot be played, once that is known; empty otherwise.
    virtual QString error() const = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    virtual std::unique_ptr<AudioPlayer> open(const QString& path) = 0;
    // Plays a short shipped sound (content/media/**/<name>.wav) at once, over whatever is playing.
    virtual void playEffect(const QString& name, double volume = 1, double pitch = 1) = 0;
};

} // namespace lurova
