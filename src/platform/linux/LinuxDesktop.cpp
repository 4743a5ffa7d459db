#include "platform/linux/LinuxDesktop.h"

#include <QClipboard>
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
    eventfd_write(signalEvent, 1);
}

} // namespace

LinuxDesktop::LinuxDesktop()
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { setFocus(state == Qt::ApplicationActive); });
    quitOnSignals();
}

Language LinuxDesktop::systemLanguage() const
{
    return QLocale::system().language() == QLocale::Turkish ? Language::Turkish : Language::English;
}

bool LinuxDesktop::openUrl(const QString& url)
{
    const QUrl address(url);
    return (address.scheme() == "https" || address.scheme() == "http") && QDesktopServices::openUrl(address);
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
        notifier->setEnabled(false);
        quit();
    });
    std::signal(SIGTERM, noteSignal);
    std::signal(SIGINT, noteSignal);
}

} // namespace lurova
