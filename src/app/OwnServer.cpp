/*
 * Decides which backend the app talks to and starts one inside the process when none is
 * configured. A non-empty "server.address" ends the constructor with that address alone in the
 * link. Otherwise the service is built, seeded from the shipped content and told to listen, and
 * only then is the link filled in, so a failure on the way leaves its address empty.
 */
#include "app/OwnServer.h"

#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/ShippedFiles.h"
#include "server/Database.h"
#include "server/Seed.h"
#include "server/Service.h"

#include <QDebug>
#include <QRandomGenerator>

namespace lurova {
namespace {

constexpr int kThreads = 2;
constexpr int kKeyBytes = 32;

QByteArray randomKey()
{
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    // The buffer starts uninitialised and is filled as 32 / 4 = 8 words of 32 bits. kKeyBytes must
    // stay a multiple of 4, or the last bytes would keep whatever was in memory.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), kKeyBytes / 4);
    return key;
}

} // namespace

OwnServer::OwnServer(const Settings& settings, const DataFolder& dataFolder, const ShippedFiles& shipped)
{
    const QString shared = settings.value("server.address");
    if (!shared.isEmpty()) {
        m_link.address = QUrl(shared);
        return;
    }
    try {
        server::ServiceConfig config{
            .dataFolder = dataFolder.path("server"),
            .outboxCommand = settings.value("server.outbox-command"),
            .localKey = randomKey(),
            .threads = kThreads,
            // The device's own service, reached like a shared server's: through the relay.
            .aiAddress = settings.value("ai.address"),
            .aiKey = settings.value("ai.key"),
            .aiDailyLimit = settings.value("ai.limit").isEmpty() ? 60 : settings.value("ai.limit").toInt(),
        };
        m_service = std::make_unique<server::Service>(config);
        // Seeding comes before listen, so no client can connect before the shipped items are in.
        const server::SeedReport report = server::seed(m_service->api(), shipped.root(), Desktop::version());
        if (!report.written.isEmpty())
            qInfo().noquote() << "The app's own server took in" << report.written.size() << "shipped items";
        QString error;
        // Port 0 lets the system choose a free port, and the result is the port really taken, with
        // 0 meaning failure.
        const quint16 port = m_service->listen("127.0.0.1", 0, &error);
        if (port == 0) {
            qCritical().noquote() << error;
            return;
        }
        m_link = {.address = QUrl(QString("http://127.0.0.1:%1").arg(port)),
                  .isOwn = true,
                  .localKey = config.localKey,
                  .outboxFolder = m_service->outboxFolder()};
    } catch (const server::StoreError& error) {
        qCritical().noquote() << "The app's own server cannot start:" << error.what();
    }
}

// Defined here because the header only forward-declares server::Service, and unique_ptr needs the
// complete type to delete it.
OwnServer::~OwnServer() = default;

} // namespace lurova
