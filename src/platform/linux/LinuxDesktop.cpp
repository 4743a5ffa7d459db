/*
 * Links the program to the desktop session through Qt and D-Bus. A notification waits in a
 * single-shot timer that this object owns; when the timer fires, the channel registered under its
 * name decides the urgency that is sent. Termination signals travel from the handler through an
 * eventfd to the event loop, where quit can run as ordinary code.
 */
#include "platform/linux/LinuxDesktop.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDebug>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QUrl>

#include <csignal>
#include <sys/eventfd.h>

namespace lurova {
namespace {

// A signal handler can reach nothing but a global, and may do little more than write to it.
int signalEvent = -1;

void noteSignal(int)
{
    // This makes the descriptor readable, which wakes the notifier in the event loop.
    eventfd_write(signalEvent, 1);
}

} // namespace

LinuxDesktop::LinuxDesktop()
{
    // The application object must exist before this constructor runs.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { setFocus(state == Qt::ApplicationActive); });
    quitOnSignals();
}

Language LinuxDesktop::systemLanguage() const
{
    return QLocale::system().language() == QLocale::Turkish ? Language::Turkish : Language::English;
}

QString LinuxDesktop::systemLanguageName() const
{
    return QLocale::languageToString(QLocale::system().language());
}

bool LinuxDesktop::openUrl(const QString& url)
{
    const QUrl address(url);
    // QUrl lower-cases the scheme, so capitals in it pass too. Any other scheme returns false
    // without reaching the desktop.
    return (address.scheme() == "https" || address.scheme() == "http") && QDesktopServices::openUrl(address);
}

void LinuxDesktop::registerNotificationChannel(const NotificationChannel& channel)
{
    m_channels.insert(channel.id, channel);
}

void LinuxDesktop::scheduleNotification(const LocalNotification& notification)
{
    // A timer reaches a day and more ahead in milliseconds; one that is due already fires at once.
    const qint64 wait = std::max<qint64>(0, QDateTime::currentDateTime().msecsTo(notification.fireTime));
    // QTimer counts in int milliseconds, which ends at about 24.8 days; a notification further
    // ahead is dropped.
    if (wait > std::numeric_limits<int>::max())
        return;
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::VeryCoarseTimer);
    connect(timer.get(), &QTimer::timeout, this, [this, notification] { show(notification); });
    timer->start(int(wait));
    m_planned.push_back(std::move(timer));
}

void LinuxDesktop::cancelAllNotifications()
{
    // Destroying a timer stops it, so what still waits never shows. Notifications already sent are
    // not withdrawn.
    m_planned.clear();
}

void LinuxDesktop::show(const LocalNotification& notification)
{
    // Importance 3 and below is the service's normal urgency; above it, critical.
    const int importance = m_channels.value(notification.channel).importance;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The notification service expects the urgency as a single byte, hence uchar and not int.
    QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue<uchar>(importance > 3 ? 2 : 1)},
                      {QStringLiteral("category"), notification.channel}};
    // The order is fixed by the Notify call: 0 replaces no earlier notification, the empty list
    // offers no actions, and -1 leaves the display time to the service.
    call << QStringLiteral("Lurova") << uint(0) << QStringLiteral("lurova") << notification.title
         << notification.text << QStringList() << hints << int(-1);
    if (!QDBusConnection::sessionBus().isConnected()) {
        qInfo().noquote() << "The desktop has no notification service; a notification was not shown";
        return;
    }
    QDBusConnection::sessionBus().asyncCall(call);
}

void LinuxDesktop::copyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void LinuxDesktop::quitOnSignals()
{
    signalEvent = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(signalEvent, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        // The counter is not read back, so the descriptor stays readable and an enabled notifier
        // would fire again and again.
        notifier->setEnabled(false);
        quit();
    });
    // The handlers come last, so that no signal finds signalEvent still at -1.
    std::signal(SIGTERM, noteSignal);
    std::signal(SIGINT, noteSignal);
}

} // namespace lurova
