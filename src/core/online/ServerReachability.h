// Whether our server answers now: what the app's later network checks ask (the chat's no-internet panel),
// refreshed by a light health check every few seconds, as a phone refreshes its reachability.
#pragma once

#include "platform/Routine.h"

#include <QObject>

namespace lurova {

class FrameLoop;
class ServerSession;

class ServerReachability : public QObject {
    Q_OBJECT

public:
    static constexpr double kCheckSeconds = 5;
    static constexpr double kTimeoutSeconds = 4;

    ServerReachability(FrameLoop& loop, ServerSession& session);

    // True until a check fails: a device is taken to be online until it is seen not to be.
    bool reachable() const { return m_reachable; }

signals:
    void reachableChanged(bool reachable);

private:
    Routine watch();

    FrameLoop& m_loop;
    ServerSession& m_session;
    bool m_reachable = true;
    RoutineSlot m_routine;
};

} // namespace lurova
