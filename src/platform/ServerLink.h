// Where the app's backend answers, and what the app's own server offers besides a shared one.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace lurova {

struct ServerLink {
    // http://127.0.0.1:PORT for the app's own server, or the configured https://host.
    QUrl address;
    // True when the server runs inside this process.
    bool isOwn = false;
    // Only the own server accepts the stand-in providers' credentials, made with this key.
    QByteArray localKey;
    // Where the own server leaves its mails and texts; empty for a shared server.
    QString outboxFolder;
};

} // namespace lurova
