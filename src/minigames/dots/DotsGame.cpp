/*
 * Runs the dots game as one long routine that waits for a line, then paces its removal, the fall
 * and the refill. Pointer and key input both end in the same touch on the rules, and a valid
 * release sets the flag that the routine waits for. The rules change at once, while a parallel
 * list of looks, indexed by column + row * columns, and the shown counters catch up over the
 * following frames. Input counts only while a line is awaited and the host is playing.
 */
#include "minigames/dots/DotsGame.h"

#include "platform/Audio.h"
#include "platform/FrameLoop.h"

#include <QVariantMap>

#include <cmath>

namespace lurova::dots {
namespace {

// Ten dots or more share one text; below that the number ends it, so 9 dots give a text ending in
// 9.
QString moveMode(int dots)
{
    return dots > 9 ? QStringLiteral("lurovadots hamle cevap cok iyi")
                    : "lurovadots hamle cevap " + QString::number(dots);
}

} // namespace

DotsGame::DotsGame(FrameLoop& loop, Random& random, Audio& audio, minigames::GameHost& host, QObject* parent)
    : QObject(parent), m_loop(loop), m_random(random), m_audio(audio), m_host(host)
{
    connect(&m_host, &minigames::GameHost::started, this, &DotsGame::start);
    connect(&m_host, &minigames::GameHost::removed, this, &DotsGame::stop);
    // `selecting` also depends on whether the host is playing, so its watchers must hear of a host
    // state change.
    connect(&m_host, &minigames::GameHost::stateChanged, this, &DotsGame::selectionChanged);
}

DotsGame::~DotsGame() = default;

void DotsGame::start()
{
    // The rules and looks must exist before `play` starts, since it reads them. The cursor is
    // hidden but keeps its last cell.
    m_rules = std::make_unique<DotsRules>(m_random);
    m_looks.assign(static_cast<size_t>(rows() * columns()), {});
    m_shownScore = 0;
    m_preview = 0;
    m_held = false;
    m_cursorShown = false;
    emit dotsChanged();
    emit countersChanged();
    emit selectionChanged();
    m_game.start(play());
}

// The rules are kept, so the last board and score can still be read after the game is stopped.
void DotsGame::stop()
{
    m_game.stop();
    m_animations.stop();
    m_scoreCount.stop();
    m_previewCount.stop();
    m_selecting = false;
    m_held = false;
    emit selectionChanged();
}

QVariantList DotsGame::dots() const
{
    QVariantList list;
    if (!m_rules)
        return list;
    for (int row = 0; row < rows(); ++row)
        for (int column = 0; column < columns(); ++column) {
            const Dot& dot = m_rules->at({column, row});
            const Look& look = m_looks[static_cast<size_t>(column + row * columns())];
            // An active dot is shown at any scale, even at the 0.1 where its growth begins. A
            // taken one disappears once it has shrunk to 0.1.
            list.append(QVariantMap{{"column", column},
                                    {"row", row},
                                    {"colour", dot.colour},
                                    {"shown", dot.active || look.scale > 0.1},
                                    {"scale", look.scale},
                                    {"drop", look.drop}});
        }
    return list;
}

QVariantList DotsGame::line() const
{
    QVariantList points;
    if (m_rules)
        for (const Cell& cell : m_rules->selection())
            points.append(QVariantMap{{"column", cell.column}, {"row", cell.row}});
    return points;
}

// Input

void DotsGame::press(double column, double row)
{
    if (!selecting())
        return;
    // Held even when the press misses every dot, so the line can begin as the pointer moves onto
    // one.
    m_held = true;
    pointAt(column, row);
}

void DotsGame::move(double column, double row)
{
    if (selecting() && m_held)
        pointAt(column, row);
}

void DotsGame::release()
{
    if (!m_held)
        return;
    m_held = false;
    if (!selecting())
        return;
    // A line of one dot is dropped by the rules, and the player can draw again at once.
    if (m_rules->release()) {
        // The line is taken: no more input until the dots have gone and come back.
        m_chosen = true;
        m_selecting = false;
    }
    m_previewCount.start(countPreview(0));
    emit selectionChanged();
}

void DotsGame::pointAt(double column, double row)
{
    // The nearest cell is tried: (2.3, 1.2) is 0.36 from (2, 1) and counts, (2.4, 1.2) is about
    // 0.45 away and does not. A cell off the board is refused by the rules.
    const Cell cell{static_cast<int>(std::lround(column)), static_cast<int>(std::lround(row))};
    if (std::hypot(column - cell.column, row - cell.row) <= kDotReach)
        touch(cell);
}

void DotsGame::touch(Cell cell)
{
    // The rules also accept a step back that shortens the line, so the sizes before and after
    // decide on the sound. The first dot is silent, the second plays at 1.1, the third at 1.2.
    const int before = static_cast<int>(m_rules->selection().size());
    if (!m_rules->touch(cell))
        return;
    const int after = static_cast<int>(m_rules->selection().size());
    // Each dot added sounds a little higher than the one before.
    if (after > before && before >= 1)
        m_audio.playEffect("dots-select", 1, 1 + 0.1 * before);
    emit selectionChanged();
    m_previewCount.start(countPreview(after >= 2 ? DotsRules::points(after) : 0));
}

void DotsGame::step(int columns, int rows)
{
    if (!selecting())
        return;
    const Cell next{std::clamp(m_cursor.column + columns, 0, this->columns() - 1),
                    std::clamp(m_cursor.row + rows, 0, this->rows() - 1)};
    // The first key only reveals the cursor where it is; later ones move it.
    const bool wasShown = m_cursorShown;
    m_cursorShown = true;
    if (wasShown)
        m_cursor = next;
    emit cursorChanged();
    // The cursor moves even when the rules refuse the dot, in which case the line stays as it was.
    if (m_held)
        touch(m_cursor);
}

void DotsGame::toggleHold()
{
    if (!selecting())
        return;
    m_cursorShown = true;
    emit cursorChanged();
    // The hold is shared with the pointer, so this also lets go of a line begun there.
    if (m_held) {
        release();
        return;
    }
    m_held = true;
    touch(m_cursor);
}

// The moves

Routine DotsGame::play()
{
    while (m_rules->movesAvailable() > 0) {
        m_rules->clearSelection();
        // Must be cleared before the wait, or the previous move's choice would end it at once.
        m_chosen = false;
        m_selecting = true;
        emit selectionChanged();
        co_await m_loop.until([this] { return m_chosen; });
        m_selecting = false;
        m_held = false;

        // Taken away: the dots shrink, then the move counts.
        m_audio.playEffect("dots-clear");
        // A copy, because `removeSelection` empties the rules' own list.
        const std::vector<Cell> taken = m_rules->selection();
        m_animations.start(animate(kShrink, taken, 1, 0.1));
        co_await m_loop.seconds(kStepWait);
        // Read before the removal adds the points, so the shown score can count up from it.
        const int previous = m_rules->score();
        const int count = m_rules->removeSelection();
        emit selectionChanged();
        m_host.handEvent(moveMode(count));
        m_scoreCount.start(countScore(previous, m_rules->score()));
        m_previewCount.start(countPreview(0));
        emit countersChanged();

        // The fall, then the refill at the top.
        m_animations.start(animateFalls(m_rules->fall()));
        co_await m_loop.seconds(kFall);
        co_await m_loop.seconds(kFallCheck);
        m_audio.playEffect("dots-spawn");
        m_animations.start(animate(kShrink, m_rules->refill(), 0.1, 1));
        co_await m_loop.seconds(kStepWait);
    }
    m_host.end(m_rules->score());
}

// The cells are taken by value so that they live in the routine's frame while the frames run; the
// lambda points at that copy. Halfway from 1 to 0.1 the scale is 0.55.
Routine DotsGame::animate(double duration, std::vector<Cell> cells, double fromScale, double toScale)
{
    // Only plain values in the lambda: the compiler may destroy a temporary of the awaited call twice.
    const std::vector<Cell>* changing = &cells;
    co_await m_loop.over(duration, [this, changing, fromScale, toScale](double progress) {
        for (const Cell& cell : *changing)
            m_looks[static_cast<size_t>(cell.column + cell.row * columns())].scale =
                fromScale + (toScale - fromScale) * progress;
        emit dotsChanged();
    });
}

Routine DotsGame::animateFalls(std::vector<Fall> falls)
{
    // A taken dot stays small at the top until the refill grows it.
    for (const Fall& fall : falls) {
        auto& to = m_looks[static_cast<size_t>(fall.to.column + fall.to.row * columns())];
        auto& from = m_looks[static_cast<size_t>(fall.from.column + fall.from.row * columns())];
        std::swap(to, from);
        to.scale = 1;
        to.drop = fall.from.row - fall.to.row;
    }
    std::vector<std::pair<size_t, double>> drops;
    for (const Fall& fall : falls)
        drops.push_back({static_cast<size_t>(fall.to.column + fall.to.row * columns()),
                         static_cast<double>(fall.from.row - fall.to.row)});
    emit dotsChanged();
    const auto* falling = &drops;
    co_await m_loop.over(kFall, [this, falling](double progress) {
        // A drop of 3 is 1.5 halfway and 0 at the end.
        for (const auto& [index, height] : *falling)
            m_looks[index].drop = height * (1 - progress);
        emit dotsChanged();
    });
}

Routine DotsGame::countScore(int from, int to)
{
    co_await m_loop.over(kScoreCount, [this, from, to](double progress) {
        // The fraction is cut off: from 10 to 17 shows 13 halfway, and full progress gives exactly
        // 17.
        m_shownScore = from + static_cast<int>((to - from) * progress);
        emit countersChanged();
    });
}

Routine DotsGame::countPreview(int to)
{
    // A target below 2 stands for no line, so the preview goes to 0 without counting down.
    if (to < 2) {
        m_preview = 0;
        emit countersChanged();
        co_return;
    }
    // Starts from the number now shown, so a dot added during a count causes no jump.
    const int from = m_preview;
    co_await m_loop.over(kPreviewCount, [this, from, to](double progress) {
        m_preview = from + static_cast<int>((to - from) * progress);
        emit countersChanged();
    });
}

} // namespace lurova::dots
