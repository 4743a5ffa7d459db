/*
 * Runs one game of the runner for its chat host: the host's signals begin and end it, and the
 * frame loop drives it in between. Each tick passes the steering state to the rules object, plays
 * its sounds and tells the view to read the world again. The tick on which the run is over saves a
 * new best first and then reports the score to the host. The rules object is made anew at each
 * start and stays after a stop, so readers must cope with none only before the first run.
 */
#include "minigames/runner/RunnerGame.h"

#include "platform/Audio.h"
#include "platform/FrameLoop.h"
#include "platform/StoredSettings.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace lurova::runner {
namespace {

const QString kScoreKey = QStringLiteral("Score");
const QString kHighscoreKey = QStringLiteral("Highscore");
const QString kBestVariable = QStringLiteral("tivraflow en yuksek skor");

} // namespace

RunnerGame::RunnerGame(FrameLoop& loop, Random& random, Audio& audio, StoredSettings& stored,
                       minigames::GameHost& host, QObject* parent)
    : QObject(parent), m_loop(loop), m_random(random), m_audio(audio), m_stored(stored), m_host(host)
{
    connect(&m_host, &minigames::GameHost::started, this, &RunnerGame::start);
    connect(&m_host, &minigames::GameHost::removed, this, &RunnerGame::stop);
}

RunnerGame::~RunnerGame()
{
    disconnect(m_frames);
}

void RunnerGame::start()
{
    m_rules = std::make_unique<RunnerRules>(m_random);
    m_held = m_left = m_right = false;
    // The best of the device or of the chat, whichever is higher: the chat keeps it across devices.
    m_best = std::max(m_stored.text(kHighscoreKey).toDouble() > 0
                          ? static_cast<int>(m_stored.text(kHighscoreKey).toDouble())
                          : 0,
                      m_host.chat().variable(kBestVariable).toInt());
    emit bestChanged();
    emit worldChanged();
    m_frames = connect(&m_loop, &FrameLoop::ticked, this, &RunnerGame::frame);
}

void RunnerGame::stop()
{
    disconnect(m_frames);
    // The world is kept, so the view can still read the last run; a removal before the first start
    // has no score to write.
    if (m_rules)
        m_stored.set(kScoreKey, QString::number(m_rules->score()));
    m_held = m_left = m_right = false;
}

void RunnerGame::frame(double deltaTime)
{
    if (!m_rules || !m_host.playing())
        return;
    if (m_rules->advance(deltaTime, input()))
        m_audio.playEffect("runner-wall", 0.6);
    emit worldChanged();
    // The world signal has already gone out by here, so the view also learns of the final state.
    if (!m_rules->over())
        return;
    m_audio.playEffect("runner-hit");
    const int score = static_cast<int>(m_rules->score());
    // Whole numbers are compared: with a best of 57, a run of 57.9 is no new best, though a run of
    // 58.3 is stored with its fraction.
    if (score > m_best) {
        m_best = score;
        m_stored.set(kHighscoreKey, QString::number(m_rules->score()));
        emit bestChanged();
    }
    m_host.end(score);
}

double RunnerGame::input() const
{
    // A held half overrides the keys; without one, both keys together cancel out to 0.
    if (m_held)
        return m_heldSide;
    return (m_right ? 1 : 0) - (m_left ? 1 : 0);
}

double RunnerGame::lean() const
{
    // A sideways speed of 4 gives a lean of 0.5; from 8 on it stays at 1.
    return m_rules ? std::clamp(m_rules->sidewaysSpeed() / 8, -1.0, 1.0) : 0;
}

QVariantList RunnerGame::obstacles() const
{
    QVariantList list;
    if (!m_rules)
        return list;
    // Farthest first, so that the view draws the near ones over them.
    std::vector<const Obstacle*> shown;
    for (const Obstacle& obstacle : m_rules->obstacles()) {
        // z falls along the run: at player z -100 an obstacle at -110 is 10 ahead, and one at -97
        // is 3 behind.
        const double ahead = m_rules->playerZ() - obstacle.z;
        if (obstacle.active && ahead > -kDrawnBehind && ahead < RunnerRules::kSpawnAhead + 1)
            shown.push_back(&obstacle);
    }
    std::ranges::sort(shown, [](const Obstacle* a, const Obstacle* b) { return a->z < b->z; });
    for (const Obstacle* obstacle : shown)
        list.append(QVariantMap{{"x", obstacle->x}, {"ahead", m_rules->playerZ() - obstacle->z}});
    return list;
}

void RunnerGame::hold(double x, double width)
{
    if (!m_host.playing())
        return;
    m_held = true;
    m_heldSide = x > width / 2 ? 1 : -1;
}

void RunnerGame::letGo()
{
    m_held = false;
}

void RunnerGame::setKey(int direction, bool down)
{
    // Zero counts as right. A press outside play is stored as released, so it cannot steer a later
    // run.
    if (direction < 0)
        m_left = down && m_host.playing();
    else
        m_right = down && m_host.playing();
}

} // namespace lurova::runner
