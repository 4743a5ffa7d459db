// The application's place on the device: its focus and life, the browser and sharing.
#pragma once

#include "platform/Text.h"

#include <QDateTime>
#include <QObject>

namespace lurova {

struct Share {
    QString subject;
    QString text;
    QString url;
};

// One local notification: shown by the desktop at its time, while the app runs.
struct LocalNotification {
    QString channel;
    QString title;
    QString text;
    QString smallIcon;
    QString largeIcon;
    // Local time.
    QDateTime fireTime;
    bool bigText = true;
};

struct NotificationChannel {
    QString id;
    QString name;
    QString description;
    int importance = 3;
};

class Desktop : public QObject {
    Q_OBJECT

public:
    // The running version, as the release list names it.
    static QString version();
    // The store whose update offers apply to this build: "Android", "iOS" or another name.
    static QString storePlatform() { return QStringLiteral("Android"); }

    // Turkish on a Turkish system, English on any other.
    virtual Language systemLanguage() const = 0;
    // The system language's English name, such as "Portuguese".
    virtual QString systemLanguageName() const = 0;
    // Opens an http(s) address in the browser; false when there is none to open.
    virtual bool openUrl(const QString& url) = 0;
    // There is no share sheet here: the text goes to the clipboard and `shared` is emitted.
    void share(const Share& content);

    // False while the window is inactive, hidden or closing.
    bool hasFocus() const { return m_hasFocus; }
    void setFocus(bool hasFocus);

    // Closing the window and SIGTERM end up here too. The process ends once every hold is released.
    void quit();
    bool isQuitting() const { return m_quitting; }
    // Whoever must finish something on `quitting` takes a hold, and releases it within a bounded time.
    void holdQuit() { ++m_holds; }
    void releaseQuit();

    // The notifications the app plans ahead. The desktop shows each at its time while the app runs; none
    // outlives the process.
    virtual void registerNotificationChannel(const NotificationChannel& channel) = 0;
    virtual void scheduleNotification(const LocalNotification& notification) = 0;
    virtual void cancelAllNotifications() = 0;

    // Asks for the whole object tree to be destroyed and built anew, after the current frame.
    void restart() { emit restartRequested(); }

signals:
    void focusChanged(bool hasFocus);
    void quitting();
    void readyToExit();
    void restartRequested();
    void shared();

protected:
    virtual void copyToClipboard(const QString& text) = 0;

private:
    bool m_hasFocus = true;
    bool m_quitting = false;
    int m_holds = 0;
};

} // namespace lurova
