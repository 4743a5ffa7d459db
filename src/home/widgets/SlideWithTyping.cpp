/*
 * Turns the length of the typed text into a bar scale and glides there from wherever the bar
 * stands.
 */
#include "home/widgets/SlideWithTyping.h"

#include "platform/FrameLoop.h"

#include <algorithm>

namespace lurova {

// At least 1, since textChanged divides by it.
SlideWithTyping::SlideWithTyping(FrameLoop& loop, int textLength)
    : m_loop(loop), m_textLength(std::max(1, textLength))
{}

void SlideWithTyping::textChanged(const QString& text)
{
    // With a text length of 20, 5 characters give 0.25; longer texts stop at 1.
    const double share = static_cast<double>(text.size()) / m_textLength;
    m_move.start(moveTo(std::clamp(share, 0.0, 1.0), kTypingSeconds));
}

void SlideWithTyping::editingFinished(const QString& text)
{
    m_move.start(moveTo(text.size() < 2 ? kEmpty : 1.0, kSettleSeconds));
}

Routine SlideWithTyping::moveTo(double target, double seconds)
{
    const double from = m_scale;
    co_await m_loop.over(seconds, [this, from, target](double t) {
        // The last step takes the target itself, so no rounding remains.
        m_scale = t >= 1 ? target : from + (target - from) * t;
        emit scaleChanged();
    });
}

} // namespace lurova
