/*
 * Runs a clip from fade-in to fade-out as one routine that waits on m_state. StartVideo() checks
 * the name and the clip and starts play(); the view's reports only move m_state, and play()
 * decides what follows from it. A failure counts as an end, so both leave by the same fade-out.
 */
#include "presentation/VideoPanel.h"

#include "platform/FrameLoop.h"
#include "presentation/ChatStage.h"

#include <QDebug>

namespace lurova {

VideoPanel::VideoPanel(ChatStage& stage, FrameLoop& loop, VideoPanelData videos,
                       std::function<QUrl(const QString&)> media)
    : m_stage(stage), m_loop(loop), m_videos(std::move(videos)), m_media(std::move(media))
{}

bool VideoPanel::StartVideo(const QString& name)
{
    const VideoPanelData::VideoData* entry = m_videos.GetVideoData(name);
    if (!entry)
        return false;
    const QUrl clip = m_media ? m_media(entry->videoClip) : QUrl();
    if (clip.isEmpty()) {
        qWarning().noquote() << "The video" << name << "names a clip that does not ship";
        return false;
    }
    m_routine.start(play(clip));
    return true;
}

void VideoPanel::reportPrepared()
{
    // Counts only while the clip is awaited, so a repeated report cannot turn a playing or ended
    // clip back to prepared.
    if (m_state == State::preparing)
        m_state = State::prepared;
}

void VideoPanel::reportEnded()
{
    // An end reported before the clip was ready also stops the wait in play(), which then goes
    // straight to the fade-out.
    if (m_state != State::idle)
        m_state = State::ended;
}

void VideoPanel::reportFailed(const QString& error)
{
    qWarning().noquote() << "The chat video could not play:" << error;
    reportEnded();
}

Routine VideoPanel::fade(double to)
{
    const double from = m_opacity;
    co_await m_loop.over(kFade, [this, from, to](double progress) {
        m_opacity = from + (to - from) * progress;
        emit opacityChanged();
    });
}

Routine VideoPanel::play(QUrl clip)
{
    m_opacity = 0;
    emit opacityChanged();
    m_stage.setOtomatikOdak(true);
    m_state = State::preparing;
    m_source = clip;
    m_shown = false;
    m_playing = false;
    emit changed();
    co_await fade(1);
    co_await m_loop.until([this] { return m_state != State::preparing; }, kPrepareLimit);
    if (m_state == State::prepared) {
        m_shown = true;
        m_playing = true;
        m_state = State::playing;
        emit changed();
        co_await m_loop.until([this] { return m_state != State::playing; });
    } else if (m_state == State::preparing) {
        qWarning().noquote() << "The chat video was not ready in time and is skipped";
    }
    m_playing = false;
    emit changed();
    co_await fade(0);
    m_shown = false;
    // The source is kept until the fade-out is over; cleared earlier, the clip would vanish while
    // the panel is still visible.
    m_source.clear();
    m_state = State::idle;
    emit changed();
    m_stage.setOtomatikOdak(false);
}

} // namespace lurova
