/*
 * Runs one round of the shell game from opening to hand-back. Opening picks a variant and starts
 * the shuffle, which drives the cups through short move and scale tweens while it waits out their
 * length itself. A tap puts the reveal into the slot the shuffle ran in, and the reveal ends by
 * handing back a mode. Cups keep their number wherever they stand, so the guess is judged by
 * number and not by place. One flag decides whether a tap counts.
 */
#include "readings/cups/CupPanel.h"

#include "platform/Audio.h"
#include "platform/FrameLoop.h"
#include "platform/Random.h"
#include "readings/panels/Variants.h"

#include <QVariantMap>

#include <cmath>

namespace lurova {
namespace {

const QString kVariantVariable = QStringLiteral("bardak mod");
constexpr double kShowSeconds = 2;
constexpr double kRevealPause = 1.5;

// Eases a share of time from 0 to 1, slow at both ends: 0.25 gives about 0.16, 0.5 gives 0.5 and 1
// gives exactly 1, so a tween ends on its target.
double smooth(double t)
{
    return t * t * (3 - 2 * t);
}

} // namespace

CupPanel::CupPanel(FrameLoop& loop, Random& random, Audio& audio, PanelChat chat, CupPanelData data,
                   QObject* parent)
    : QObject(parent), m_loop(loop), m_random(random), m_audio(audio), m_data(std::move(data)),
      m_session(loop, std::move(chat), PanelSession::Kind::wholeScreen)
{
    // Cup n starts in slot n, which is arrangement 0 and so agrees with the initial
    // m_currentIndex.
    for (int cup = 0; cup < 3; ++cup)
        m_cups[cup].x = kSlotX[cup];
    m_session.setOnClose([this] {
        m_play.stop();
        m_tweens.stop();
        setDone(false);
        emit openChanged();
    });
}

CupPanel::~CupPanel() = default;

// Index 3 gives {1, 2, 0}: cup 0 stands at x 250, cup 1 at 395 and cup 2 at 105. Any index outside
// 0 to 4 gives the last order.
std::array<int, 3> CupPanel::GetCombination(int index)
{
    switch (index) {
    case 0:
        return {0, 1, 2};
    case 1:
        return {0, 2, 1};
    case 2:
        return {1, 0, 2};
    case 3:
        return {1, 2, 0};
    case 4:
        return {2, 0, 1};
    default:
        return {2, 1, 0};
    }
}

void CupPanel::open(const OnlineSohbetData&)
{
    setDone(false);
    m_session.open();
    // The variant must be set before the signal, which also announces the sprites, and before the
    // shuffle, which reads its timings.
    m_cupMod = chooseVariant(m_session.chat(), kVariantVariable, m_data.cupMods,
                             &CupPanelData::CupMod::cupMod, m_data.defaultMod);
    emit openChanged();
    m_play.start(shuffle());
}

// With a duration of 0.35 the first tap counts after about 2.7 s: 2 s of showing, 0.35 s of
// lowering and one swap of 0.35 s.
Routine CupPanel::shuffle()
{
    const double duration = m_cupMod.shuffleDuration;
    // The space before "et!" does not break.
    setInstruction(QString::fromUtf8("Dikkatle takip et, hangisinde tahmin\u00A0et! <sprite=7>"));
    for (Cup& cup : m_cups) {
        cup.y = kLiftedY;
        cup.scale = 1;
    }
    m_objectX = m_cups[0].x;
    emit cupsChanged();
    co_await m_loop.seconds(kShowSeconds);

    for (int cup = 0; cup < 3; ++cup)
        m_tweens.start(moveCup(cup, m_cups[cup].x, 0, duration));
    m_audio.playEffect(QStringLiteral("cup-down"));
    co_await m_loop.seconds(duration);

    const double amount = m_cupMod.shuffleAmount;
    // A game without a swap would never take a tap, and the chat would wait for ever: one at least.
    m_swapCount = std::max(1, m_random.integer(static_cast<int>(amount * 10), static_cast<int>(amount * 50)));
    for (int swap = 0; swap < m_swapCount; ++swap) {
        int next = m_random.integer(0, 6);
        // Draws again until the arrangement differs from the current one, so every swap moves at
        // least two cups.
        while (next == m_currentIndex)
            next = m_random.integer(0, 6);
        const bool farSide = m_random.integer(0, 2) == 1;
        const std::array<int, 3> places = GetCombination(next);
        const std::array<int, 3> old = GetCombination(m_currentIndex);
        m_currentIndex = next;
        for (int cup = 0; cup < 3; ++cup) {
            const double toX = kSlotX[places[cup]];
            m_tweens.start(moveCup(cup, toX, 0, duration));
            if (places[cup] == old[cup])
                continue;
            const bool movingLeft = m_cups[cup].x > toX;
            // With a depth of 0.1 and farSide true, cups going left shrink to 0.9 and cups going
            // right grow to 1.1; with farSide false it is the other way round.
            const double scale = movingLeft == farSide ? 1 - m_cupMod.depth : 1 + m_cupMod.depth;
            m_cups[cup].order = movingLeft ? 1 : 3;
            m_tweens.start(scaleCup(cup, scale, duration * 0.5));
        }
        m_audio.playEffect(QStringLiteral("cup-slide"), 0.6, 0.9 + 0.2 * m_random.unit());
        // The scale goes out in the first half and back to 1 in the second, while the move spans
        // both, so the two waits add up to one move.
        co_await m_loop.seconds(duration * 0.5);
        for (int cup = 0; cup < 3; ++cup)
            m_tweens.start(scaleCup(cup, 1, duration * 0.5));
        co_await m_loop.seconds(duration * 0.5);
        if (swap == 0)
            setDone(true);
    }
    setInstruction(QString::fromUtf8("Sence hangisinde? Bardağa dokun!"));
}

void CupPanel::Choose(int index)
{
    if (!m_isDone || index < 0 || index > 2)
        return;
    // The first tap decides; the rest wait for the hand-back.
    setDone(false);
    m_play.start(reveal(index));
}

Routine CupPanel::reveal(int tapped)
{
    // A tap during the swaps stops them where the cups stand.
    m_tweens.stop();
    for (int cup = 0; cup < 3; ++cup)
        m_tweens.start(scaleCup(cup, 1, 0.15));
    const double duration = m_cupMod.shuffleDuration;
    // Cup 0 is lifted in either case to show the ring, so a tapped cup gets its own lift only when
    // it is another one; otherwise two tweens would drive the same cup.
    if (tapped != 0)
        m_tweens.start(moveCup(tapped, m_cups[tapped].x, kLiftedY, duration));
    m_tweens.start(moveCup(0, m_cups[0].x, kLiftedY, duration));
    m_audio.playEffect(QStringLiteral("cup-lift"));
    co_await m_loop.seconds(duration);
    m_audio.playEffect(tapped == 0 ? QStringLiteral("cup-right") : QStringLiteral("cup-wrong"));
    co_await m_loop.seconds(kRevealPause);
    m_session.handBack(tapped == 0 ? m_cupMod.correctMod : m_cupMod.wrongMod);
}

// The start is read once and every frame is worked out from it, so a move can begin wherever the
// cup stands. The ring takes only the x of cup 0 and stays on the table when that cup rises.
Routine CupPanel::moveCup(int cup, double toX, double toY, double duration)
{
    const double fromX = m_cups[cup].x;
    const double fromY = m_cups[cup].y;
    co_await m_loop.over(duration, [this, cup, fromX, fromY, toX, toY](double t) {
        const double eased = smooth(t);
        m_cups[cup].x = fromX + (toX - fromX) * eased;
        m_cups[cup].y = fromY + (toY - fromY) * eased;
        // The ring travels with the cup that covers it.
        if (cup == 0)
            m_objectX = m_cups[0].x;
        emit cupsChanged();
    });
}

Routine CupPanel::scaleCup(int cup, double to, double duration)
{
    const double from = m_cups[cup].scale;
    co_await m_loop.over(duration, [this, cup, from, to](double t) {
        m_cups[cup].scale = from + (to - from) * smooth(t);
        emit cupsChanged();
    });
}

void CupPanel::setDone(bool done)
{
    if (m_isDone == done)
        return;
    m_isDone = done;
    emit acceptsTapsChanged();
}

void CupPanel::setInstruction(const QString& text)
{
    m_instruction = text;
    emit instructionChanged();
}

// The list is in order of cup number, not from left to right, so an entry's index is the number
// Choose takes.
QVariantList CupPanel::cupsForView() const
{
    QVariantList cups;
    for (const Cup& cup : m_cups)
        cups.append(QVariantMap{{"x", cup.x}, {"y", cup.y}, {"scale", cup.scale}, {"order", cup.order}});
    return cups;
}

} // namespace lurova
