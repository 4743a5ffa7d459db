/*
 * Turns the loop's uneven frame times into whole steps: each tick goes to FixedStep, which answers
 * how many steps are due.
 */
#include "readings/panels/FixedTicker.h"

#include "platform/FrameLoop.h"

namespace lurova {

FixedTicker::FixedTicker(FrameLoop& loop, std::function<void(double)> step)
    : m_loop(loop), m_step(std::move(step))
{}

FixedTicker::~FixedTicker()
{
    stop();
}

void FixedTicker::start()
{
    if (m_connection)
        return;
    // A fresh FixedStep drops time left over from an earlier run.
    m_fixed = FixedStep{};
    m_connection = QObject::connect(&m_loop, &FrameLoop::ticked, &m_loop, [this](double deltaTime) {
        // The connection is tested before each step, so a step that calls stop also ends the
        // remaining ones of that tick.
        for (int steps = m_fixed.advance(deltaTime); steps > 0 && m_connection; --steps)
            m_step(kStep);
    });
}

void FixedTicker::stop()
{
    QObject::disconnect(m_connection);
    m_connection = {};
}

} // namespace lurova
