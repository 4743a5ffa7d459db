#include "core/online/InternetConnectionChecker.h"

#include "core/online/ServerSession.h"
#include "platform/Async.h"
#include "platform/FrameLoop.h"

namespace lurova {
namespace {

// Long enough that a late answer is not mistaken for the next request's; the decision comes far sooner.
constexpr double kPingTimeoutSeconds = 2;

} // namespace

InternetConnectionChecker::InternetConnectionChecker(FrameLoop& loop, ServerSession& session)
    : m_loop(loop), m_session(session)
{
    m_routine.start(probe());
}

Routine InternetConnectionChecker::probe()
{
    co_await m_loop.frame();
    m_checked = false;
    m_connected = false;

    HttpRequest ping = m_session.request("GET", "/health");
    ping.timeoutSeconds = kPingTimeoutSeconds;
    Pending<bool> answered;
    m_session.send(ping, this,
                   [receive = answered.receiver()](const HttpResponse& response) { receive(response.ok()); });
    co_await m_loop.seconds(kReplySeconds);

    // Only whether the ping came back in time counts, not how fast.
    m_connected = answered.arrived() && *answered;
    m_checked = true;
    if (m_connected)
        emit OnInternetConnected();
    emit decided();
}

} // namespace lurova
