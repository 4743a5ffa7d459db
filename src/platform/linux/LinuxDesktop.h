// The desktop as Qt sees it, with SIGTERM and SIGINT turned into an orderly quit.
#pragma once

#include "platform/Desktop.h"

#include <QHash>
#include <QTimer>

#include <memory>
#include <vector>

namespace lurova {

class LinuxDesktop final : public Desktop {
public:
    LinuxDesktop();

    Language systemLanguage() const override;
    QString systemLanguageName() const override;
    bool openUrl(const QString& url) override;
    void registerNotificationChannel(const NotificationChannel& channel) override;
    void scheduleNotification(const LocalNotification& notification) override;
    void cancelAllNotifications() override;

protected:
    void copyToClipboard(const QString& text) override;

private:
    void quitOnSignals();
    // Hands the notification to the desktop's notification service over the session bus.
    void show(const LocalNotification& notification);

    std::vector<std::unique_ptr<QTimer>> m_planned;
    QHash<QString, NotificationChannel> m_channels;
};

} // namespace lurova
