/*
 * Advances the clocks once per frame and resumes the routines whose waits are over. The wait
 * builders only describe a condition; awaiting one queues the routine through enqueue, and step
 * later tests the queues in resumeDue. The clocks move before anything is emitted or resumed, so
 * listeners and routines see the new frame's times.
 */
#include "platform/FrameLoop.h"

#include <algorithm>

namespace lurova {
namespace {

// Sixty sums of 1/60 fall a hair short of 1.
constexpr double kRoundingSlack = 1e-7;

} // namespace

void FrameLoop::step(double realSeconds)
{
    ++m_frameCount;
    m_deltaTime = realSeconds * m_timeScale;
    m_time += m_deltaTime;
    m_realTime += realSeconds;

    emit ticked(m_deltaTime);
    resumeDue(m_waiters);
    resumeDue(m_endOfFrameWaiters);
}

FrameLoop::Wait FrameLoop::frame()
{
    // A wait begun in a ticked handler is queued before the same step tests its waiters; comparing
    // frame counts holds it over to the next step.
    return {.loop = this, .due = [this, begun = m_frameCount] { return m_frameCount > begun; }};
}

FrameLoop::Wait FrameLoop::endOfFrame()
{
    return {.loop = this, .due = [] { return true; }, .atEndOfFrame = true};
}

FrameLoop::Wait FrameLoop::seconds(double duration)
{
    const double end = m_time + duration - kRoundingSlack;
    return {.loop = this,
            .due = [this, end, begun = m_frameCount] { return m_frameCount > begun && m_time >= end; }};
}

FrameLoop::Wait FrameLoop::realSeconds(double duration)
{
    const double end = m_realTime + duration - kRoundingSlack;
    return {.loop = this,
            .due = [this, end, begun = m_frameCount] { return m_frameCount > begun && m_realTime >= end; }};
}

FrameLoop::Wait FrameLoop::until(Condition condition)
{
    // Tested before the condition is moved into the wait.
    const bool holds = condition();
    return {.loop = this, .due = std::move(condition), .alreadyOver = holds};
}

FrameLoop::Wait FrameLoop::until(Condition condition, double limit)
{
    const double end = m_realTime + limit - kRoundingSlack;
    return until([this, end, condition = std::move(condition)] { return condition() || m_realTime >= end; });
}

Routine FrameLoop::after(double duration, std::function<void()> action)
{
    co_await seconds(duration);
    action();
}

Routine FrameLoop::over(double duration, std::function<void(double)> progress)
{
    const double begun = m_time;
    for (double share = 0; share < 1;) {
        co_await frame();
        // The slack lets a duration of 1 end on the sixtieth frame of 1/60. A duration of 0
        // reports 1 after one frame.
        share = duration > 0 ? std::min(1.0, (m_time - begun + kRoundingSlack) / duration) : 1;
        progress(share);
    }
}

void FrameLoop::enqueue(Wait& wait, Routine::Handle routine)
{
    auto& waiters = wait.atEndOfFrame ? m_endOfFrameWaiters : m_waiters;
    waiters.push_back({routine.promise().run->weak_from_this(), routine, std::move(wait.due)});
}

void FrameLoop::resumeDue(std::vector<Waiter>& waiters)
{
    // Waits begun during this pass land in `waiters`, and queue behind those that stay.
    std::vector<Waiter> staying;
    // Emptying the queue first lets resumed routines add new waits without disturbing this
    // iteration.
    for (Waiter& waiter : std::exchange(waiters, {})) {
        const auto run = waiter.run.lock();
        // A routine that has ended or been dropped must not be resumed through its stale handle.
        if (!run || !run->alive())
            continue;
        if (waiter.due())
            run->resume(waiter.at);
        else
            staying.push_back(std::move(waiter));
    }
    std::ranges::move(waiters, std::back_inserter(staying));
    waiters = std::move(staying);
}

} // namespace lurova
