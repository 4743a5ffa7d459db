// Completions that die with their owner, and work done off the main thread.
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

namespace lurova {

// The callback, doing nothing once `owner` is gone.
template <class... Args>
std::function<void(Args...)> whileAlive(QObject* owner, std::function<void(Args...)> callback)
{
    return [alive = QPointer<QObject>(owner), callback = std::move(callback)](Args... args) {
        if (alive && callback)
            callback(std::forward<Args>(args)...);
    };
}

// Lets a routine wait for a callback:
//     Pending<HttpResponse> reply;
//     m_http.send(request, this, reply.receiver());
//     co_await m_loop.until(reply.arrival());
template <class T>
class Pending {
public:
    auto receiver() const
    {
        return [value = m_value](T result) { *value = std::move(result); };
    }
    std::function<bool()> arrival() const
    {
        return [value = m_value] { return value->has_value(); };
    }

    bool arrived() const { return m_value->has_value(); }
    T& operator*() const { return **m_value; }
    T* operator->() const { return &**m_value; }

private:
    std::shared_ptr<std::optional<T>> m_value = std::make_shared<std::optional<T>>();
};

// Runs `work` on a worker thread and gives its result to `done` on the main thread. `work` may outlive the
// owner, so it captures values only.
template <class Work, class Done>
void runInBackground(Work work, QObject* owner, Done done)
{
    using Result = std::invoke_result_t<Work>;
    auto deliver = whileAlive(owner, std::function<void(Result)>(std::move(done)));
    QThreadPool::globalInstance()->start([work = std::move(work), deliver = std::move(deliver)]() mutable {
        auto result = std::make_shared<Result>(work());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [result = std::move(result), deliver = std::move(deliver)] { deliver(std::move(*result)); },
            Qt::QueuedConnection);
    });
}

} // namespace lurova
