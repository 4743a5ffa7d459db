/*
 * Runs one dice throw from opening to result. Frame ticks are gathered into fixed physics steps,
 * and a rotation rate found too high at a step, a long enough upward drag or a direct call leads
 * to SwipeUp, which starts the Throw coroutine. That coroutine pushes and twists the die, waits,
 * then has GoToEndMod turn the top face into a mode for the session. The session's close callback
 * undoes what open() set up: the tick connection, the step length and a throw still under way.
 */
#include "readings/dice/DiceManager.h"

#include "platform/Audio.h"
#include "platform/FrameLoop.h"
#include "platform/Random.h"

#include <QLineF>

#include <cmath>

namespace lurova {
namespace {

const QString kVariantVariable = QStringLiteral("zar mod");
const QVector3D kIdleTorque(0, 15, 0);
// Acts during a single physics step: 490 * 0.02 s / 1.6 kg gives the die about 6.1 m/s upwards.
constexpr float kThrowForce = 490;
constexpr double kTorqueDelay = 0.05;
constexpr double kLeastTorque = 93.75;
constexpr double kMostTorque = 125;
constexpr double kSettleSeconds = 8;
// A bounce quieter than this makes no sound.
constexpr float kAudibleSpeed = 0.6f;

} // namespace

DiceManager::DiceManager(FrameLoop& loop, Random& random, Audio& audio, PanelChat chat, DiceData data,
                         QObject* parent)
    : QObject(parent), m_loop(loop), m_random(random), m_audio(audio), m_data(std::move(data)),
      m_session(loop, std::move(chat), PanelSession::Kind::wholeScreen)
{
    m_session.setOnClose([this] {
        // Hiding the panel ends a throw on its way and gives the physics its own step back.
        m_throw.stop();
        disconnect(m_tick);
        m_fixedDeltaTime = m_firstFixedDeltaTime;
        emit openChanged();
    });
}

DiceManager::~DiceManager()
{
    disconnect(m_tick);
}

void DiceManager::open(const OnlineSohbetData&)
{
    const QString mode = m_data.mod;
    m_session.open([mode](const QString& mod) { return mod == mode; });
    m_isThrew = false;
    m_firstFixedDeltaTime = m_fixedDeltaTime;
    m_fixedDeltaTime = kPanelStep;
    m_owed = 0;
    m_rotationRate = 0;
    m_lastPointerTime = -1;
    m_diceMod =
        chooseVariant(m_session.chat(), kVariantVariable, m_data.diceMods, &DiceData::DiceMod::diceMod);
    m_world.placeAtRest();
    m_world.stopTurning();
    // A slow idle turn about the vertical while it waits for the throw.
    m_world.addTorque(kIdleTorque);
    // Reopening must not leave two connections, or each frame's time would be counted twice.
    disconnect(m_tick);
    m_tick = connect(&m_loop, &FrameLoop::ticked, this, &DiceManager::frame);
    emit openChanged();
    emit moved();
}

void DiceManager::frame(double deltaTime)
{
    // Frame time is saved up and spent in whole steps: at a step of 0.02 a frame of 0.05 runs two
    // and leaves 0.01 for the next. The 1e-9 lets a sum that rounding left just short still count
    // as a full step.
    m_owed += deltaTime;
    while (m_owed + 1e-9 >= m_fixedDeltaTime && isOpen()) {
        m_owed -= m_fixedDeltaTime;
        physicsStep();
    }
    emit moved();
}

void DiceManager::physicsStep()
{
    if (m_rotationRate > kShakeRate)
        SwipeUp();
    // The rate is used up by each step, so one jolt is judged once.
    m_rotationRate = 0;
    m_world.step(static_cast<float>(m_fixedDeltaTime));
    const bool touching = m_world.touchesFloor();
    if (touching && !m_touching && m_world.speed() > kAudibleSpeed)
        m_audio.playEffect(QStringLiteral("dice-hit"), std::min(1.0f, m_world.speed() / 5),
                           0.9 + 0.2 * m_random.unit());
    m_touching = touching;
}

int DiceManager::GetRandomSign()
{
    return m_random.integer(0, 2) == 1 ? 1 : -1;
}

void DiceManager::SwipeUp()
{
    if (!isOpen() || m_isThrew)
        return;
    // Set before the signal and the start, so that a second swipe or shake during the throw
    // returns early; only open() clears it.
    m_isThrew = true;
    emit openChanged();
    m_throw.start(Throw());
}

Routine DiceManager::Throw()
{
    co_await m_loop.endOfFrame();
    m_audio.playEffect(QStringLiteral("dice-throw"));
    m_world.addForce(QVector3D(0, kThrowForce, 0));
    // Waiting lets the upward push take effect first, so the twist acts on a rising die.
    co_await m_loop.seconds(kTorqueDelay);
    const double x = m_random.real(kLeastTorque, kMostTorque) * GetRandomSign();
    const double y = m_random.real(kLeastTorque, kMostTorque) * GetRandomSign();
    const double z = m_random.real(kLeastTorque, kMostTorque) * GetRandomSign();
    m_world.addTorque(QVector3D(x, y, z));
    co_await m_loop.seconds(kSettleSeconds);
    GoToEndMod();
}

void DiceManager::GoToEndMod()
{
    // The face that is seen on top decides.
    m_currentNum = m_world.topFace();
    const QString mode = m_diceMod.GetEndMod(m_currentNum);
    m_session.handBack(mode);
}

void DiceManager::dragStarted(double x, double y)
{
    m_beginDragPos = QPointF(x, y);
}

void DiceManager::dragEnded(double x, double y)
{
    // Up on the screen is down in its coordinates.
    const double rise = m_beginDragPos.y() - y;
    Q_UNUSED(x)
    if (rise > 0 && std::abs(rise) > kSwipeUp)
        SwipeUp();
}

void DiceManager::pointerMoved(double x, double y)
{
    // Measured from frame to frame: moves within one frame have no time between them.
    const double now = m_loop.realTime();
    const QPointF at(x, y);
    // Returning without storing the point keeps the older one as the base, so the next frame
    // measures the whole distance.
    if (m_lastPointerTime >= 0 && now <= m_lastPointerTime)
        return;
    if (m_lastPointerTime >= 0) {
        // At 250 units to a radian, 60 units in 0.02 s is 3000 units a second or 12 radians,
        // enough for a throw; 50 units gives exactly 10, which is not above the limit.
        const double speed = QLineF(m_lastPointer, at).length() / (now - m_lastPointerTime);
        m_rotationRate = std::max(m_rotationRate, speed / kPointerUnitsPerRadian);
    }
    m_lastPointer = at;
    m_lastPointerTime = now;
}

} // namespace lurova
