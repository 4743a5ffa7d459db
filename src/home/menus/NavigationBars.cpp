/*
 * Keeps the state behind two tab bars: one stores a lit index and signals only real changes, the
 * other moves a fractional position, over several frames or at once.
 */
#include "home/menus/NavigationBars.h"

#include "platform/FrameLoop.h"

namespace lurova {

void FolderNavigationButtonsManager::SetButtonActive(int index)
{
    const int active = index >= 0 && index < m_buttons ? index : -1;
    if (active == m_active)
        return;
    m_active = active;
    emit changed();
}

SliderNavigationButtonManager::SliderNavigationButtonManager(FrameLoop& loop, int buttons)
    : m_loop(loop), m_buttons(buttons)
{}

void SliderNavigationButtonManager::ClickButton(int index)
{
    if (!valid(index))
        return;
    m_glide.start(glide(m_position, index));
}

void SliderNavigationButtonManager::ClickButtonWithoutAnimation(int index)
{
    if (!valid(index))
        return;
    // A glide still running would overwrite the position on its next frame, so it is stopped
    // first.
    m_glide.stop();
    m_position = index;
    emit changed();
}

Routine SliderNavigationButtonManager::glide(double from, double to)
{
    // Eased out: quick from the start, settling under the button.
    co_await m_loop.over(animationDuration, [this, from, to](double t) {
        // Halfway through, 1 - 0.5 * 0.5 = 0.75 of the way is done.
        const double eased = 1 - (1 - t) * (1 - t);
        m_position = from + (to - from) * eased;
        emit changed();
    });
    m_position = to;
    emit changed();
}

} // namespace lurova
