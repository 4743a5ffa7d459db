// The desktop's notifications on a session bus of the test's own, with a notification service that records
// what it is asked to show: a planned notification appears at its time, and a cancelled one never does.
#include "platform/linux/LinuxDesktop.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

// What a desktop's notification service would show.
class RecordingService final : public QDBusVirtualObject {
public:
    QStringList shown;

    QString introspect(const QString&) const override { return {}; }
    // Answers only Notify and leaves other calls unhandled. Arguments 3 and 4 of that call are the
    // summary and the body; a missing one would be recorded as an empty text. The reply carries
    // the notification's id, for which the count so far serves: 1 for the first, 2 for the second.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QLatin1String("Notify"))
            return false;
        const QList<QVariant> arguments = message.arguments();
        shown << arguments.value(3).toString() + " | " + arguments.value(4).toString();
        connection.send(message.createReply(QVariant::fromValue(uint(shown.size()))));
        return true;
    }
};

// Keeps this thread's event loop turning while it waits, since timers and bus messages are handled
// there. The condition is asked once more at the end, so one that came true in the last round
// still counts.
bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return condition();
}

TEST(DesktopNotifications, APlannedNotificationIsShownAtItsTimeAndACancelledOneNever)
{
    QProcess bus;
    // The daemon prints its address on standard output, where readLine below picks it up. Without
    // a fork it stays our child process, so kill ends the daemon itself.
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!bus.waitForStarted(5000))
        GTEST_SKIP() << "no dbus-daemon here";
    ASSERT_TRUE(bus.waitForReadyRead(5000));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    // Must be set before the desktop is created, so that a session bus opened from then on is this
    // daemon and not the user's own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());

    // The service gets a named connection of its own, so it meets the desktop over the bus as
    // another program would.
    QDBusConnection service = QDBusConnection::connectToBus(address, "notification-service");
    RecordingService recorder;
    ASSERT_TRUE(service.registerVirtualObject("/org/freedesktop/Notifications", &recorder));
    ASSERT_TRUE(service.registerService("org.freedesktop.Notifications"));

    {
        // The desktop lives in this inner block so that it is gone before the bus is disconnected
        // and killed.
        LinuxDesktop desktop;
        desktop.registerNotificationChannel({.id = "lurovaNots", .name = "Default Channel"});
        const QDateTime now = QDateTime::currentDateTime();
        desktop.scheduleNotification({.channel = "lurovaNots",
                                      .title = "Kahve Falı hazır!",
                                      .text = "Fincanına baktım",
                                      .fireTime = now.addMSecs(300)});
        // No events have been processed since the notification was planned, so this only rules out
        // one shown directly by the call.
        EXPECT_TRUE(recorder.shown.isEmpty()) << "not before its time";
        EXPECT_TRUE(waitFor([&] { return !recorder.shown.isEmpty(); }, 5000));
        EXPECT_EQ(recorder.shown, QStringList{"Kahve Falı hazır! | Fincanına baktım"});

        desktop.scheduleNotification(
            {.channel = "lurovaNots", .title = "Sonra", .fireTime = now.addMSecs(600)});
        desktop.cancelAllNotifications();
        // The condition never holds, so this waits the full 900 ms. The cancelled notification was
        // due 600 ms after "now", which lies before the end of that wait.
        waitFor([] { return false; }, 900);
        EXPECT_EQ(recorder.shown.size(), 1);
    }
    QDBusConnection::disconnectFromBus("notification-service");
    bus.kill();
    bus.waitForFinished();
}

} // namespace
} // namespace lurova::test
