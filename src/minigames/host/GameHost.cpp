/*
 * Carries one mini-game under the chat from open() to remove(). While it is open, each tick of the
 * frame loop calls watchMode(), which begins the leaving once the mode is outside the set. end()
 * takes the other way: reportLater() waits, lets reportEnd() save, pay and hand the mode back,
 * then removes the game or starts a delayed removal. The state flags change before the signals go
 * out, so a slot that calls back in meets the new state.
 */
#include "minigames/host/GameHost.h"

#include "platform/FrameLoop.h"

#include <QDebug>

namespace lurova::minigames {

// There is no early exit, so the result is a rank only when the table rises by score: with scores
// 0, 100 and 300 a value of 150 gives 1.
int levelIndex(const std::vector<LevelData>& table, qint64 value)
{
    int index = -1;
    for (int i = 0; i < static_cast<int>(table.size()); ++i)
        if (table[i].score <= value)
            index = i;
    return index;
}

EndReport reportEnd(const ChatLink& chat, const QString& keyword, const std::vector<LevelData>& levels,
                    const QString& endMode, int score)
{
    const QString lastName = keyword + " son skor";
    const QString bestName = keyword + " en yuksek skor";
    EndReport report;
    bool number = false;
    // Read before the writes below, since the old level must come from the best score as it stood
    // before this game. A value that is no number counts as 0.
    report.oldBest = chat.variable(bestName).toInt(&number);
    if (!number)
        report.oldBest = 0;
    report.oldLevel = levelIndex(levels, report.oldBest);
    report.score = score;
    chat.save(lastName, QString::number(score));
    if (score > report.oldBest)
        chat.save(bestName, QString::number(score));
    report.newLevel = levelIndex(levels, score);
    report.mode = endMode;
    if (report.newLevel > report.oldLevel) {
        // The index is valid here: newLevel is above oldLevel, which is at least -1. Several
        // levels gained at once pay this one row.
        const LevelData& row = levels[report.newLevel];
        chat.grant(row.gold, row.diamond);
        if (!row.mod.isEmpty())
            report.mode = row.mod;
    }
    chat.ClickVirtualButton(report.mode);
    qInfo().noquote() << keyword << "old level" << report.oldLevel;
    qInfo().noquote() << keyword << "old best" << report.oldBest;
    qInfo().noquote() << keyword << "new level" << report.newLevel;
    qInfo().noquote() << keyword << "score" << report.score;
    return report;
}

GameHost::GameHost(FrameLoop& loop, ChatLink chat, Rules rules, QObject* parent)
    : QObject(parent), m_loop(loop), m_chat(std::move(chat)), m_rules(std::move(rules))
{}

GameHost::~GameHost()
{
    disconnect(m_frames);
}

void GameHost::open(const OnlineSohbetData&)
{
    if (m_open)
        return;
    m_open = true;
    m_ending = false;
    m_reported = false;
    m_leaving = false;
    m_report = {};
    m_frames = connect(&m_loop, &FrameLoop::ticked, this, [this] { watchMode(); });
    emit started();
    emit stateChanged();
}

void GameHost::watchMode()
{
    // An end that has begun reports first; its own removal follows.
    if (!m_open || m_leaving || (m_ending && !m_reported))
        return;
    if (m_rules.inSet(m_chat.variable(QStringLiteral("mod"))))
        return;
    m_leaving = true;
    emit stateChanged();
    if (m_rules.removalDelay <= 0)
        remove();
    else if (!m_removal.running())
        m_removal.start(removeLater(m_rules.removalDelay));
}

void GameHost::handBack(const QString& mode, bool evenAfterEnd)
{
    if (!m_open || m_leaving || (m_ending && !evenAfterEnd))
        return;
    m_chat.ClickVirtualButton(mode);
}

void GameHost::handEvent(const QString& mode)
{
    if (playing())
        m_chat.handEvent(mode);
}

void GameHost::end(int score)
{
    if (!m_open || m_ending || m_leaving)
        return;
    m_ending = true;
    emit ending();
    emit stateChanged();
    m_end.start(reportLater(score));
}

Routine GameHost::reportLater(int score)
{
    if (m_rules.reportDelay > 0)
        co_await m_loop.seconds(m_rules.reportDelay);
    m_report = reportEnd(m_chat, m_rules.keyword, m_rules.levels(), m_rules.endMode(), score);
    m_reported = true;
    if (m_rules.removalAfterReport <= 0) {
        remove();
        co_return;
    }
    // While this removal runs, watchMode() starts no second one when the mode leaves the set; with
    // no removalDelay, though, it removes the game at once.
    if (!m_removal.running())
        m_removal.start(removeLater(m_rules.removalAfterReport));
}

Routine GameHost::removeLater(double delay)
{
    co_await m_loop.seconds(delay);
    remove();
}

void GameHost::remove()
{
    if (!m_open)
        return;
    disconnect(m_frames);
    m_open = false;
    m_leaving = false;
    emit removed();
    emit stateChanged();
    // Last: this may be running inside one of them.
    m_removal.stop();
    m_end.stop();
}

} // namespace lurova::minigames
