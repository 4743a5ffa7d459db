/*
 * Adds up the loop's frame times and maps them onto picture numbers from 0 to m_frames − 1,
 * telling the view only when the number changes.
 */
#include "readings/book/PageTurnAnimation.h"

#include "platform/FrameLoop.h"
#include "platform/Text.h"

#include <algorithm>

namespace lurova {

PageTurnAnimation::PageTurnAnimation(FrameLoop& loop, int frames, QObject* parent)
    : QObject(parent), m_loop(loop), m_frames(frames)
{}

PageTurnAnimation::~PageTurnAnimation() = default;

void PageTurnAnimation::setSides(int left, int right)
{
    m_left = left;
    m_right = right;
    emit frameChanged();
}

void PageTurnAnimation::Play(std::function<void()> onComplete)
{
    m_playing.start(play(std::move(onComplete)));
}

void PageTurnAnimation::show(int frame)
{
    if (frame != m_frame) {
        m_frame = frame;
        emit frameChanged();
    }
}

Routine PageTurnAnimation::play(std::function<void()> onComplete)
{
    show(m_frames > 0 ? 0 : -1);
    double elapsed = 0;
    while (elapsed < duration) {
        co_await m_loop.frame();
        elapsed += m_loop.deltaTime();
        const double t = duration > 0 ? std::clamp(elapsed / duration, 0.0, 1.0) : 1;
        // Frames before the one shown are hidden: only one shows at a time.
        show(int(roundHalfEven(t * (m_frames - 1), 0)));
    }
    // The sheet is hidden before the completion runs, so the callback finds no picture on show.
    show(-1);
    if (onComplete)
        onComplete();
}

} // namespace lurova
