#include "readings/wheel/SpinWheelDragManager.h"

#include "readings/wheel/SpinWheelManager.h"

#include <QDebug>

#include <cmath>
#include <numeric>

namespace lurova {

SpinWheelDragManager::SpinWheelDragManager(SpinWheelManager& wheel, std::function<void()> tooSlow)
    : m_wheel(wheel), m_tooSlow(std::move(tooSlow))
{}

void SpinWheelDragManager::BeginDrag(QPointF pointer)
{
    if (m_wheel.IsWheelSpinning())
        return;
    m_firsMousePos = pointer;
    m_firstWheelRot = m_wheel.wheelAngle();
    m_lastRotateAmounts.clear();
}

void SpinWheelDragManager::OnDrag(QPointF pointer, QPointF wheelCentre)
{
    if (m_wheel.IsWheelSpinning())
        return;
    // The wheel's y points up: a move up the screen is a positive dy, and "below" is further down the screen.
    const double dx = pointer.x() - m_firsMousePos.x();
    const double dy = -(pointer.y() - m_firsMousePos.y());
    const bool below = pointer.y() > wheelCentre.y();
    const bool right = pointer.x() > wheelCentre.x();
    const double amount = (below ? dx : -dx) + (right ? dy : -dy);
    m_wheel.turnBy(amount);
    m_firsMousePos = pointer;
    m_direction = amount > 0 ? 1 : -1;
    m_lastRotateAmounts.push_back(std::abs(amount));
    if (m_lastRotateAmounts.size() > kKeptSteps)
        m_lastRotateAmounts.pop_front();
}

void SpinWheelDragManager::EndDrag(double frameSeconds)
{
    if (m_wheel.IsWheelSpinning())
        return;
    // With no step recorded there is nothing to call weak: the wheel spins on in the last sense.
    const double strength = m_lastRotateAmounts.empty() ? kLeastSpin
                                                        : std::accumulate(m_lastRotateAmounts.begin(),
                                                                          m_lastRotateAmounts.end(), 0.0) /
                                                              m_lastRotateAmounts.size() * frameSeconds * 5;
    m_lastRotateAmounts.clear();
    if (strength < kLeastSpin) {
        qInfo().noquote() << "olmadi" << strength;
        m_tooSlow();
        return;
    }
    qInfo().noquote() << "oldu" << strength;
    m_wheel.reverseWheelRotation = m_direction == 1;
    m_wheel.reverseHandleRotation = m_direction == 1;
    m_wheel.OnSpinButtonClick();
}

} // namespace lurova
