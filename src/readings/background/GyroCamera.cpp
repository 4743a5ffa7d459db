/*
 * Turns rotation, pointer moves and arrow keys into one camera position for the background. On
 * each tick, step() moves the pivot and the mover, then updates the background, which reads their
 * sum back through usedCamera. Switching goes through SetActiveGyro, which resets both places.
 */
#include "readings/background/GyroCamera.h"

#include "platform/FrameLoop.h"

namespace lurova {

GyroCamera::GyroCamera(FrameLoop& loop, BackgroundMovingController& background, Gyroscope gyroscope,
                       QObject* parent)
    : QObject(parent), m_loop(loop), m_background(background), m_gyroscope(std::move(gyroscope)),
      m_ticker(loop, [this](double seconds) { step(seconds); })
{
    // The resting places are taken before the ticker starts, since every reset returns to them.
    firstPos = pivot;
    backgroundFirstPos = m_background.position;
    mover.controlMode = PlayerMoving::ControlMode::linear;
    mover.maxSpeed = kKeySpeed;
    m_background.usedCamera = [this] { return pivot + mover.position; };
    m_ticker.start();
}

GyroCamera::~GyroCamera() = default;

void GyroCamera::setHighQuality(bool high)
{
    if (high != m_highQuality) {
        m_highQuality = high;
        emit activeChanged();
    }
}

void GyroCamera::SetActiveGyro(bool value)
{
    m_active = value;
    m_background.setEnabled(value);
    ResetBacgroundPivotPos();
    ResetPivotPos();
    emit activeChanged();
    emit pivotMoved();
}

Routine GyroCamera::PauseBackgroundGyro(double seconds)
{
    SetActiveGyro(false);
    co_await m_loop.seconds(seconds);
    SetActiveGyro(true);
}

void GyroCamera::step(double seconds)
{
    // The pointer's rate is read even while inactive, so its last position stays current and
    // switching on brings no jump.
    const std::optional<QPointF> rate =
        m_gyroscope ? m_gyroscope() : std::optional<QPointF>(m_pointer.rate(seconds));
    if (m_highQuality && m_active && rate) {
        // The pivot's y points up, as the device's does.
        pivot = {pivot.x() - rate->y() * smoothness, pivot.y() + rate->x() * smoothness};
        emit pivotMoved();
    }
    // The mover runs every step while the sky is shown, whatever the keys say.
    if (m_highQuality && m_active)
        mover.update(m_keys, seconds);
    // Runs last, so that the layers follow this step's pivot and mover.
    m_background.update(seconds);
}

bool GyroCamera::keyChanged(int key, bool down)
{
    switch (key) {
    case Qt::Key_Left:
        m_left = down;
        break;
    case Qt::Key_Right:
        m_right = down;
        break;
    case Qt::Key_Up:
        m_up = down;
        break;
    case Qt::Key_Down:
        m_down = down;
        break;
    default:
        return false;
    }
    // Input has no field for down, which therefore acts only through the vertical axis. Opposite
    // keys held together cancel out: 1 − 1 = 0.
    m_keys.left = m_left;
    m_keys.right = m_right;
    m_keys.up = m_up;
    m_keys.horizontal = double(m_right) - double(m_left);
    m_keys.vertical = double(m_up) - double(m_down);
    return true;
}

} // namespace lurova
