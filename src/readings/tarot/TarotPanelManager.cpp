/*
 * Lets the user turn a fan of cards and pull cards into one or three slots, and tells the chat
 * about the result. open() builds the slots and starts OpenPanel; the drag methods then turn the
 * fan or carry one card, and dragEnded hands a carried card to FollowingCardDestroyDelay, which
 * fills the slot and lowers m_selectingCount. While the panel is open, tick() coasts the fan and
 * starts the closing once that count reaches 0 or the chat leaves the panel's modes. The flags
 * m_settling, m_canDrag, m_userCanInput and m_isDestroyed together decide whether a drag has any
 * effect.
 */
#include "readings/tarot/TarotPanelManager.h"

#include "platform/FrameLoop.h"
#include "platform/Random.h"
#include "readings/tarot/TarotSettings.h"

#include <QDebug>
#include <QLineF>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lurova {
namespace {

const QString kMod = QStringLiteral("mod");
const QString kTarotMode = QStringLiteral("tarot modu");
const QString kReadOut = QStringLiteral("tarot oku");
const QString kReaction = QStringLiteral(" tepki");

// The fan hangs from a point below the panel; the card that stands upright has its centre here.
constexpr double kUprightCardY = 350;
constexpr double kFanRadius = 620;
constexpr double kSlotY = 120;
constexpr double kSlotSpacing = 135;
// Frames further out than this beyond the panel's edges hold no picture.
constexpr double kPictureMargin = 200;
constexpr int kMaxDragSamples = 5;
constexpr double kReferenceWidth = 1080;

constexpr double kSlotGrowDelay = 0.5;
constexpr double kSlotGrowTime = 0.5;
constexpr double kFlyInDelay = 0.5;
constexpr double kFlyInTime = 0.5;
// Counted from the start of the fly-in routine, whose delay and flight take 1 s together, so
// dragging is allowed before the fan has fully arrived.
constexpr double kInputAfterFlyIn = 0.6;
constexpr double kDropMove = 0.5;
constexpr double kSettleDelay = 0.5;
constexpr double kTurnTime = 0.25;
constexpr double kLineFade = 0.4;
constexpr double kLineDim = 0.2;
constexpr double kEdgeOnScale = 0.95;
constexpr double kTurnedScale = 0.85;
constexpr double kFlyOutTime = 0.2;
constexpr double kFlyOutStep = 0.08;
constexpr double kDarkenTime = 0.75;
constexpr double kDarkBrightness = 0.4;
constexpr double kCircleShortest = 2.5;
constexpr double kCircleLongest = 8.5;
constexpr double kCircleFewestTurns = 1.5;
constexpr double kCircleMostTurns = 5;
constexpr double kCircleSwap = 0.2;
constexpr double kReadingTime = 8.5;
constexpr double kSilentCloseTime = 1;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}
double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}
// The z component of a turn about the screen normal, which the finger moves in equal steps.
double quaternionZ(double angle)
{
    // An angle of 60 degrees gives 0.5, and 180 gives 1.
    return std::sin(radians(angle) / 2);
}
double fromQuaternionZ(double z)
{
    // The clamp keeps asin inside its domain; beyond -1 to 1 it would return NaN, and the fan
    // would lose its angle.
    return 2 * degrees(std::asin(std::clamp(z, -1.0, 1.0)));
}
double lerp(double from, double to, double t)
{
    return from + (to - from) * t;
}

QString slotLabel(const QString& tarotMode)
{
    static const std::pair<const char*, const char*> kLabels[] = {
        {"geçmiş", "Geçmiş"},    {"şimdi", "Şimdi"},   {"gelecek", "Gelecek"},
        {"günün kartı", "Şans"}, {"aşk kartı", "Aşk"},
    };
    for (const auto& [mode, label] : kLabels)
        if (tarotMode == QString::fromUtf8(mode))
            return QString::fromUtf8(label);
    return QStringLiteral(" ");
}

} // namespace

TarotPanelManager::TarotPanelManager(FrameLoop& loop, Random& random, Chat chat, QObject* parent)
    : QObject(parent), m_loop(loop), m_random(random), m_chat(std::move(chat)), m_used(kFanCards, false),
      m_dropOffsets(kFanCards, 0)
{}

TarotPanelManager::~TarotPanelManager()
{
    disconnect(m_tick);
}

bool TarotPanelManager::claims(const QString& mod) const
{
    return TarotSettings::IsTarotCardPickerMod(m_chat.modes(), mod);
}

void TarotPanelManager::open(const OnlineSohbetData&)
{
    // Running routines stop before the state is rebuilt, because they index m_areas, and that list
    // may shrink from three slots to one below.
    m_animations.stop();
    m_copyMove.stop();
    m_settle.stop();
    m_lifetime.stop();
    disconnect(m_tick);

    m_lastDragPositions.clear();
    m_used.assign(kFanCards, false);
    m_dropOffsets.assign(kFanCards, 0);
    m_followingCard.reset();
    m_placing.reset();
    m_settling = false;
    m_canDrag = false;
    m_isDestroyed = false;
    m_userCanInput = false;
    setSpeed(0);
    m_speedDirection = 1;

    // Past, present and future; a single card keeps only the middle slot.
    m_areas.clear();
    for (const auto& [label, index] : {std::pair{"Geçmiş", 0}, {"Şimdi", 1}, {"Gelecek", 2}}) {
        CardMoveArea area;
        area.text = QString::fromUtf8(label);
        area.cardIndex = index;
        area.position = QPointF(kWidth / 2 + (index - 1) * kSlotSpacing, kSlotY);
        m_areas.push_back(area);
    }
    m_selectingCount = 3;
    const QString tarotMode = m_chat.variable(kTarotMode);
    if (tarotMode != QStringLiteral("tümü")) {
        // The single slot keeps the middle position but takes cardIndex 0, since it is matched
        // with the first drawn card.
        CardMoveArea middle = m_areas[1];
        middle.cardIndex = 0;
        middle.text = slotLabel(tarotMode);
        m_areas = {middle};
        m_selectingCount = 1;
    }

    m_cardSprites.clear();
    // A null card still adds an entry, so that indices here match those of the drawn cards.
    for (const SharedChat& card : m_chat.drawn())
        m_cardSprites.push_back(card ? m_chat.face(*card) : QString());

    m_open = true;
    m_tick = connect(&m_loop, &FrameLoop::ticked, this, &TarotPanelManager::tick);
    emit openChanged();
    emit slotsChanged();
    emit pullChanged();
    m_lifetime.start(OpenPanel());
}

// Angles fall evenly from rotateAmount at card 0. With 20 cards and a rotateAmount of 60 the step
// is 6 degrees: card 10 is at 0 and card 19 at -54, so the spread isn't quite symmetric.
double TarotPanelManager::cardAngle(int index) const
{
    const double half = kFanCards / 2.0;
    return rotateAmount / half * (half - index);
}

// A card stands upright when the fan angle is the negative of its own angle. A growing fan angle
// makes the turn smaller, which moves the cards to the left.
double TarotPanelManager::cardTurn(int card) const
{
    return -(cardAngle(card) + m_fanAngle);
}

// At turn 0 the card is straight above the pivot, at y 970 - 620 = 350; the cosine is negated
// because y grows downwards. A positive turn leans the card to the right.
QPointF TarotPanelManager::cardPosition(int card) const
{
    const double turn = radians(cardTurn(card));
    const QPointF pivot(kWidth / 2, kUprightCardY + kFanRadius);
    return pivot + QPointF(std::sin(turn), -std::cos(turn)) * kFanRadius;
}

void TarotPanelManager::setSpeed(double speed)
{
    m_speed = std::clamp(speed, -maxSpeed, maxSpeed);
}

void TarotPanelManager::setFanAngle(double angle)
{
    m_fanAngle = angle;
    emit fanChanged();
}

void TarotPanelManager::SetCardPositions()
{
    setFanAngle(0);
    // The spread's limits: the fan turns until the first or the last card stands upright.
    m_firstLimit = -cardAngle(kFanCards - 1);
    m_lastLimit = -cardAngle(0);
}

Routine TarotPanelManager::OpenPanel()
{
    co_await m_loop.frame();
    m_userCanInput = false;
    emit openChanged();
    SetCardPositions();
    for (CardMoveArea& area : m_areas)
        area.cardScale = 0;
    emit slotsChanged();
    // The panel is passed as a parameter, not captured: a coroutine copies its parameters into its
    // frame, while captures live in the lambda object, which is gone after this statement.
    m_animations.start([](TarotPanelManager* self) -> Routine {
        co_await self->m_loop.seconds(kSlotGrowDelay);
        co_await self->m_loop.over(kSlotGrowTime, [self](double t) {
            for (CardMoveArea& area : self->m_areas)
                area.cardScale = t;
            emit self->slotsChanged();
        });
    }(this));

    co_await m_loop.endOfFrame();
    m_fanEntry = 0;
    setFanAngle(std::max(m_firstLimit, m_lastLimit));
    m_animations.start([](TarotPanelManager* self) -> Routine {
        co_await self->m_loop.seconds(kFlyInDelay);
        co_await self->m_loop.over(kFlyInTime, [self](double t) {
            self->m_fanEntry = t;
            emit self->fanChanged();
        });
    }(this));
    co_await m_loop.seconds(kInputAfterFlyIn);
    m_userCanInput = true;
    emit openChanged();
}

int TarotPanelManager::cardAt(QPointF point) const
{
    // The later cards lie on top.
    for (int card = kFanCards - 1; card >= 0; --card) {
        if (m_used[card])
            continue;
        // The offset from the card's centre is turned back by the card's own turn, so that a
        // tilted card can be tested as an upright box.
        const QPointF offset = point - cardPosition(card);
        const double turn = radians(-cardTurn(card));
        const double x = offset.x() * std::cos(turn) - offset.y() * std::sin(turn);
        const double y = offset.x() * std::sin(turn) + offset.y() * std::cos(turn);
        if (std::abs(x) <= kCardWidth / 2 && std::abs(y) <= kCardHeight / 2)
            return card;
    }
    return -1;
}

// The card was not yet marked in m_used, so clearing m_followingCard is enough to show it in the
// fan again.
void TarotPanelManager::giveUpPull()
{
    m_copyMove.stop();
    m_followingCard.reset();
    emit pullChanged();
}

// A drag is refused while a dropped card settles. The card under the pointer is found once here,
// and dragMoved uses it to choose between OnDragCard and OnDragMain for the whole drag.
void TarotPanelManager::dragStarted(double x, double y)
{
    if (!m_open || m_settling)
        return;
    if (m_followingCard)
        giveUpPull();
    m_direction = -2;
    m_pointer = m_beginDragPos = QPointF(x, y);
    m_beginFanAngle = m_fanAngle;
    m_canDrag = true;
    setSpeed(0);
    m_lastDragPositions.clear();
    m_pressedCard = cardAt(m_pointer);
}

void TarotPanelManager::dragMoved(double x, double y)
{
    m_pointer = QPointF(x, y);
    if (m_pressedCard >= 0)
        OnDragCard(m_pressedCard);
    else
        OnDragMain();
}

void TarotPanelManager::OnDragCard(int card)
{
    if (m_settling || !m_canDrag || !m_userCanInput || m_isDestroyed)
        return;
    // m_direction holds the stage of the drag: -2 just begun, 0 waiting for a direction, 1 turning
    // the fan, -1 pulling the card. The first move only arms it; the second compares the whole way
    // since the start. Moving by (30, 20) turns the fan and (10, -25) pulls the card, while a tie
    // turns the fan.
    switch (m_direction) {
    case -2:
        m_direction = 0;
        break;
    case 0: {
        const QPointF moved = m_pointer - m_beginDragPos;
        m_direction = std::abs(moved.x()) >= std::abs(moved.y()) ? 1 : -1;
        break;
    }
    case 1:
        SetCardsPivotRotation();
        break;
    case -1:
        if (!m_followingCard) {
            if (card < 0 || card >= kFanCards || m_used[card])
                return;
            m_followingCard = card;
            m_followPosition = cardPosition(card);
            m_followAngle = cardTurn(card);
        } else {
            m_followPosition = m_pointer;
        }
        emit pullChanged();
        break;
    }
}

void TarotPanelManager::OnDragMain()
{
    if (m_settling || !m_canDrag || !m_userCanInput || m_isDestroyed)
        return;
    SetCardsPivotRotation();
    m_direction = 1;
}

void TarotPanelManager::SetCardsPivotRotation()
{
    // Moving the finger left gives a positive turn. The sum starts from the angle at the beginning
    // of the drag, not from the last one, so moving the finger back undoes the turn.
    const double turn = (m_beginDragPos.x() - m_pointer.x()) * dragSensivity / 100;
    const double z =
        std::clamp(quaternionZ(m_beginFanAngle) + turn, quaternionZ(m_lastLimit), quaternionZ(m_firstLimit));
    setFanAngle(fromQuaternionZ(z));
}

void TarotPanelManager::dragEnded(double x, double y)
{
    m_pointer = QPointF(x, y);
    if (m_followingCard && !m_settling) {
        // The nearest free slot that is nearer than the card's own place, else back where it came from.
        const int source = *m_followingCard;
        // Starting from the distance to the card's own place makes a slot win only when it is
        // strictly nearer. If the copy is 200 from its place, a free slot at 150 takes it, while a
        // used one at 50 is passed over.
        double nearest = QLineF(m_followPosition, cardPosition(source)).length();
        int target = -1;
        for (size_t i = 0; i < m_areas.size(); ++i) {
            const double distance = QLineF(m_followPosition, m_areas[i].position).length();
            qInfo().noquote() << "Tarot slot" << m_areas[i].text << distance;
            if (!m_areas[i].isUsed && distance < nearest) {
                nearest = distance;
                target = static_cast<int>(i);
            }
        }
        const QPointF to = target < 0 ? cardPosition(source) : m_areas[target].position;
        const double angle = target < 0 ? cardTurn(source) : 0;
        m_copyMove.start(moveCopy(to, angle));
        m_settling = true;
        m_settle.start(FollowingCardDestroyDelay(kSettleDelay, target));
    }
    m_canDrag = false;
    if (m_direction == 1 && !m_lastDragPositions.empty()) {
        // The speed is the mean of the sampled positions less the release point. Samples 500, 480,
        // 460, 440 and 420 average 460, so a release at 410 gives 50 before scaling, positive as
        // for a drag to the left. A finger held still for the last five frames gives 0.
        double meanX = 0;
        for (const QPointF& sample : m_lastDragPositions)
            meanX += sample.x();
        meanX /= static_cast<double>(m_lastDragPositions.size());
        setSpeed((meanX - x) * kWidth / kReferenceWidth);
        m_speedDirection = m_speed > 0 ? 1 : -1;
        qInfo().noquote() << "Tarot fling" << kWidth << x;
    }
    m_pressedCard = -1;
}

void TarotPanelManager::SelectThisCard(int card)
{
    if (!m_open || m_areas.empty() || card < 0 || card >= kFanCards || m_used[card])
        return;
    // Marked before the flight starts, so the fan stops drawing the card while m_placing shows it
    // on the way to the first slot.
    m_used[card] = true;
    emit fanChanged();
    m_animations.start([](TarotPanelManager* self, int card) -> Routine {
        const QPointF from = self->cardPosition(card);
        const double fromAngle = self->cardTurn(card);
        const QPointF to = self->m_areas[0].position;
        co_await self->m_loop.over(kDropMove, [self, from, to, fromAngle](double t) {
            self->m_placing = {from + (to - from) * t, lerp(fromAngle, 0, t)};
            emit self->pullChanged();
        });
        self->m_placing.reset();
        self->m_areas[0].holdsCard = true;
        emit self->pullChanged();
        emit self->slotsChanged();
    }(this, card));
}

Routine TarotPanelManager::moveCopy(QPointF to, double angle)
{
    const QPointF from = m_followPosition;
    const double fromAngle = m_followAngle;
    co_await m_loop.over(kDropMove, [this, from, to, fromAngle, angle](double t) {
        m_followPosition = from + (to - from) * t;
        m_followAngle = lerp(fromAngle, angle, t);
        emit pullChanged();
    });
}

// Until the end of this routine m_settling refuses new drags. The carried card may be gone after
// the delay, as close() clears it; then only the flag is reset.
Routine TarotPanelManager::FollowingCardDestroyDelay(double delay, int target)
{
    co_await m_loop.seconds(delay);
    if (m_followingCard) {
        const int source = *m_followingCard;
        if (target < 0) {
            m_followingCard.reset();
            emit pullChanged();
        } else {
            // Set before m_followingCard is cleared: cardsForView hides a card on either ground,
            // so it doesn't flash up in the fan in between.
            m_used[source] = true;
            CardMoveArea& area = m_areas[target];
            area.isUsed = true;
            area.holdsCard = true;
            area.face.clear();
            const double scale = area.cardScale;
            m_followingCard.reset();
            emit pullChanged();
            emit fanChanged();
            m_animations.start(lightUp(target));
            co_await m_loop.over(kTurnTime, [this, target, scale](double t) {
                m_areas[target].turn = 90 * t;
                m_areas[target].cardScale = scale * lerp(1, kEdgeOnScale, t);
                emit slotsChanged();
            });

            // The slot is edge-on now, so its face can be put in unseen. With no drawn card for
            // the slot only a warning is logged; the count below still falls, so the panel can
            // finish.
            const int index = m_areas[target].cardIndex;
            const ChatCollection& drawn = m_chat.drawn();
            if (index >= 0 && index < static_cast<int>(drawn.size()) && drawn[index]) {
                const auto& conditions = drawn[index]->gerekliDegiskenler;
                const QString reaction =
                    (conditions.empty() ? QString() : conditions.front().degiskenDegeri) + kReaction;
                qInfo().noquote() << reaction;
                m_chat.ClickVirtualButton(reaction);
            } else {
                qWarning().noquote() << "Tarot slot has no drawn card:" << index;
            }
            if (index >= 0 && index < static_cast<int>(m_cardSprites.size()))
                m_areas[target].face = m_cardSprites[index];
            // The card turns its face up while the chat already answers, and the next card may be taken.
            m_animations.start(turnFaceUp(target, scale));
            --m_selectingCount;
        }
    }
    m_settling = false;
}

Routine TarotPanelManager::turnFaceUp(int area, double scale)
{
    // The second half of the turn, from 90 degrees back to 0, takes up the scale where the first
    // half left it. A slot at scale 1 goes from 1 to 0.95 and then to 0.85.
    co_await m_loop.over(kTurnTime, [this, area, scale](double t) {
        m_areas[area].turn = 90 * (1 - t);
        m_areas[area].cardScale = scale * lerp(kEdgeOnScale, kTurnedScale, t);
        emit slotsChanged();
    });
}

Routine TarotPanelManager::lightUp(int area)
{
    co_await m_loop.over(kLineFade, [this, area](double t) {
        m_areas[area].lineAlpha = lerp(1, kLineDim, t);
        emit slotsChanged();
    });
    m_areas[area].linesSelected = true;
    co_await m_loop.over(kLineFade, [this, area](double t) {
        m_areas[area].lineAlpha = lerp(kLineDim, 1, t);
        emit slotsChanged();
    });
}

void TarotPanelManager::tick(double deltaTime)
{
    if (!m_open)
        return;
    // Coasting ends once braking has carried the speed past 0: with direction 1, a speed of 3
    // braked by 5 becomes -2, and this test fails on the next frame.
    const bool coasting = (m_speedDirection > 0 && m_speed > 0) || (m_speedDirection < 0 && m_speed < 0);
    if (coasting) {
        setSpeed(m_speed - m_speedDirection * deltaTime * deceleration);
        SetCardsPivotRotationWithSpeed();
    }
    if (m_canDrag) {
        m_lastDragPositions.push_back(m_pointer);
        if (m_lastDragPositions.size() > kMaxDragSamples)
            m_lastDragPositions.erase(m_lastDragPositions.begin());
    }
    if (m_isDestroyed)
        return;
    // Either closing raises m_isDestroyed, so that later frames don't start it again.
    if (m_selectingCount <= 0) {
        m_isDestroyed = true;
        m_lifetime.start(ClosePanelWithDelay(kReadOut));
    } else if (!claims(m_chat.variable(kMod))) {
        m_chat.drawn().clear();
        m_isDestroyed = true;
        m_lifetime.start(ClosePanelWithDelay());
    }
}

void TarotPanelManager::SetCardsPivotRotationWithSpeed()
{
    const double low = std::min(m_firstLimit, m_lastLimit);
    const double high = std::max(m_firstLimit, m_lastLimit);
    // Inertia works only strictly inside the limits.
    if (m_fanAngle > low && m_fanAngle < high)
        m_fanAngle += m_speed / 100;
    else
        setSpeed(0);
    // A step past the limit is cut here, and the next coasting frame finds the angle on the limit
    // and sets the speed to 0. With a limit of 54, an angle of 53 and a speed of 300 give 56,
    // which becomes 54.
    setFanAngle(std::clamp(m_fanAngle, low, high));
}

Routine TarotPanelManager::spinCircle(int area, double duration, double turns)
{
    m_areas[area].circleShown = true;
    co_await m_loop.over(duration, [this, area, turns](double t) {
        m_areas[area].circleTurn = 360 * turns * t;
        emit slotsChanged();
    });
    m_areas[area].circleTurn = 0;
    // The circle shrinks to nothing, loaded is set while its scale is 0, and it grows again in the
    // new state.
    co_await m_loop.over(kCircleSwap, [this, area](double t) {
        m_areas[area].circleScale = 1 - t;
        emit slotsChanged();
    });
    m_areas[area].loaded = true;
    co_await m_loop.over(kCircleSwap, [this, area](double t) {
        m_areas[area].circleScale = t;
        emit slotsChanged();
    });
}

// mod is taken by value because the coroutine still needs it after the long wait, when a
// referenced argument might be gone.
Routine TarotPanelManager::ClosePanelWithDelay(QString mod)
{
    // The cards on screen leave downwards, the last first and each a little slower.
    int order = 0;
    for (int card = kFanCards - 1; card >= 0; --card) {
        const double x = cardPosition(card).x();
        if (x <= -kPictureMargin || x >= kWidth + kPictureMargin)
            continue;
        // Later cards get more time for the same distance: 0.2 s for the first, 0.28 s for the
        // second, 0.36 s for the third.
        const double time = kFlyOutTime + kFlyOutStep * order++;
        m_animations.start(m_loop.over(time, [this, card](double t) {
            m_dropOffsets[card] = t * (kHeight + 2 * kCardHeight);
            emit fanChanged();
        }));
    }
    for (size_t i = 0; i < m_areas.size(); ++i) {
        const int area = static_cast<int>(i);
        m_animations.start(m_loop.over(kDarkenTime, [this, area](double t) {
            m_areas[area].brightness = lerp(1, kDarkBrightness, t);
            emit slotsChanged();
        }));
        const double duration = m_random.real(kCircleShortest, kCircleLongest);
        const double turns = m_random.real(kCircleFewestTurns, kCircleMostTurns);
        m_animations.start(spinCircle(area, duration, turns));
    }
    co_await m_loop.seconds(kReadingTime);
    m_chat.ClickVirtualButton(mod);
    close();
}

// The way out when the chat has left the panel's modes: no button is clicked, and the cards
// neither fly out nor darken.
Routine TarotPanelManager::ClosePanelWithDelay()
{
    m_isDestroyed = true;
    co_await m_loop.seconds(kSilentCloseTime);
    close();
}

// Called at the end of the closing routines, so it leaves the routines alone; open() stops what is
// still running.
void TarotPanelManager::close()
{
    m_open = false;
    m_canDrag = false;
    m_followingCard.reset();
    disconnect(m_tick);
    emit openChanged();
    emit pullChanged();
}

QVariantList TarotPanelManager::cardsForView() const
{
    QVariantList cards;
    for (int card = 0; card < kFanCards; ++card) {
        const QPointF at = cardPosition(card);
        // The card slides in from the left as m_fanEntry goes from 0 to 1, while its y and turn
        // have their final values from the start.
        const double entryX = lerp(-2 * kCardWidth, at.x(), m_fanEntry);
        const bool onScreen = at.x() > -kPictureMargin && at.x() < kWidth + kPictureMargin;
        cards.append(QVariantMap{{"x", entryX},
                                 {"y", at.y() + m_dropOffsets[card]},
                                 {"turn", cardTurn(card)},
                                 {"shown", onScreen && !m_used[card] && m_followingCard != card}});
    }
    return cards;
}

QVariantList TarotPanelManager::slotsForView() const
{
    QVariantList list;
    for (const CardMoveArea& area : m_areas)
        list.append(QVariantMap{{"x", area.position.x()},
                                {"y", area.position.y()},
                                {"label", area.text},
                                {"used", area.isUsed},
                                {"holdsCard", area.holdsCard},
                                {"face", area.face},
                                {"turn", area.turn},
                                {"scale", area.cardScale},
                                {"lineAlpha", area.lineAlpha},
                                {"linesSelected", area.linesSelected},
                                {"brightness", area.brightness},
                                {"circleShown", area.circleShown},
                                {"circleTurn", area.circleTurn},
                                {"circleScale", area.circleScale},
                                {"loaded", area.loaded}});
    return list;
}

} // namespace lurova
