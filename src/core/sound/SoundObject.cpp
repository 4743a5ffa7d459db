/*
 * Plays one clip and follows its progress by the frame loop's clock rather than by asking the
 * player. One routine waits for the computed end and then loops or removes the sound; a second one
 * fades it out. Both finish in remove, which runs its work once and announces the end.
 */
#include "core/sound/SoundObject.h"

#include "platform/FrameLoop.h"

namespace lurova {
namespace {

constexpr double kFadeSeconds = 1.5;

} // namespace

SoundObject::SoundObject(FrameLoop& loop) : m_loop(loop) {}

SoundObject::~SoundObject() = default;

void SoundObject::Init(Sohbet::SohbetSoundData soundData, std::unique_ptr<AudioPlayer> clip)
{
    m_soundData = std::move(soundData);
    m_clip = std::move(clip);
    PlaySound();
}

void SoundObject::PlaySound()
{
    m_volume = m_soundData.volume;
    m_playedBefore = 0;
    m_playingSince = m_loop.time();
    if (m_clip) {
        m_clip->stop();
        m_clip->setVolume(m_volume);
        m_clip->setPitch(m_soundData.pitch);
        m_clip->play();
    }
    m_playing.start(untilTheEnd());
    emit playingChanged();
}

double SoundObject::position() const
{
    // Loop time times pitch: 3 s at pitch 2 adds 6 s of clip. Stretches before a pause are in
    // m_playedBefore.
    const double played = m_playing.running() ? (m_loop.time() - m_playingSince) * m_soundData.pitch : 0;
    return m_playedBefore + played;
}

// The clip's length is in seconds at its own pitch; played faster, it ends sooner.
Routine SoundObject::untilTheEnd()
{
    // The length may not be known yet when playing starts.
    co_await m_loop.until([this] { return !m_clip || m_clip->length().has_value(); });
    const double length = m_clip ? *m_clip->length() : 0;
    const double pitch = m_soundData.pitch > 0 ? m_soundData.pitch : 1;
    // With 10 s of clip, 4 s played and pitch 2, the wait is 3 s.
    co_await m_loop.seconds(std::max(0.0, length - position()) / pitch);
    // A clip of no length does not loop, as it would restart without end.
    if (m_soundData.loop && length > 0)
        PlaySound();
    else
        remove();
}

void SoundObject::PauseSound()
{
    if (!m_playing.running())
        return;
    // Read before the routine stops, since position counts the current stretch only while it runs.
    m_playedBefore = position();
    m_playing.stop();
    if (m_clip)
        m_clip->pause();
    emit playingChanged();
}

void SoundObject::ContiueSound()
{
    if (m_playing.running() || m_removed)
        return;
    m_playingSince = m_loop.time();
    if (m_clip)
        m_clip->play();
    // A new routine works out what remains from the saved position, so the pause does not count.
    m_playing.start(untilTheEnd());
    emit playingChanged();
}

void SoundObject::StopSound()
{
    if (!m_removed && !m_fading.running())
        m_fading.start(fadeOut());
}

Routine SoundObject::fadeOut()
{
    double left = kFadeSeconds;
    // The step is fixed at the start: volume 0.6 with frames of 0.02 s loses 0.008 a frame, which
    // takes 75 frames or 1.5 s.
    const double step = m_volume * m_loop.deltaTime() / kFadeSeconds;
    while (left > 0) {
        co_await m_loop.endOfFrame();
        left -= m_loop.deltaTime();
        m_volume = std::max(0.0, m_volume - step);
        if (m_clip)
            m_clip->setVolume(m_volume);
    }
    remove();
}

std::unique_ptr<AudioPlayer> SoundObject::takeClip()
{
    // Until the sound is removed the clip stays here, since the routines still use it.
    return m_removed ? std::move(m_clip) : nullptr;
}

void SoundObject::remove()
{
    if (m_removed)
        return;
    // Set before the signals, so that a listener can already take the clip and a second remove
    // does nothing.
    m_removed = true;
    if (m_clip)
        m_clip->stop();
    m_playing.stop();
    m_fading.stop();
    emit playingChanged();
    emit finished();
}

} // namespace lurova
