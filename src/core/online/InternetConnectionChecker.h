// Decides once, at start, whether the device is online: one ping to our server, and 0.2 s to answer.
#pragma once

#include "platform/Routine.h"

#include <QObject>

namespace lurova {

class FrameLoop;
class ServerSession;

class InternetConnectionChecker : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool IsChecked READ IsChecked NOTIFY decided)
    Q_PROPERTY(bool IsConnected READ IsConnected NOTIFY decided)

public:
    static constexpr double kReplySeconds = 0.2;

    // The probe begins on the next frame.
    InternetConnectionChecker(FrameLoop& loop, ServerSession& session);

    bool IsChecked() const { return m_checked; }
    // Meaningful once IsChecked() holds.
    bool IsConnected() const { return m_connected; }

signals:
    // Raised at most once, when the probe decides online.
    void OnInternetConnected();
    void decided();

private:
    Routine probe();

    FrameLoop& m_loop;
    ServerSession& m_session;
    bool m_checked = false;
    bool m_connected = false;
    RoutineSlot m_routine;
};

} // namespace lurova
