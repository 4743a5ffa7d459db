/*
 * Asks the server's health in an endless routine begun by the constructor, and signals when the
 * answer differs from the last one. Each round waits for its reply before the next pause starts,
 * so checks do not overlap.
 */
#include "core/online/ServerReachability.h"

#include "core/online/ServerSession.h"
#include "platform/Async.h"
#include "platform/FrameLoop.h"

namespace lurova {

ServerReachability::ServerReachability(FrameLoop& loop, ServerSession& session)
    : m_loop(loop), m_session(session)
{
    m_routine.start(watch());
}

Routine ServerReachability::watch()
{
    while (true) {
        co_await m_loop.realSeconds(kCheckSeconds);
        HttpRequest check = m_session.request("GET", "/health");
        check.timeoutSeconds = kTimeoutSeconds;
        Pending<bool> answered;
        m_session.send(check, this, [receive = answered.receiver()](const HttpResponse& response) {
            receive(response.ok());
        });
        co_await m_loop.until(answered.arrival());
        // A steady state stays quiet: two failed checks in a row give one signal.
        if (*answered != m_reachable) {
            m_reachable = *answered;
            emit reachableChanged(m_reachable);
        }
    }
}

} // namespace lurova
