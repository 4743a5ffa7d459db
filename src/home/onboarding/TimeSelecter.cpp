/*
 * Keeps an hour and a minute that wrap around at both ends, and gives the five numbers around each
 * for display. On each frame tick() hands both columns to advance(), which steps a held one
 * through the same button methods that QML can call, so a step ends in changed() either way.
 */
#include "home/onboarding/TimeSelecter.h"

#include "platform/FrameLoop.h"

namespace lurova {

TimeSelecter::TimeSelecter(FrameLoop& loop)
{
    connect(&loop, &FrameLoop::ticked, this, &TimeSelecter::tick);
}

QStringList TimeSelecter::SetTexts(int value, int maximum)
{
    QStringList texts;
    // One wrap is enough only while `value` is in range: 23 with maximum 23 gives 21, 22, 23, 00,
    // 01.
    for (int offset = -2; offset <= 2; ++offset) {
        int shown = value + offset;
        if (shown < 0)
            shown += maximum + 1;
        else if (shown > maximum)
            shown -= maximum + 1;
        texts << QStringLiteral("%1").arg(shown, 2, 10, QLatin1Char('0'));
    }
    return texts;
}

void TimeSelecter::IncreaseHourButton()
{
    m_hourValue = (m_hourValue + 1) % 24;
    emit changed();
}

void TimeSelecter::DecreaseHourButton()
{
    // Adding 23 instead of subtracting 1 keeps the operand from going negative: 0 becomes 23.
    m_hourValue = (m_hourValue + 23) % 24;
    emit changed();
}

void TimeSelecter::IncreaseMinuteButton()
{
    m_minuteValue = (m_minuteValue + 1) % 60;
    emit changed();
}

void TimeSelecter::DecreaseMinuteButton()
{
    m_minuteValue = (m_minuteValue + 59) % 60;
    emit changed();
}

void TimeSelecter::setTime(int hour, int minute)
{
    // In C++ -1 % 24 is -1, so 24 is added and the remainder taken again, giving 23.
    m_hourValue = ((hour % 24) + 24) % 24;
    m_minuteValue = ((minute % 60) + 60) % 60;
    emit changed();
}

void TimeSelecter::advance(Hold& hold, double deltaTime, const std::function<void(int)>& step)
{
    // Letting go rearms the full delay; the negative fastTimer makes the first repeat step as soon
    // as that delay has run out.
    if (!hold.increase && !hold.decrease) {
        hold.timer = kHoldDelay;
        hold.fastTimer = -1;
        return;
    }
    if (hold.timer >= 0) {
        hold.timer -= deltaTime;
        return;
    }
    if (hold.fastTimer < 0) {
        step(hold.increase ? 1 : -1);
        hold.fastTimer = kRepeatInterval;
    } else {
        hold.fastTimer -= deltaTime;
    }
}

void TimeSelecter::tick(double deltaTime)
{
    advance(m_hour, deltaTime, [this](int step) { step > 0 ? IncreaseHourButton() : DecreaseHourButton(); });
    advance(m_minute, deltaTime,
            [this](int step) { step > 0 ? IncreaseMinuteButton() : DecreaseMinuteButton(); });
}

} // namespace lurova
