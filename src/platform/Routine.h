// Timed behaviour as coroutines, and the two holders that start them and stop them with their owner.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace lurova {

class RoutineRun;

// A coroutine that waits on the frame loop. It does nothing until a holder starts it or another routine
// awaits it. Take its arguments by value, and never make one from a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineRun;
    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

// One started routine with the routines it awaits. Only the holders and the frame loop handle these.
class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    explicit RoutineRun(Routine routine);

    bool alive() const { return !m_stopped; }
    void begin();
    void resume(std::coroutine_handle<> at);
    void stop();

private:
    std::unique_ptr<Routine> m_routine;
    bool m_executing = false;
    bool m_stopped = false;
};

// Runs one routine at a time. A routine that stops itself goes on to its next wait and ends there.
class RoutineSlot {
public:
    RoutineSlot() = default;
    RoutineSlot(const RoutineSlot&) = delete;
    RoutineSlot& operator=(const RoutineSlot&) = delete;
    ~RoutineSlot() { stop(); }

    // Stops the running routine, then runs the new one up to its first wait.
    void start(Routine routine);
    void stop();
    bool running() const { return m_run && m_run->alive(); }

private:
    std::shared_ptr<RoutineRun> m_run;
};

// Runs any number of routines side by side.
class RoutineGroup {
public:
    RoutineGroup() = default;
    RoutineGroup(const RoutineGroup&) = delete;
    RoutineGroup& operator=(const RoutineGroup&) = delete;
    ~RoutineGroup() { stop(); }

    // Runs the routine up to its first wait.
    void start(Routine routine);
    void stop();
    bool running() const;

private:
    std::vector<std::shared_ptr<RoutineRun>> m_runs;
};

} // namespace lurova
