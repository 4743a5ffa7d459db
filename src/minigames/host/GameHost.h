// The place of one mini-game under the chat. The chat opens it when its mode enters the game's set; the game
// hands play events back so that the persona comments on them, and ends with the report: the last and the
// best score, the reward of a newly reached level paid through both currency bars, and the mode handed back.
// When the mode leaves the set the game goes without a report. Once it is leaving or over, nothing of it
// acts.
#pragma once

#include "chat/Activity.h"
#include "model/LevelData.h"
#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace lurova {
class FrameLoop;
}

namespace lurova::minigames {

// What a game asks of the chat that hosts it.
struct ChatLink {
    std::function<QString(const QString& name)> variable;
    // The saved write; `saveOnDevice` the device-only one.
    std::function<void(const QString& name, const QString& value)> save;
    std::function<void(const QString& name, const QString& value)> saveOnDevice;
    // Writes the mode and lets the chat go on without an answer.
    std::function<void(const QString& mode)> ClickVirtualButton;
    // The same in two steps: the game writes the mode itself, then the chat goes on.
    std::function<void(const QString& mode)> handEvent;
    // Through the gold bar, then the diamond bar; neither pays while the mode is an inbox coin mode.
    std::function<void(int gold, int diamonds)> grant;
};

// The last row in table order whose score the value reaches; -1 for none.
int levelIndex(const std::vector<LevelData>& table, qint64 value);

struct EndReport {
    int oldBest = 0;
    int oldLevel = -1;
    int score = 0;
    int newLevel = -1;
    QString mode;
};

// Writes the scores under "<keyword> son skor" and "<keyword> en yuksek skor", pays a newly reached level and
// hands its mode back (the end mode when it has none, or when no new level is reached).
EndReport reportEnd(const ChatLink& chat, const QString& keyword, const std::vector<LevelData>& levels,
                    const QString& endMode, int score);

class GameHost : public QObject, public Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY stateChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY stateChanged)
    Q_PROPERTY(bool leaving READ leaving NOTIFY stateChanged)

public:
    struct Rules {
        // The word of its score variables: "tivratris", "tivrambers", "tivraflow", "tivradots".
        QString keyword;
        std::function<bool(const QString& mode)> inSet;
        std::function<const std::vector<LevelData>&()> levels;
        std::function<QString()> endMode;
        // From the first frame outside the set to the removal.
        double removalDelay = 0;
        // From the end to the report, and from the report to the removal.
        double reportDelay = 0;
        double removalAfterReport = 0;
    };

    GameHost(FrameLoop& loop, ChatLink chat, Rules rules, QObject* parent = nullptr);
    ~GameHost() override;

    bool claims(const QString& mod) const override { return m_rules.inSet(mod); }
    void open(const OnlineSohbetData& chat) override;
    bool holdsLaunchGuard() const override { return m_open; }

    const ChatLink& chat() const { return m_chat; }
    const Rules& rules() const { return m_rules; }
    bool isOpen() const { return m_open; }
    // Open, neither ended nor leaving: the only state in which the game takes input, ticks and sends events.
    bool playing() const { return m_open && !m_ending && !m_leaving; }
    bool leaving() const { return m_leaving; }
    bool ending() const { return m_ending; }
    bool reported() const { return m_reported; }
    const EndReport& lastReport() const { return m_report; }

    // A play event, in either form; dropped unless the game is playing. `evenAfterEnd` lets the event of the
    // move that ended the game through.
    void handBack(const QString& mode, bool evenAfterEnd = false);
    void handEvent(const QString& mode);
    // Begins the end: once per game. The report follows after the game's delay, even when the mode leaves the
    // set meanwhile.
    void end(int score);

signals:
    void stateChanged();
    // A new game is to be built, and the built one is to be dropped.
    void started();
    void removed();
    // The end has begun: the game shows its end; the report follows.
    void ending();

private:
    void watchMode();
    Routine reportLater(int score);
    Routine removeLater(double delay);
    void remove();

    FrameLoop& m_loop;
    ChatLink m_chat;
    Rules m_rules;
    QMetaObject::Connection m_frames;
    bool m_open = false;
    bool m_ending = false;
    bool m_reported = false;
    bool m_leaving = false;
    EndReport m_report;

    RoutineSlot m_end;
    RoutineSlot m_removal;
};

} // namespace lurova::minigames
