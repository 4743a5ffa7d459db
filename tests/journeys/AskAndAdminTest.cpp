// The AI and the administration through the real window, against a real server of this process that passes
// the AI requests on to a scripted service: a question asked in the chat, a review sent from the focus panel,
// and the control panel of an administrator made with the operator's add-admin command, in both languages.
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/InboxWiring.h"
#include "app/PresentationWiring.h"
#include "app/ServiceWiring.h"
#include "app/StartupWiring.h"
#include "app/StateWiring.h"
#include "chat/ChatManager.h"
#include "home/info/BilgiEkraniManager.h"
#include "home/welcome/WelcomeScreen.h"
#include "model/Inbox.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/linux/QtHttp.h"
#include "server/Api.h"
#include "server/Seed.h"
#include "server/Service.h"
#include "server/TreeStore.h"
#include "support/ScriptedService.h"
#include "support/TestEnvironment.h"
#include "support/WindowHarness.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace lurova::test {
namespace {

using Json = nlohmann::ordered_json;

const char* const kProfile[][2] = {
    {"isim", "ipek"},       {"soyisim", "yıldız"},    {"cinsiyet", "kadın"},    {"medeni durum", "bekar"},
    {"meslek", "mimar"},    {"dogum yili", "1994"},   {"dogum ayi", "8"},       {"dogum gunu", "9"},
    {"dogum saati", "21"},  {"dogum dakikasi", "30"}, {"dogum sehri", "izmir"}, {"burc", "aslan"},
    {"yukselen", "terazi"}, {"ayburcu", "balık"},
};

QByteArray aiAnswer(const char* content)
{
    return QByteArray::fromStdString(
        Json{{"choices", {{{"index", 0}, {"message", {{"role", "assistant"}, {"content", content}}}}}}}
            .dump());
}

struct AskAndAdminJourney : WindowHarness {
    explicit AskAndAdminJourney(bool english = false, bool administrator = false)
    {
        const QString serverFolder = temporary.filePath("server");
        if (administrator) {
            // The operator's own command, on the server's data folder, before the server opens it.
            QProcess command;
            command.start(programPath("lurova-server"), {"add-admin", "yonetici@lurova.test", "Deniz",
                                                         "Yönetici", "--data-dir", serverFolder});
            command.write("panel-sifresi-1\n");
            command.closeWriteChannel();
            EXPECT_TRUE(command.waitForFinished(20000));
            EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
        }
        service = std::make_unique<server::Service>(server::ServiceConfig{.dataFolder = serverFolder,
                                                                          .localKey = "key",
                                                                          .threads = 2,
                                                                          .aiAddress = provider.address(),
                                                                          .aiKey = "provider-key"});
        server::seed(service->api(), shipped.root(), Desktop::version());
        QString error;
        const quint16 port = service->listen("127.0.0.1", 0, &error);
        EXPECT_NE(port, 0) << error.toStdString();
        server = {
            .address = QUrl(QString("http://127.0.0.1:%1").arg(port)), .isOwn = true, .localKey = "key"};
        http.network = &realHttp;

        account = administrator ? verifiedAccount("yonetici@lurova.test") : call("POST", "/auth/anonymous");
        clock.set(QDateTime(QDate(2026, 12, 26), QTime(20, 40)));
        startAtHome([&] {
            CurrentPlayerData& player = *tree().state->playerData();
            for (const auto& [name, value] : kProfile)
                player.AddElementToChatVariableList(name, value);
            player.AddElementToChatVariableList("language", english ? "1" : "0");
            player.datas().introGosterildi = true;
            player.datas().isAdmin = administrator;
            player.setAbleToWriteDataOnline();
            tree().services->serverSession.setAccount(QString::fromStdString(account["uid"]),
                                                      QString::fromStdString(account["token"]));
        });
        run(1);
    }

    Json call(const QByteArray& method, const QByteArray& target, const QByteArray& body = {},
              const QString& token = {})
    {
        server::ApiRequest request{.method = method, .target = target, .body = body};
        if (!token.isEmpty())
            request.headers.insert("authorization", "Bearer " + token.toLatin1());
        return Json::parse(service->api().handle(request).body.toStdString(), nullptr, false);
    }

    // Signs up and follows the verification link of the mail in the outbox.
    Json verifiedAccount(const QString& email)
    {
        const Json made =
            call("POST", "/auth/signup",
                 QByteArray::fromStdString(
                     Json{{"email", email.toStdString()}, {"password", "hesap-sifresi"}}.dump()));
        call("POST", "/auth/verify-email", {}, QString::fromStdString(made["token"]));
        QDir outbox(service->outboxFolder());
        const QStringList mails = outbox.entryList(QDir::Files, QDir::Time);
        const QString mail = mails.isEmpty()
                                 ? QString()
                                 : QString::fromUtf8(readFile(outbox.filePath(mails.first())).value_or(""));
        const QString link = QRegularExpression(R"(/auth/action\?[^\s"<]+)").match(mail).captured(0);
        EXPECT_FALSE(link.isEmpty()) << mail.toStdString();
        call("GET", link.toUtf8());
        return call("POST", "/auth/signin",
                    QByteArray::fromStdString(
                        Json{{"email", email.toStdString()}, {"password", "hesap-sifresi"}}.dump()));
    }

    Json node(const QString& path) { return service->api().tree().read({path.split(u'/')}); }
    void setNode(const QString& path, const Json& value)
    {
        service->api().tree().write({path.split(u'/')}, value, 0);
    }

    bool waitReal(const std::function<bool()>& condition, double limit = 20)
    {
        return runInRealTimeUntil(condition, limit);
    }

    ChatManager& chat() { return *tree().chat->manager(); }

    QtHttp realHttp;
    ScriptedService provider;
    std::unique_ptr<server::Service> service;
    Json account;
};

TEST(AskAndAdmin, AQuestionInTheChatIsAnsweredInTheNextBubble)
{
    AskAndAdminJourney app;
    app.provider.reply(200, aiAnswer("Yolun açık İpek; yeni işte seni sabırlı bir başlangıç bekliyor."));
    app.tree().startup->intro()->IntroDoneEvent();
    ASSERT_TRUE(app.waitReal([&] { return app.tree().state->playerData()->isDatabaseLoaded(); }));
    // The opening chat of the first visit is on screen before the user goes on.
    ASSERT_TRUE(app.waitReal([&] { return app.findText("Ben Lurova.") != nullptr; }));
    app.chat().ClickVirtualButton("ask to gpt");
    ASSERT_TRUE(app.waitFor("askPanel"));
    app.tap("askQuestion");
    app.type("Yeni işimde beni neler bekliyor?");
    app.run(0.3);
    EXPECT_TRUE(app.findText("168"));
    app.screenshot("ask-ai-question-tr");
    app.tap("askSend");
    ASSERT_TRUE(app.waitReal([&] { return app.findText("Yolun açık İpek") != nullptr; }));
    app.run(1);
    app.screenshot("ask-ai-answer-tr");
    EXPECT_FALSE(app.find("askPanel"));
    ASSERT_EQ(app.provider.received.size(), 1u);
    EXPECT_EQ(app.provider.received[0].authorization, "Bearer provider-key");
    const std::string asked = app.provider.received[0].body["messages"][1]["content"];
    EXPECT_NE(asked.find("Kullanıcı mesajı:Yeni işimde beni neler bekliyor?"), std::string::npos) << asked;
    EXPECT_NE(asked.find("Benim adım İpek soyadım Yıldız."), std::string::npos) << asked;
}

} // namespace
} // namespace lurova::test
