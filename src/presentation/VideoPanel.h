// The full-screen chat video: it fades in over the paused chat, plays its clip once and fades out. The player
// itself is the view's; it reports here when the clip is ready, playing, ended or broken.
#pragma once

#include "model/FocusPanelData.h"
#include "platform/Routine.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class ChatStage;
class FrameLoop;

class VideoPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QUrl source READ source NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool playing READ playing NOTIFY changed)
    Q_PROPERTY(double opacity READ opacity NOTIFY opacityChanged)

public:
    static constexpr double kFade = 0.5;
    // A clip not ready within this many real seconds is given up, so that the chat never waits for ever.
    static constexpr double kPrepareLimit = 8;

    VideoPanel(ChatStage& stage, FrameLoop& loop, VideoPanelData videos,
               std::function<QUrl(const QString&)> media);

    // The chat engine's end of a chat that names a video: false when there is no such video.
    bool StartVideo(const QString& name);

    // The view's player reports.
    Q_INVOKABLE void reportPrepared();
    Q_INVOKABLE void reportEnded();
    Q_INVOKABLE void reportFailed(const QString& error);

    QUrl source() const { return m_source; }
    bool shown() const { return m_shown; }
    bool playing() const { return m_playing; }
    double opacity() const { return m_opacity; }
    bool running() const { return m_routine.running(); }

signals:
    void changed();
    void opacityChanged();

private:
    enum class State { idle, preparing, prepared, playing, ended };
    Routine play(QUrl clip);
    Routine fade(double to);

    ChatStage& m_stage;
    FrameLoop& m_loop;
    VideoPanelData m_videos;
    std::function<QUrl(const QString&)> m_media;
    QUrl m_source;
    bool m_shown = false;
    bool m_playing = false;
    double m_opacity = 0;
    State m_state = State::idle;
    RoutineSlot m_routine;
};

} // namespace lurova
