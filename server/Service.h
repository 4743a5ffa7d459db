// One running backend: the database, the requests on it and, once started, the sockets. The app's own
// server and lurova-server are both this.
#pragma once

#include "server/Api.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace lurova::server {

class Database;
class HttpServer;

struct ServiceConfig {
    // Holds the SQLite file and the outbox.
    QString dataFolder;
    // A postgresql:// address; empty for SQLite in the data folder.
    QString database;
    // Where mailed links lead; empty: the address that it listens on.
    QString publicAddress;
    QString outboxCommand;
    QByteArray localKey;
    int threads = 4;
    // The chat-completion service that signed-in users reach through this server.
    QString aiAddress;
    QString aiKey;
    int aiDailyLimit = 60;
    Limits limits;
    // The address of a proxy in front of the server, whose X-Forwarded-For names the real client.
    QString trustedProxy;
    // Milliseconds since 1970; the system's clock when empty.
    std::function<qint64()> now;
};

class Service {
public:
    // Opens the database, creating its tables. Throws StoreError.
    explicit Service(ServiceConfig config);
    ~Service();

    // Gives the port, or 0 with the reason in `error`.
    quint16 listen(const QString& host, quint16 port, QString* error);
    void stop();

    Api& api() { return *m_api; }
    Database& database() { return *m_database; }
    QString outboxFolder() const;
    const ServiceConfig& config() const { return m_config; }

private:
    ServiceConfig m_config;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<Api> m_api;
    std::unique_ptr<HttpServer> m_http;
};

} // namespace lurova::server
