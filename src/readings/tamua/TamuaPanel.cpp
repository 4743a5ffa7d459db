/*
 * Runs one round of the pointer board as a chain of coroutines on the frame loop. open() resets
 * the state, and StartPanel() launches ShuffleInner, which picks each edge, awaits MoveInEllipse
 * for the flight, hands the final edge's mode to the chat and waits for the answering chat before
 * showing its text. pointA and pointB carry the ends of the current move from ShuffleInner to
 * MoveInEllipse. The view redraws on two signals, stateChanged for the larger switches and moved
 * for positions and fades.
 */
#include "readings/tamua/TamuaPanel.h"

#include "platform/FrameLoop.h"
#include "platform/Random.h"
#include "readings/Easing.h"

#include <QLineF>

#include <cmath>
#include <numbers>

namespace lurova {
namespace {

constexpr double kCharacterRiseTime = 2;
// The move during which the character rises.
constexpr int kCharacterRiseMove = 3;
constexpr double kFadeTime = 2;
constexpr double kSecondCharacterTime = 2.5;
// Draws of an edge before the first edge that passes is taken, so that no chance can hold the board.
constexpr int kMaximumDraws = 1000;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace

TamuaPanel::TamuaPanel(FrameLoop& loop, Random& random, TamuaData data, PanelChat chat, ShownChat shownChat,
                       QObject* parent)
    : QObject(parent), _data(std::move(data)), m_loop(loop), m_random(random),
      m_session(loop, std::move(chat), PanelSession::Kind::wholeScreen), m_shownChat(std::move(shownChat))
{
    m_session.setOnClose([this] { closed(); });
}

TamuaPanel::~TamuaPanel() = default;

// The routines stop first, so that a run left from an earlier opening can't write over the fresh
// state. Nothing moves yet: the board waits with the pointer at the centre (0, 0) until
// StartPanel().
void TamuaPanel::open(const OnlineSohbetData&)
{
    m_bounce.stop();
    m_character.stop();
    m_open = true;
    m_started = false;
    _closePanel = false;
    m_pointer = pointA = pointB = {};
    m_characterY = -kCharacterHeight;
    m_secondPanel = false;
    m_fadeShown = false;
    m_fadeAlpha = 0;
    m_secondRise = 0;
    m_text.clear();
    m_lastEdge = 0;
    m_session.open();
    emit stateChanged();
    emit moved();
}

QPointF TamuaPanel::edgePoint(int edge) const
{
    // Edges are spaced evenly from kFirstAngle. With six edges the step is 60 degrees, so edge 1
    // lies at 90 degrees, the point (0, 140).
    const double angle = radians(360.0 / _data.edgeCount * edge + kFirstAngle);
    return {kRadius * std::cos(angle), kRadius * std::sin(angle)};
}

void TamuaPanel::StartPanel()
{
    // One run per opening: a second press, or one while closed, does nothing.
    if (!m_open || m_started)
        return;
    m_started = true;
    emit stateChanged();
    m_bounce.start(ShuffleInner());
}

Routine TamuaPanel::ShuffleInner()
{
    const int moves = m_random.integer(_data.minimumCollisionCount, _data.maximumCollisionCount);
    m_characterY = -kCharacterHeight;
    int last = 0;
    int beforeLast = 0;
    for (int i = 0; i < moves; ++i) {
        pointA = pointB;
        // The edge before the current one is refused, so the pointer doesn't shuttle between two
        // edges. The first move starts at the centre, only 140 from each edge point, so the jump
        // tests are skipped there. With six edges a jump from edge 1 at (0, 140) may reach edge 3
        // or 5, but not edge 4 straight below it, as x would not change.
        const auto passes = [&](int edge) {
            if (edge == beforeLast)
                return false;
            if (i == 0)
                return true;
            const QPointF p = edgePoint(edge);
            return QLineF(p, pointA).length() >= kMinimumJump &&
                   std::abs(p.x() - pointA.x()) >= kMinimumJumpAxis &&
                   std::abs(p.y() - pointA.y()) >= kMinimumJumpAxis;
        };
        int edge = m_random.integer(0, _data.edgeCount);
        for (int draws = 1; !passes(edge); ++draws) {
            if (draws < kMaximumDraws) {
                edge = m_random.integer(0, _data.edgeCount);
                continue;
            }
            // Takes the lowest edge that passes; if none does, edge runs up to edgeCount and the
            // pointer stays on last.
            for (edge = 0; edge < _data.edgeCount && !passes(edge); ++edge) {
            }
            if (edge == _data.edgeCount)
                edge = last;
            break;
        }
        pointB = edgePoint(edge);
        beforeLast = last;
        last = edge;
        if (i == kCharacterRiseMove)
            m_character.start(riseCharacter());
        co_await MoveInEllipse();
        if (playEffect)
            playEffect(QStringLiteral("pointer-tap"));
        m_lastEdge = edge;
        emit moved();
    }

    const double closeDelay = _data.closeDelay;
    co_await m_loop.seconds(closeDelay);
    const std::vector<QString>& mods = _data.mods;
    const QString result = last < int(mods.size()) ? mods[last] : QString();
    m_session.chat().ClickVirtualButton(result);

    // The result chat is the one whose conditions name one of the board's modes.
    co_await m_loop.frame();
    QString text;
    for (;;) {
        if (const SharedChat chat = m_shownChat()) {
            bool ours = false;
            for (const auto& condition : chat->gerekliDegiskenler)
                for (const QString& mod : mods)
                    if (!mod.isEmpty() && condition.degiskenDegeri == mod)
                        ours = true;
            if (ours) {
                text = chat->aciklamalar.empty() ? QString() : chat->aciklamalar.front();
                break;
            }
        }
        co_await m_loop.frame();
    }

    m_session.chat().setPaused(true);
    m_fadeShown = true;
    co_await fade(1, kFadeTime);
    m_text = text;
    m_textSize = text.size() > kLongText ? kLongTextSize : kTextSize;
    m_secondPanel = true;
    emit stateChanged();
    co_await fade(0, kFadeTime);
    m_fadeShown = false;
    emit moved();
    co_await m_loop.over(kSecondCharacterTime, [this](double t) {
        m_secondRise = easing::outQuad(t) * kSecondCharacterHeight;
        emit moved();
    });
    co_await m_loop.until([this] { return _closePanel; });
    m_session.chat().setPaused(false);
    m_fadeShown = true;
    co_await fade(1, kFadeTime);
    // The session's close handler is closed(), which stops m_bounce, the slot running this very
    // routine, so nothing may follow this call.
    m_session.close();
}

// Follows a quarter ellipse from pointA to pointB: halfway in time the angle is 45 degrees, which
// gives about 29% of the x distance but 71% of the y distance. The last assignment lands exactly
// on b, since the loop ends before t reaches 1.
Routine TamuaPanel::MoveInEllipse()
{
    const QPointF a = pointA, b = pointB;
    const double duration = singMovementDuration;
    double elapsed = 0;
    while (elapsed < duration) {
        const double t = std::clamp(elapsed / duration, 0.0, 1.0);
        const double quarter = radians(t * 90);
        m_pointer = {a.x() + (1 - std::cos(quarter)) * (b.x() - a.x()),
                     a.y() + std::sin(quarter) * (b.y() - a.y())};
        emit moved();
        co_await m_loop.frame();
        elapsed += m_loop.deltaTime();
    }
    m_pointer = b;
    emit moved();
}

Routine TamuaPanel::riseCharacter()
{
    const double from = m_characterY;
    co_await m_loop.over(kCharacterRiseTime, [this, from](double t) {
        m_characterY = easing::lerp(from, 0, easing::outQuad(t));
        emit moved();
    });
}

Routine TamuaPanel::fade(double to, double duration)
{
    const double from = m_fadeAlpha;
    co_await m_loop.over(duration, [this, from, to](double t) {
        m_fadeAlpha = easing::lerp(from, to, t);
        emit moved();
    });
}

void TamuaPanel::closed()
{
    m_open = false;
    m_started = false;
    m_secondPanel = false;
    m_fadeShown = false;
    m_fadeAlpha = 0;
    emit stateChanged();
    emit moved();
    m_character.stop();
    m_bounce.stop();
}

} // namespace lurova
