// The three buttons under the chat: each switches the chat to a mode, runs a special function, or, as the
// default first button, opens the inbox and shows how far its waiting readings have come.
#pragma once

#include "model/OnlineSohbetData.h"
#include "platform/Routine.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace lurova {

class ChatStage;
class FrameLoop;
class PhotoManager;

class InChatModButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(QStringList labels READ labels NOTIFY changed)
    Q_PROPERTY(QList<QUrl> icons READ icons NOTIFY changed)
    Q_PROPERTY(QList<bool> visibleButtons READ visibleButtons NOTIFY changed)
    Q_PROPERTY(QList<bool> reversed READ reversed NOTIFY changed)
    Q_PROPERTY(QStringList glowColours READ glowColours NOTIFY changed)
    Q_PROPERTY(QList<double> glowOpacities READ glowOpacities NOTIFY glowChanged)
    Q_PROPERTY(QString percentage READ percentage NOTIFY progressChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    static constexpr double kClickLock = 1;
    static constexpr double kGlowIn = 0.1;
    static constexpr double kGlowOut = 0.35;

    // What the buttons need besides the stage: whether the main content is in, the inbox's mean progress,
    // and opening the inbox.
    struct Links {
        std::function<bool()> mainContentDownloaded;
        std::function<double()> inboxProgress;
        std::function<void()> openInbox;
        // The opacity of the chat screen's strip of waiting readings, which shows beside the inbox button.
        std::function<void(double)> inboxStripAlpha;
    };

    InChatModButton(ChatStage& stage, FrameLoop& loop, PhotoManager& photos, Links links);

    void UpdateUI(const SharedChat& sohbet);
    // Once a frame while the chat shows.
    void update();

    Q_INVOKABLE void ButtonClick() { click(0); }
    Q_INVOKABLE void Button2Click() { click(1); }
    Q_INVOKABLE void Button3Click() { click(2); }

    bool shown() const { return m_shown; }
    bool active() const { return m_isButtonsActive; }
    QStringList labels() const;
    QList<QUrl> icons() const { return {m_icons.begin(), m_icons.end()}; }
    QList<bool> visibleButtons() const { return QList<bool>(m_visible.begin(), m_visible.end()); }
    QList<bool> reversed() const { return QList<bool>(m_reversed.begin(), m_reversed.end()); }
    QStringList glowColours() const { return {m_glowColours.begin(), m_glowColours.end()}; }
    QList<double> glowOpacities() const
    {
        return QList<double>(m_glowOpacities.begin(), m_glowOpacities.end());
    }
    QString percentage() const { return m_percentage; }
    double progress() const { return m_progress; }
    bool defualtMod() const { return m_defualtMod; }
    const QString& mode(int button) const { return m_modes[size_t(button)]; }

    // The inbox's progress as the first button writes it.
    static QString percentageOf(double progress);

signals:
    void changed();
    // The first button grows in from half its size ("appear") or gives a short punch of its scale ("punch").
    void firstButtonAnimated(const QString& kind);
    void glowChanged();
    void progressChanged();

private:
    void click(int button);
    void glow(int button, Sohbet::GlowEffectColor colour, double duration);
    Routine glowRoutine(int button, double duration);

    ChatStage& m_stage;
    FrameLoop& m_loop;
    PhotoManager& m_photos;
    Links m_links;
    bool m_shown = false;
    bool m_wasShown = false;
    bool m_isButtonsActive = false;
    bool m_firstUpdateUI = false;
    bool m_goToInbox = false;
    bool m_defualtMod = true;
    double m_timer = 0;
    SharedChat m_sohbet;
    std::array<QString, 3> m_labels;
    std::array<QString, 3> m_modes;
    std::array<QUrl, 3> m_icons;
    std::array<bool, 3> m_visible{true, false, false};
    std::array<bool, 3> m_reversed{};
    std::array<QString, 3> m_glowColours;
    std::array<double, 3> m_glowOpacities{};
    QString m_percentage;
    double m_progress = 1;
    std::array<RoutineSlot, 3> m_glows;
};

} // namespace lurova
