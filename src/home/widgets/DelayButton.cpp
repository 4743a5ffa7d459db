/*
 * Raises onClick for a tap only when the cool-down has run out; tap starts the countdown, tick
 * runs it down by the frame time, and the optional bar follows the same delay.
 */
#include "home/widgets/DelayButton.h"

#include "platform/FrameLoop.h"

#include <QDebug>

namespace lurova {

DelayButton::DelayButton(FrameLoop& loop, double delaySeconds, bool withBar)
    : delay(delaySeconds), m_loop(loop), m_withBar(withBar)
{
    connect(&m_loop, &FrameLoop::ticked, this, &DelayButton::tick);
    if (m_withBar)
        connect(this, &DelayButton::onClick, this, [this] {
            if (delayActive)
                m_barMove.start(emptyBar());
        });
}

void DelayButton::tick(double deltaTime)
{
    // Switching delayActive off ends a running cool-down at the next frame.
    if (!delayActive)
        m_delayTimer = 0;
    else if (m_delayTimer > 0)
        m_delayTimer -= deltaTime;
}

bool DelayButton::tap()
{
    if (m_delayTimer > 0) {
        qInfo().noquote() << "Bu butona " + QString::number(m_delayTimer) +
                                 " saniye sonra tekrar basilabilir";
        return false;
    }
    emit onClick();
    // Set after onClick, so a listener that changes delay or delayActive decides the cool-down of
    // this very tap.
    if (delayActive)
        m_delayTimer = delay;
    return true;
}

Routine DelayButton::emptyBar()
{
    co_await m_loop.over(delay, [this](double t) {
        m_bar = 1 - t;
        emit barChanged();
    });
}

} // namespace lurova
