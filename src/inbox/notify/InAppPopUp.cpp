/*
 * Shows one message at a time and closes it after a countdown, which a new message starts over or,
 * with no duration set, stops.
 */
#include "inbox/notify/InAppPopUp.h"

#include "platform/FrameLoop.h"

namespace lurova {

InAppPopUp::InAppPopUp(FrameLoop& loop) : m_loop(loop) {}

void InAppPopUp::show(Style style, const QString& text)
{
    emit startEvent();
    m_shown = true;
    m_text = text;
    m_style = style;
    emit changed();
    // Without the stop, a countdown left from an earlier message would close this one.
    if (m_duration > 0)
        m_timer.start(countDown(m_duration));
    else
        m_timer.stop();
}

Routine InAppPopUp::countDown(double seconds)
{
    co_await m_loop.seconds(seconds);
    ClosePopUp();
}

void InAppPopUp::ClosePopUp()
{
    m_timer.stop();
    m_shown = false;
    emit changed();
    emit endEvent();
}

void InAppPopUp::SetActive(bool value)
{
    if (m_shown == value)
        return;
    m_shown = value;
    emit changed();
}

} // namespace lurova
