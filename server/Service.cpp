/*
 * Brings up one backend in order of need: data folder, database, request handling, and sockets
 * only once listen is called. The Api and the HTTP server work on the same Database object, so
 * shutdown stops the sockets before the connection is closed.
 */
#include "server/Service.h"

#include "server/Api.h"
#include "server/Database.h"
#include "server/HttpServer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace lurova::server {

Service::Service(ServiceConfig config) : m_config(std::move(config))
{
    // Owner-only permissions are set only when the folder is created here; a folder that already
    // exists keeps the permissions it has.
    if (!QFileInfo::exists(m_config.dataFolder) && QDir().mkpath(m_config.dataFolder))
        QFile::setPermissions(m_config.dataFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_database = std::make_unique<Database>(
        DatabaseAddress::fromText(m_config.database, QDir(m_config.dataFolder).filePath("lurova.sqlite")));
    m_database->open();
    m_api = std::make_unique<Api>(
        *m_database,
        ServiceOptions{
            .publicAddress = m_config.publicAddress,
            .outboxFolder = outboxFolder(),
            .outboxCommand = m_config.outboxCommand,
            .localKey = m_config.localKey,
            .now = m_config.now ? m_config.now : [] { return QDateTime::currentMSecsSinceEpoch(); },
            .ai = {.address = m_config.aiAddress, .key = m_config.aiKey, .dailyLimit = m_config.aiDailyLimit},
            .limits = m_config.limits,
        });
}

Service::~Service()
{
    // Requests must have ended before this thread's connection closes. The members then go in
    // reverse order, so the database outlives the Api and the HTTP server.
    stop();
    m_database->closeThreadConnection();
}

QString Service::outboxFolder() const
{
    return QDir(m_config.dataFolder).filePath("outbox");
}

quint16 Service::listen(const QString& host, quint16 port, QString* error)
{
    m_http = std::make_unique<HttpServer>(
        *m_api, *m_database,
        HttpOptions{.threads = m_config.threads,
                    // Without a service the relay answers at once.
                    .aiThreads = m_config.aiAddress.isEmpty() ? 1 : m_config.limits.aiConcurrent,
                    .connections = m_config.limits.connections,
                    .trustedProxy = m_config.trustedProxy});
    // Binding and serving are separate steps: the default link address needs the port that bind
    // returns, and it must be set before the first request is answered.
    const quint16 bound = m_http->bind(host, port, error);
    if (bound == 0)
        return 0;
    // Links in mails must work, so by default they lead to where the server really is.
    if (m_config.publicAddress.isEmpty())
        m_config.publicAddress = QString("http://%1:%2").arg(host).arg(bound);
    m_api->setPublicAddress(m_config.publicAddress);
    m_http->serve();
    return bound;
}

void Service::stop()
{
    // Null until listen has been called; the destructor comes through here too.
    if (m_http)
        m_http->stop();
}

} // namespace lurova::server
