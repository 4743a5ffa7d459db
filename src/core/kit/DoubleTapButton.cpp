/*
 * Opens a short window on a first click, which frame ticks run down; a click while it is open
 * completes the pair. At 0.1 seconds, clicks 0.15 apart each open a window of their own.
 */
#include "core/kit/DoubleTapButton.h"

#include "platform/FrameLoop.h"

namespace lurova {

DoubleTapButton::DoubleTapButton(FrameLoop& loop)
{
    connect(&loop, &FrameLoop::ticked, this, &DoubleTapButton::countDown);
}

void DoubleTapButton::countDown(double deltaTime)
{
    if (doubleTapTimer > 0)
        doubleTapTimer -= deltaTime;
}

void DoubleTapButton::click()
{
    if (doubleTapTimer > 0) {
        doubleTapTimer = -1;
        emit onDoubleClick();
    } else {
        doubleTapTimer = doubleTapDuration;
    }
}

} // namespace lurova
