// Stands in for the accelerometer where there is none: the pointer's acceleration across the screen, read as
// a vector in units of gravity with the device at rest giving 1. A brisk shake of the mouse or the finger
// reads well above 1.5; an ordinary drag stays below it.
#pragma once

#include <QPointF>

#include <cmath>

namespace lurova {

class PointerShake {
public:
    // Canvas units a second squared that count as one gravity.
    static constexpr double kUnitsPerG = 30000;

    // The pointer is here at this time (seconds).
    void moved(QPointF position, double time)
    {
        m_position = position;
        m_lastMove = time;
        m_known = true;
    }

    // The reading at this time, from the positions of this reading and the two before.
    double magnitude(double time)
    {
        if (!m_known)
            return 1;
        const QPointF position = m_position;
        double acceleration = 0;
        if (m_samples >= 2 && time > m_time) {
            const double dt = time - m_time;
            const QPointF velocity = (position - m_previous) / dt;
            const QPointF change = (velocity - m_velocity) / dt;
            acceleration = std::hypot(change.x(), change.y());
            m_velocity = velocity;
        } else if (m_samples == 1 && time > m_time) {
            m_velocity = (position - m_previous) / (time - m_time);
        }
        m_previous = position;
        m_time = time;
        ++m_samples;
        const double sideways = acceleration / kUnitsPerG;
        return std::sqrt(1 + sideways * sideways);
    }

    void reset() { *this = {}; }

private:
    QPointF m_position;
    QPointF m_previous;
    QPointF m_velocity;
    double m_time = 0;
    double m_lastMove = 0;
    int m_samples = 0;
    bool m_known = false;
};

} // namespace lurova
