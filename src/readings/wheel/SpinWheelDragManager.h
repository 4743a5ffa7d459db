// Turns a drag on the wheel into a spin in the drag's own sense, or, when the drag was too weak, into the
// too-slow mode. Each step of the drag turns the wheel as the finger goes round its centre.
#pragma once

#include <QPointF>

#include <deque>
#include <functional>

namespace lurova {

class SpinWheelManager;

class SpinWheelDragManager {
public:
    // How many of the last steps the release weighs.
    static constexpr size_t kKeptSteps = 5;
    // Below this a release is too weak to spin.
    static constexpr double kLeastSpin = 0.1;

    SpinWheelDragManager(SpinWheelManager& wheel, std::function<void()> tooSlow);

    // The pointer, in screen units (y down), and the wheel's centre in the same units.
    void BeginDrag(QPointF pointer);
    void OnDrag(QPointF pointer, QPointF wheelCentre);
    void EndDrag(double frameSeconds);

    int direction() const { return m_direction; }
    const std::deque<double>& lastRotateAmounts() const { return m_lastRotateAmounts; }

private:
    SpinWheelManager& m_wheel;
    std::function<void()> m_tooSlow;
    QPointF m_firsMousePos;
    double m_firstWheelRot = 0;
    std::deque<double> m_lastRotateAmounts;
    int m_direction = 1;
};

} // namespace lurova
