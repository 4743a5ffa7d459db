// With no server configured the app runs its own, seeded, on loopback; with one configured it runs none.
#include "app/OwnServer.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/ShippedFiles.h"
#include "platform/linux/QtHttp.h"
#include "server/JsonTree.h"
#include "support/FakePlatform.h"

namespace lurova::test {
namespace {

struct OwnServerTest : testing::Test, FakePlatform {
    // Sends one request over a real socket and turns the callback into a return value by running
    // the event loop for up to 20 seconds. When no reply comes, the expectation fails and a
    // default response goes back, so the caller's own comparison still runs.
    HttpResponse send(HttpRequest request)
    {
        std::optional<HttpResponse> reply;
        QObject owner;
        real.send(request, &owner, [&](const HttpResponse& got) { reply = got; });
        EXPECT_TRUE(runInRealTimeUntil([&] { return reply.has_value(); }, 20));
        return reply.value_or(HttpResponse{});
    }

    QtHttp real;
};

TEST_F(OwnServerTest, StartsSeededOnLoopbackWhenNoServerIsConfigured)
{
    const QString shipped = temporary.filePath("shipped");
    ASSERT_TRUE(writeAtomically(shipped + "/packages/smallOnline.lurova", "small"));

    const OwnServer own(settings, dataFolder, ShippedFiles(shipped));
    const ServerLink& link = own.link();
    // Stops here when no own server was started, since every request below goes to its address.
    ASSERT_TRUE(link.isOwn);
    EXPECT_EQ(link.address.host(), "127.0.0.1");
    EXPECT_FALSE(link.localKey.isEmpty());
    EXPECT_EQ(link.outboxFolder, dataFolder.path("server/outbox"));
    EXPECT_TRUE(QFileInfo::exists(dataFolder.path("server/lurova.sqlite")));

    const QString address = link.address.toString();
    EXPECT_EQ(send({.url = QUrl(address + "/health")}).status, 200);
    // The health request went without a token; the two reads below carry the one from this
    // anonymous session.
    const HttpResponse session = send({.method = "POST", .url = QUrl(address + "/auth/anonymous")});
    const QByteArray token =
        QByteArray::fromStdString(server::Json::parse(session.body.toStdString()).value("token", ""));
    const QList<std::pair<QByteArray, QByteArray>> signedIn = {{"Authorization", "Bearer " + token}};
    // The release is stored as a list of one, so an app at version 1.2.3 gets ["1.2.3"] as the
    // body.
    EXPECT_EQ(send({.url = QUrl(address + "/db/Versions/Release"), .headers = signedIn}).body,
              "[\"" + Desktop::version().toUtf8() + "\"]");
    // A first seed files the packages under data version 1, which is the 1 in this path.
    EXPECT_EQ(
        send({.url = QUrl(address + "/files/OnlineSohbetData/1/smallOnline.lurova"), .headers = signedIn})
            .body,
        "small");
}

TEST_F(OwnServerTest, RunsNoneWhenASharedServerIsConfigured)
{
    // Has to be set before OwnServer is constructed, because the link is checked straight after.
    settings.set("server.address", "https://lurova.example");
    const OwnServer own(settings, dataFolder, shipped);
    EXPECT_FALSE(own.link().isOwn);
    EXPECT_EQ(own.link().address, QUrl("https://lurova.example"));
    EXPECT_TRUE(own.link().localKey.isEmpty());
    // No folder means that nothing was started or seeded, which the link alone would not show.
    EXPECT_FALSE(QFileInfo::exists(dataFolder.path("server")));
}

} // namespace
} // namespace lurova::test
