/*
 * Checks each request first against the state last asked for and then against the number being
 * played, so signals go out only on a change.
 */
#include "chat/SohbeteGecButtonsAnimatorHandler.h"

namespace lurova {

void SohbeteGecButtonsAnimatorHandler::SetAnimatorState(int state)
{
    if (state == m_state)
        return;
    m_state = state;
    setAnimatorState(m_largeButtons ? -state : state);
}

void SohbeteGecButtonsAnimatorHandler::OnEnable()
{
    setAnimatorState(0);
}

void SohbeteGecButtonsAnimatorHandler::setLargeButtons(bool large)
{
    // The number being played keeps its sign; the flag takes effect with the next accepted state.
    if (large == m_largeButtons)
        return;
    m_largeButtons = large;
    emit largeButtonsChanged();
}

void SohbeteGecButtonsAnimatorHandler::setAnimatorState(int value)
{
    if (value == m_animatorState)
        return;
    m_animatorState = value;
    emit animatorStateChanged();
}

} // namespace lurova
