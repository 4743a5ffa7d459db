#include "platform/Routine.h"

#include <algorithm>

namespace lurova {

Routine::~Routine()
{
    if (m_handle)
        m_handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept
{
    m_handle.promise().run = caller.promise().run;
    m_handle.promise().caller = caller;
    return m_handle;
}

RoutineRun::RoutineRun(Routine routine) : m_routine(std::make_unique<Routine>(std::move(routine)))
{
    m_routine->m_handle.promise().run = this;
}

void RoutineRun::begin()
{
    resume(m_routine->m_handle);
}

void RoutineRun::resume(std::coroutine_handle<> at)
{
    // The routine may stop itself and so drop its holder's reference.
    const auto keepAlive = shared_from_this();
    m_executing = true;
    at.resume();
    m_executing = false;
    if (m_stopped || m_routine->m_handle.done())
        stop();
}

void RoutineRun::stop()
{
    m_stopped = true;
    if (!m_executing)
        m_routine.reset();
}

void RoutineSlot::start(Routine routine)
{
    stop();
    m_run = std::make_shared<RoutineRun>(std::move(routine));
    m_run->begin();
}

void RoutineSlot::stop()
{
    if (const auto run = std::exchange(m_run, nullptr))
        run->stop();
}

void RoutineGroup::start(Routine routine)
{
    std::erase_if(m_runs, [](const auto& run) { return !run->alive(); });
    m_runs.push_back(std::make_shared<RoutineRun>(std::move(routine)));
    m_runs.back()->begin();
}

void RoutineGroup::stop()
{
    for (const auto& run : std::exchange(m_runs, {}))
        run->stop();
}

bool RoutineGroup::running() const
{
    return std::ranges::any_of(m_runs, [](const auto& run) { return run->alive(); });
}

} // namespace lurova
