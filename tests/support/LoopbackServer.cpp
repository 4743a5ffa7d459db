/*
 * Runs a server inside the test's process and connects the given fake platform to it, through its
 * server link and through FakeHttp's `network`. Routes that a test scripts still come before the
 * server.
 */
#include "support/LoopbackServer.h"

#include "platform/Desktop.h"
#include "server/Seed.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

// The key the app and the server share for the stand-in providers' credentials.
const QByteArray kLocalKey = "key";

} // namespace

LoopbackServer::LoopbackServer(FakePlatform& device, const Options& options) : m_device(device)
{
    m_service = std::make_unique<server::Service>(server::ServiceConfig{
        .dataFolder = options.dataFolder.isEmpty() ? device.temporary.filePath("server") : options.dataFolder,
        .localKey = kLocalKey,
        .threads = 2,
        .aiAddress = options.aiAddress,
        .aiKey = options.aiKey});
    // Seeding comes before listening, so the first request already finds the content.
    if (options.seeded)
        server::seed(m_service->api(), device.shipped.root(), Desktop::version());
    QString error;
    // Port 0 lets the system pick a free one, so servers running side by side do not collide.
    m_port = m_service->listen("127.0.0.1", 0, &error);
    EXPECT_NE(m_port, 0) << error.toStdString();
    reachThrough(m_port);
    // The platform now points at a member of this object, which must outlive the requests sent
    // through it.
    device.http.network = &m_network;
}

void LoopbackServer::reachThrough(quint16 port)
{
    m_device.server = {.address = QUrl(QString("http://127.0.0.1:%1").arg(port)),
                       .isOwn = true,
                       .localKey = kLocalKey,
                       .outboxFolder = m_service->outboxFolder()};
}

} // namespace lurova::test
