// What the panels do per frame or per pointer event runs at exactly 60 steps a second, whatever the
// display's rate, so that a speed, a drag or a fall comes out the same everywhere.
//
// The panels' own space has its y axis pointing up and its angles counter-clockwise; the screen's y points
// down and Qt turns items clockwise. The helpers below convert; rounding to the nearest is `roundHalfEven`.
#pragma once

#include "platform/FixedStep.h"
#include "platform/Text.h"

#include <QObject>
#include <QPointF>

#include <cmath>
#include <functional>
#include <optional>

namespace lurova {

class FrameLoop;

// Calls its step, with the fixed step's length, as many times as the frames of the loop make up.
class FixedTicker {
public:
    static constexpr double kStep = FixedStep::kSeconds;

    FixedTicker(FrameLoop& loop, std::function<void(double step)> step);
    FixedTicker(const FixedTicker&) = delete;
    FixedTicker& operator=(const FixedTicker&) = delete;
    ~FixedTicker();

    void start();
    void stop();
    bool running() const { return static_cast<bool>(m_connection); }

private:
    FrameLoop& m_loop;
    std::function<void(double)> m_step;
    FixedStep m_fixed;
    QMetaObject::Connection m_connection;
};

// Pointer moves come as fast as the device sends them; a panel that follows each move takes them once a step,
// as the latest position.
class PointerSteps {
public:
    void move(QPointF position) { m_latest = position; }
    void clear() { m_latest.reset(); }
    // The position to take in this step, if the pointer moved since the last one.
    std::optional<QPointF> take() { return std::exchange(m_latest, std::nullopt); }

private:
    std::optional<QPointF> m_latest;
};

// An angle taken into [0, 360).
inline double wrapDegrees(double degrees)
{
    const double wrapped = std::fmod(degrees, 360);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

// A height in the panel's y-up space (up from the bottom of an area of that height) as a screen y, and back.
inline double screenY(double ruleY, double areaHeight)
{
    return areaHeight - ruleY;
}

// A counter-clockwise angle of the panel's space as the clockwise rotation that Qt draws.
inline double screenRotation(double counterClockwise)
{
    return -counterClockwise;
}

} // namespace lurova
