// The app's road to lurova-server: its address, and the signed-in account's token, which is kept in the
// data folder so that a sign-in survives a restart.
#pragma once

#include "platform/Http.h"
#include "platform/ServerLink.h"

#include <QObject>
#include <QString>

namespace lurova {

class DataFolder;

class ServerSession : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kFileName = "account.json";
    static constexpr double kTimeoutSeconds = 20;

    ServerSession(Http& http, const ServerLink& link, const DataFolder& dataFolder);

    const ServerLink& link() const { return m_link; }
    const QString& uid() const { return m_uid; }
    bool isSignedIn() const { return !m_token.isEmpty(); }

    // Keeps the account, or forgets it when both are empty.
    void setAccount(const QString& uid, const QString& token);

    // A request to "/db/...", "/files/..." or "/auth/...", carrying the token when there is one.
    HttpRequest request(const QByteArray& method, const QString& route, const QByteArray& body = {}) const;
    void send(const HttpRequest& request, QObject* owner, Http::Done done);

    // "/db/" or "/files/" followed by each key percent-encoded, so that spaces and Turkish letters pass.
    static QString route(const QString& prefix, const QString& path);
    // The server's own words for a refusal, else the transport's.
    static QString describe(const HttpResponse& response);

signals:
    void accountChanged();

private:
    QString serverName() const;

    Http& m_http;
    const ServerLink& m_link;
    QString m_file;
    QString m_uid;
    QString m_token;
};

} // namespace lurova
