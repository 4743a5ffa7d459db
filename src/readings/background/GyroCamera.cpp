#include "readings/background/GyroCamera.h"

#include "platform/FrameLoop.h"

namespace lurova {

GyroCamera::GyroCamera(FrameLoop& loop, BackgroundMovingController& background, Gyroscope gyroscope,
                       QObject* parent)
    : QObject(parent), m_loop(loop), m_background(background), m_gyroscope(std::move(gyroscope)),
      m_ticker(loop, [this](double seconds) { step(seconds); })
{
    firstPos = pivot;
    backgroundFirstPos = m_background.position;
    m_background.usedCamera = [this] { return pivot; };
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
    const std::optional<QPointF> rate =
        m_gyroscope ? m_gyroscope() : std::optional<QPointF>(m_pointer.rate(seconds));
    if (m_highQuality && m_active && rate) {
        // The pivot's y points up, as the device's does.
        pivot = {pivot.x() - rate->y() * smoothness, pivot.y() + rate->x() * smoothness};
        emit pivotMoved();
    }
    m_background.update(seconds);
}

} // namespace lurova
