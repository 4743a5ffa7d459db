/*
 * Moves a timed bar by the frame loop's clock and ties the buttons of one screen together through
 * a shared group. SetAnimationTimer puts the whole group to rest before it starts its own bar,
 * tick then recomputes the width on each frame, and finishEvent repeats until Stop or another
 * start changes the type.
 */
#include "home/widgets/ButtonSliderEffect.h"

#include "platform/FrameLoop.h"

#include <algorithm>

namespace lurova {

ButtonSliderEffect::ButtonSliderEffect(FrameLoop& loop, Group& group, Look look)
    : m_loop(loop), m_group(group), m_look(std::move(look)), m_checkBoxDefaultColor(m_look.defaultColor),
      m_checkBoxColor(m_look.defaultColor), m_sizeLarge(m_look.width)
{
    // The group holds plain pointers, so the destructor has to take this one out again, and the
    // group must outlive the button.
    m_group.push_back(this);
    connect(&m_loop, &FrameLoop::ticked, this, &ButtonSliderEffect::tick);
}

ButtonSliderEffect::~ButtonSliderEffect()
{
    std::erase(m_group, this);
}

void ButtonSliderEffect::SetAnimationTimer(int type)
{
    // The others stop, their boxes in this button's own default colour.
    for (ButtonSliderEffect* button : m_group) {
        button->m_animationType = none;
        button->m_checkBoxColor = m_checkBoxDefaultColor;
        emit button->changed();
    }
    if (type == fill)
        m_barWidth = 0;
    m_checkBoxColor = m_look.selectedColor;
    m_startTime = m_loop.time();
    m_animationType = type;
    // A drain starts from wherever the bar stands now, a fill from the 0 set above.
    m_animationFirstSize = m_barWidth;
    emit changed();
}

void ButtonSliderEffect::Stop()
{
    m_animationType = none;
    m_checkBoxColor = m_checkBoxDefaultColor;
    m_barWidth = m_sizeSmall;
    emit changed();
}

void ButtonSliderEffect::tick(double)
{
    if (m_animationType != fill && m_animationType != drain) {
        if (m_barWidth != m_sizeSmall) {
            m_barWidth = m_sizeSmall;
            emit changed();
        }
        return;
    }
    const double elapsed = m_loop.time() - m_startTime;
    const double progress =
        m_animationType == fill ? elapsed / m_look.duration : elapsed / kInvalidClickAcceptTimer;
    const double target = m_animationType == fill ? m_sizeLarge : m_sizeSmall;
    const double q = std::clamp(progress, 0.0, 1.0);
    // Eases in and out: a quarter of the time gives 0.156 of the way, half the time gives 0.5.
    const double s = 3 * q * q - 2 * q * q * q;
    m_barWidth = s * target + (1 - s) * m_animationFirstSize;
    emit changed();
    if (progress >= 1)
        emit finishEvent();
}

} // namespace lurova
