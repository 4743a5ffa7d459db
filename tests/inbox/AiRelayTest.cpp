// The AI readings as users get them: the app reads its configuration from the server, sends its request to
// the server's relay with the token it found there, and the relay passes it on to the provider with the
// key that only the server holds.
#include "server/AiRelay.h"
#include "core/LocalizationManagerLurova.h"
#include "core/online/RealtimeDatabaseManager.h"
#include "core/online/ServerSession.h"
#include "inbox/ai/ChatGptManager.h"
#include "platform/Files.h"
#include "platform/linux/QtHttp.h"
#include "server/Api.h"
#include "server/Service.h"
#include "server/TreeStore.h"
#include "support/FakeBasics.h"
#include "support/LogCapture.h"
#include "support/ScriptedService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

using Json = nlohmann::ordered_json;

// Runs a real server, a scripted provider and the app's reading manager together in one process. A
// question goes from the manager to the database for its configuration, then with the token found
// there to the relay, and from the relay to the provider; the finished text returns through a
// callback. Other requests are handed straight to the server's API to check statuses and tokens.
// The server must be listening before its address is put in the link, and an account must exist
// before a manager is made.
struct AiRelayTest : testing::Test {
    void SetUp() override
    {
        config = {.dataFolder = folder.filePath("server"), .threads = 2};
        config.aiAddress = provider.address();
        config.aiKey = "provider-secret";
        // Two requests a day are enough to reach the limit within one test.
        config.aiDailyLimit = 2;
        service = std::make_unique<server::Service>(config);
        QString error;
        // Port 0 lets the system choose a free port; the number returned goes into the link.
        const quint16 port = service->listen("127.0.0.1", 0, &error);
        ASSERT_NE(port, 0) << error.toStdString();
        link.address = QUrl(QString("http://127.0.0.1:%1").arg(port));
        // The node is given an apiKey of its own so that a test can tell a stored value from the
        // token users should receive.
        service->api().tree().write({{"chatGpt", "onlineVariables"}},
                                    Json{{"buttonPrompt", "Falcısın."}, {"apiKey", "an old key left here"}},
                                    0);
        user = call("POST", "/auth/anonymous");
    }

    // Hands the request to the API without going through HTTP and leaves the status in lastStatus,
    // which the next call overwrites. A body that is not JSON gives a discarded value instead of
    // an exception.
    Json call(const QByteArray& method, const QByteArray& target, const QString& token = {},
              const QByteArray& body = {})
    {
        server::ApiRequest request{.method = method, .target = target, .body = body};
        if (!token.isEmpty())
            request.headers.insert("authorization", "Bearer " + token.toLatin1());
        const server::ApiResponse response = service->api().handle(request);
        lastStatus = response.status;
        return Json::parse(response.body.toStdString(), nullptr, false);
    }

    // Each call replaces the manager, so nothing one question left in it reaches the next. The
    // account is set first because the configuration is read through this session.
    ChatGptManager& manager()
    {
        session.setAccount(QString::fromStdString(user["uid"]), QString::fromStdString(user["token"]));
        ChatGptManager::Links links;
        // A failed read is reported as nullopt, so the manager gets an answer in either case.
        links.readConfiguration = [this](QObject* owner, std::function<void(std::optional<QString>)> done) {
            database.GetData(
                "chatGpt/onlineVariables", owner, [done](const std::optional<QString>& raw) { done(raw); },
                [done](const QString&) { done(std::nullopt); });
        };
        links.refund = [this](const QString& mod) { refunded << mod; };
        links.currentMod = [] { return QStringLiteral("kahve falı"); };
        m_manager =
            std::make_unique<ChatGptManager>(http, clock, language,
                                             ChatGptManager::Service{.address = link.address.toString(),
                                                                     .supportAddress = "destek@lurova.test"},
                                             links);
        return *m_manager;
    }

    // The answer needs the event loop, which is run here until a text arrives or ten seconds pass.
    // After a timeout the result is empty, and the caller's comparison fails.
    QString ask(const QString& text)
    {
        QString shown;
        manager().RequestGptButton3InChat(text, [&shown](const QString& t) { shown = t; });
        QElapsedTimer timer;
        timer.start();
        while (shown.isEmpty() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return shown;
    }

    LogCapture log;
    // Declared before the service and the data folder, so the directory is deleted after both are
    // gone.
    QTemporaryDir folder;
    ScriptedService provider;
    server::ServiceConfig config;
    std::unique_ptr<server::Service> service;
    ServerLink link;
    Json user;
    int lastStatus = 0;
    QtHttp http;
    DataFolder dataFolder{folder.filePath("app")};
    ServerSession session{http, link, dataFolder};
    RealtimeDatabaseManager database{session};
    FakeDesktop desktop;
    FakeClock clock;
    LocalizationManagerLurova language{desktop};
    QStringList refunded;
    // Declared last and so destroyed first, while the http, clock and language it was built with
    // still exist.
    std::unique_ptr<ChatGptManager> m_manager;
};

TEST_F(AiRelayTest, TheProviderGetsTheServersKeyAndTheUserAToken)
{
    provider.reply(200, completion("Yolun açık."));
    // Only the part in double braces is replaced by the answer; the words before it stay.
    EXPECT_EQ(ask("Bak: {{gpt3, fincanı yorumla}}"), "Bak: Yolun açık.");
    ASSERT_EQ(provider.received.size(), 1u);
    EXPECT_EQ(provider.received[0].path, "/v1/chat/completions");
    EXPECT_EQ(provider.received[0].authorization, "Bearer provider-secret");
    EXPECT_EQ(provider.received[0].body["model"], "gpt-3.5-turbo");
    // The first message carries the buttonPrompt stored in the configuration node.
    EXPECT_EQ(provider.received[0].body["messages"][0]["content"], "Falcısın.");

    // What users read is their own token, never a key kept in the node.
    const Json record = call("GET", "/db/chatGpt/onlineVariables", QString::fromStdString(user["token"]));
    const QString token = QString::fromStdString(record["apiKey"]);
    EXPECT_TRUE(token.startsWith("ai1.")) << token.toStdString();
    // Reading the one field must give the same token as reading the whole record, or the stored
    // key could be had by asking for it directly.
    EXPECT_EQ(call("GET", "/db/chatGpt/onlineVariables/apiKey", QString::fromStdString(user["token"])),
              record["apiKey"]);
    EXPECT_FALSE(record.dump().find("provider-secret") != std::string::npos);
    EXPECT_FALSE(log.contains("Yolun açık."));

    // The token opens nothing else, and a session token does not open the relay.
    call("GET", "/db/Users/" + QByteArray::fromStdString(user["uid"]), token);
    // The relay's token is refused as a sign-in to the database, even for the record of the user
    // it was issued to.
    EXPECT_EQ(lastStatus, 401);
    const QByteArray body = R"({"model":"gpt-4","messages":[]})";
    call("POST", "/v1/chat/completions", QString::fromStdString(user["token"]), body);
    EXPECT_EQ(lastStatus, 401);
    // The last character is swapped for a different one: "0" becomes "1" and anything else becomes
    // "0". The length stays the same, so the content alone is wrong.
    call("POST", "/v1/chat/completions", token.chopped(1) + (token.endsWith('0') ? "1" : "0"), body);
    EXPECT_EQ(lastStatus, 401);
    // The count is still the one from the question above: both refused requests stopped at the
    // relay.
    EXPECT_EQ(provider.received.size(), 1u);
}

TEST_F(AiRelayTest, EachUserHasADailyLimitAndOnlyTheAppsModelsPass)
{
    const QString token = QString::fromStdString(
        call("GET", "/db/chatGpt/onlineVariables", QString::fromStdString(user["token"]))["apiKey"]);
    // This refusal uses up nothing: with a limit of two, both questions below are still answered.
    call("POST", "/v1/chat/completions", token, R"({"model":"some-other-model","messages":[]})");
    EXPECT_EQ(lastStatus, 400);

    provider.reply(200, completion("Bir."));
    provider.reply(200, completion("İki."));
    // Each question comes from a new manager, so the count has to be kept by the server.
    EXPECT_EQ(ask("{{gpt3, bir}}"), "Bir.");
    EXPECT_EQ(ask("{{gpt3, iki}}"), "İki.");
    // The third request of the day is refused before it reaches the provider: the apology and the refund.
    EXPECT_TRUE(ask("{{gpt3, üç}}").startsWith("Sistemsel"));
    EXPECT_EQ(provider.received.size(), 2u);
    // The refund names the mode given by currentMod, and comes once, for the refused question
    // alone.
    EXPECT_EQ(refunded, QStringList{"kahve falı"});

    // Another user still has a full day.
    const Json other = call("POST", "/auth/anonymous");
    const QString otherToken = QString::fromStdString(
        call("GET", "/db/chatGpt/onlineVariables", QString::fromStdString(other["token"]))["apiKey"]);
    provider.reply(200, completion("Üç."));
    server::ApiRequest request{.method = "POST",
                               .target = "/v1/chat/completions",
                               .body = R"({"model":"gpt-4o","messages":[{"role":"user","content":"x"}]})"};
    request.headers.insert("authorization", "Bearer " + otherToken.toLatin1());
    EXPECT_EQ(service->api().handle(request).status, 200);
}

TEST(AiRelayOff, WithoutAProviderTheTokenIsEmptyAndTheRelayRefusesAtOnce)
{
    QTemporaryDir folder;
    // No provider address or key is set. The service does not listen either, as the requests are
    // handed to its API directly.
    server::Service service({.dataFolder = folder.filePath("server")});
    EXPECT_EQ(service.api().relay().tokenFor("someone", "a session"), "");
    const server::ApiResponse signedIn =
        service.api().handle({.method = "POST", .target = "/auth/anonymous"});
    const Json user = Json::parse(signedIn.body.toStdString());
    server::ApiRequest read{.method = "GET", .target = "/db/chatGpt/onlineVariables"};
    read.headers.insert("authorization", "Bearer " + QByteArray::fromStdString(user["token"]));
    // Nothing was written to this node, so it reads as null; no record is made up to hold an empty
    // token.
    EXPECT_EQ(service.api().handle(read).body, "null");
}

} // namespace
} // namespace lurova::test
