// The one loop that drives every rule: per-frame work and the waits of routines.
#pragma once

#include "platform/Routine.h"

#include <QObject>

#include <functional>

namespace lurova {

// The app steps it about 60 times a second; tests step it by hand. A step emits `ticked`, resumes the
// routines that are due in the order they began waiting, then those waiting for the end of the frame.
class FrameLoop : public QObject {
    Q_OBJECT

public:
    using Condition = std::function<bool()>;

    // What a routine awaits.
    struct [[nodiscard]] Wait {
        FrameLoop* loop = nullptr;
        Condition due;
        bool alreadyOver = false;
        bool atEndOfFrame = false;

        bool await_ready() const { return alreadyOver; }
        void await_suspend(Routine::Handle routine) { loop->enqueue(*this, routine); }
        void await_resume() const {}
    };

    void step(double realSeconds);

    // The length of the current frame and the time since start, both in scaled seconds.
    double deltaTime() const { return m_deltaTime; }
    double time() const { return m_time; }
    double realTime() const { return m_realTime; }
    qint64 frameCount() const { return m_frameCount; }

    double timeScale() const { return m_timeScale; }
    void setTimeScale(double scale) { m_timeScale = scale; }

    Wait frame();
    Wait endOfFrame();
    // Both wait at least until the next frame; real seconds ignore the time scale.
    Wait seconds(double duration);
    Wait realSeconds(double duration);
    // Goes straight on when the condition already holds; otherwise tests it once a frame.
    Wait until(Condition condition);
    // The same, giving up after `limit` real seconds.
    Wait until(Condition condition, double limit);

    // A routine that waits and then calls: `m_routines.start(m_loop.after(0.5, [this] { hide(); }))`.
    Routine after(double duration, std::function<void()> action);
    // A routine that reports its progress, up to exactly 1, once a frame.
    Routine over(double duration, std::function<void(double)> progress);

signals:
    void ticked(double deltaTime);

private:
    struct Waiter {
        std::weak_ptr<RoutineRun> run;
        std::coroutine_handle<> at;
        Condition due;
    };

    void enqueue(Wait& wait, Routine::Handle routine);
    static void resumeDue(std::vector<Waiter>& waiters);

    std::vector<Waiter> m_waiters;
    std::vector<Waiter> m_endOfFrameWaiters;
    double m_deltaTime = 1.0 / 60;
    double m_time = 0;
    double m_realTime = 0;
    double m_timeScale = 1;
    qint64 m_frameCount = 0;
};

} // namespace lurova
