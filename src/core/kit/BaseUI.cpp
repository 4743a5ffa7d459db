/*
 * Leaves the first UpdateUI to a frame, since the constructor could not reach an override.
 */
#include "core/kit/BaseUI.h"

#include "platform/FrameLoop.h"

namespace lurova {

BaseUI::BaseUI(FrameLoop& loop) : m_loop(loop)
{
    m_firstFrame.start(firstFrame());
}

Routine BaseUI::firstFrame()
{
    co_await m_loop.frame();
    UpdateUI();
}

} // namespace lurova
