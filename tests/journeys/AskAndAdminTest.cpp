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
#include "core/economy/EnergyManager.h"
#include "core/economy/PlayerEconomy.h"
#include "home/info/BilgiEkraniManager.h"
#include "home/welcome/WelcomeScreen.h"
#include "model/Inbox.h"
#include "platform/Files.h"
#include "platform/Markup.h"
#include "server/Api.h"
#include "server/Service.h"
#include "server/TreeStore.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedService.h"
#include "support/TestEnvironment.h"
#include "support/WindowHarness.h"

#include "Profile.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace lurova::test {
namespace {

using Json = nlohmann::ordered_json;

// The whole application in a test window, signed in to a server in this process. Calling the
// server's API or reading its tree from here goes past the window, so a test can prepare data and
// check what the interface really stored. By default the user is Turkish-speaking, with an
// anonymous account and no administration rights.
struct AskAndAdminJourney : WindowHarness {
    explicit AskAndAdminJourney(bool english = false, bool administrator = false)
        : service(*this, {.dataFolder = serverFolder(administrator),
                          .aiAddress = provider.address(),
                          .aiKey = "provider-key"})
    {
        // Made in the body rather than the initialiser list because both ways need the running
        // server. The administrator's address is the one given to add-admin, which ties this
        // account to the rights made there.
        account = administrator ? verifiedAccount("yonetici@lurova.test") : call("POST", "/auth/anonymous");
        // Set before the home screen starts, so that everything dated by the app's clock begins
        // from the same evening. The server keeps its own clock, which is why the review test
        // reads the day from the stored stamp.
        clock.set(QDateTime(QDate(2026, 12, 26), QTime(20, 40)));
        startAtHome([&] {
            CurrentPlayerData& player = *tree().state->playerData();
            giveProfile(player);
            player.AddElementToChatVariableList("language", english ? "1" : "0");
            player.datas().introGosterildi = true;
            // The flag behind the control panel's button: without it the button is not on the home
            // screen, as the test of a wrong password shows.
            player.datas().isAdmin = administrator;
            player.setAbleToWriteDataOnline();
            // The same account that was made through the API, so the requests the window sends
            // belong to the uid that tests look up in the tree.
            tree().services->serverSession.setAccount(QString::fromStdString(account["uid"]),
                                                      QString::fromStdString(account["token"]));
        });
        run(1);
    }

    // The server's data folder; with an administrator in it, made by the operator's own command before the
    // server opens the folder.
    QString serverFolder(bool administrator)
    {
        // Called from the initialiser list while the service is still being built, so it may use
        // the harness's temporary folder but not service or account.
        const QString folder = temporary.filePath("server");
        if (administrator) {
            // The real program is run, not a shortcut into the tree, so the control panel tests
            // also cover what the command writes.
            QProcess command;
            command.start(programPath("lurova-server"),
                          {"add-admin", "yonetici@lurova.test", "Deniz", "Yönetici", "--data-dir", folder});
            // The command reads the panel's password from its standard input. Closing the channel
            // afterwards tells it that no more is coming, so that it can't wait for further input
            // until the time limit. This password is separate from the one of the account in
            // verifiedAccount.
            command.write("panel-sifresi-1\n");
            command.closeWriteChannel();
            // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function
            // that returns void.
            EXPECT_TRUE(command.waitForFinished(20000));
            EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
        }
        return folder;
    }

    // Hands a request to the API directly, with no HTTP in between, and returns the parsed body.
    // An empty token sends no authorization header.
    Json call(const QByteArray& method, const QByteArray& target, const QByteArray& body = {},
              const QString& token = {})
    {
        server::ApiRequest request{.method = method, .target = target, .body = body};
        if (!token.isEmpty())
            request.headers.insert("authorization", "Bearer " + token.toLatin1());
        // With exceptions turned off, a body that isn't JSON gives a discarded value instead of
        // throwing. The verification link is opened through here too, and its answer is not looked
        // at.
        return Json::parse(service->api().handle(request).body.toStdString(), nullptr, false);
    }

    // Signs up and follows the verification link of the mail in the outbox.
    Json verifiedAccount(const QString& email)
    {
        // Signing up gives a token, the token asks for the verification mail, the link in the mail
        // verifies the address, and a new sign-in returns the account the caller uses. Each step
        // needs the one before.
        const Json made =
            call("POST", "/auth/signup",
                 QByteArray::fromStdString(
                     Json{{"email", email.toStdString()}, {"password", "hesap-sifresi"}}.dump()));
        call("POST", "/auth/verify-email", {}, QString::fromStdString(made["token"]));
        QDir outbox(service->outboxFolder());
        // Sorted by time with the newest first, so the first name is the mail just sent, even if
        // others are in the outbox.
        const QStringList mails = outbox.entryList(QDir::Files, QDir::Time);
        const QString mail = mails.isEmpty()
                                 ? QString()
                                 : QString::fromUtf8(readFile(outbox.filePath(mails.first())).value_or(""));
        // Matches from the path onwards, leaving out the host, because call takes a target and not
        // a full address. The match ends at a space, a quote or an angle bracket, so the link is
        // found in plain text and inside markup alike.
        const QString link = QRegularExpression(R"(/auth/action\?[^\s"<]+)").match(mail).captured(0);
        EXPECT_FALSE(link.isEmpty()) << mail.toStdString();
        call("GET", link.toUtf8());
        return call("POST", "/auth/signin",
                    QByteArray::fromStdString(
                        Json{{"email", email.toStdString()}, {"password", "hesap-sifresi"}}.dump()));
    }

    // Reads the server's tree in this process, without a request. The path is split at each slash,
    // so a key can't contain one.
    Json node(const QString& path) { return service->api().tree().read({path.split(u'/')}); }
    void setNode(const QString& path, const Json& value)
    {
        service->api().tree().write({path.split(u'/')}, value, 0);
    }

    // The server and the AI stand-in answer on their own threads, in real time; on a loaded machine the
    // chain from a tap to the answer's bubble can take a while.
    bool waitReal(const std::function<bool()>& condition, double limit = 60)
    {
        // Returns whether the condition was met within the limit, in seconds, so callers assert on
        // the result. Anything that depends on an answer from the server or the AI is waited for
        // here.
        return runInRealTimeUntil(condition, limit);
    }

    ChatManager& chat() { return *tree().chat->manager(); }

    // What a tagged text shows, its tags taken out and without the joiners that keep outside text from acting
    // as tags; "" when the item is not on screen.
    QString shownText(const QString& objectName)
    {
        // A missing item gives an empty string, so a wait on contains() stays false until the item
        // appears instead of failing on a null pointer.
        QQuickItem* item = find(objectName);
        return item ? withoutTags(item->property("tagged").toString()).remove(QChar(0x2060)) : QString();
    }

    // Declared before the service, whose configuration takes its address, and destroyed after it,
    // so the address stays served for as long as the server may pass requests on.
    ScriptedService provider;
    LoopbackServer service;
    Json account;
};

TEST(AskAndAdmin, AQuestionInTheChatIsAnsweredInTheNextBubble)
{
    AskAndAdminJourney app;
    // The reply is set before anything is sent, since the request may arrive as soon as the
    // question leaves the field.
    app.provider.reply(200, completion("Yolun açık İpek; yeni işte seni sabırlı bir başlangıç bekliyor."));
    app.tree().startup->intro()->IntroDoneEvent();
    ASSERT_TRUE(app.waitReal([&] { return app.tree().state->playerData()->isDatabaseLoaded(); }));
    // The opening chat of the first visit is on screen before the user goes on.
    ASSERT_TRUE(app.waitReal([&] { return app.findText("Ben Lurova.") != nullptr; }));
    // Opens the panel directly by the button's name; the tests below reach it through the menu
    // instead.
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
    // Exactly one request: a question sent twice would fail here. The check also guards the index
    // used below.
    ASSERT_EQ(app.provider.received.size(), 1u);
    // The key is given only to the server in the fixture, so finding it here shows that the
    // request went through the server.
    EXPECT_EQ(app.provider.received[0].authorization, "Bearer provider-key");
    const std::string asked = app.provider.received[0].body["messages"][1]["content"];
    EXPECT_NE(asked.find("Kullanıcı mesajı:Yeni işimde beni neler bekliyor?"), std::string::npos) << asked;
    // The user typed no name: the sentence about them is added from the profile that the fixture
    // filled in.
    EXPECT_NE(asked.find("Benim adım İpek soyadım Yıldız."), std::string::npos) << asked;
}

// From the chat's menu to the question panel, as a returning user goes there.
void openTheAskPanel(AskAndAdminJourney& app)
{
    // Set before the intro ends, because the chat then opens with the choices for a returning user
    // instead of the first visit's greeting. The gold pays for the question.
    app.tree().state->playerData()->datas().dahaOnceGeldi = true;
    app.tree().state->playerData()->datas().energy = 10;
    app.tree().startup->intro()->IntroDoneEvent();
    // Each answer only appears after the one before it was tapped, so every step waits for its own
    // text. The item is looked up again after the pause, in case it was replaced meanwhile.
    for (const char* answer : {"Menüye geçelim", "Seninle konuşalım", "Bir şey sor"}) {
        ASSERT_TRUE(app.waitReal([&] { return app.findText(answer) != nullptr; }, 30)) << answer;
        app.run(0.5);
        app.tap(app.findText(answer));
    }
    // A failed assertion leaves only this function; the test that called it goes on.
    ASSERT_TRUE(app.waitReal([&] { return app.find("askPanel") != nullptr; }));
    app.run(1);
}

// Bars and braces typed into the question are words of it: the whole question reaches the AI and the answer
// takes the block's place in one bubble.
TEST(AskAndAdmin, AQuestionWithBarsAndBracesReachesTheAiWhole)
{
    AskAndAdminJourney app;
    app.provider.reply(200, completion("Sabırlı ol; güzel günler yakın."));
    openTheAskPanel(app);
    // Read once the panel is open, so the difference measured at the end is the price of the
    // question alone.
    const float gold = app.tree().state->playerData()->datas().energy;
    app.tap("askQuestion");
    // The chat's own blocks are written between double braces, so the braces in the middle of this
    // question would end its block early if they were taken as syntax.
    app.type("Aşk || baz}} ne olacak?");
    app.run(0.3);
    app.tap("askSend");
    ASSERT_TRUE(app.waitReal([&] { return app.findText("Sabırlı ol") != nullptr; }));
    app.run(1);
    app.screenshot("ask-ai-bars-tr");
    // No piece of the block is left over in a bubble of its own: only the reply shows the question.
    EXPECT_FALSE(app.findText("olacak?}}"));
    ASSERT_EQ(app.provider.received.size(), 1u);
    // Outside text is sent with invisible joiners and with a look-alike, U+2223, in place of each
    // bar. Both are undone here, so the comparison is with what the user typed.
    QString asked = QString::fromStdString(app.provider.received[0].body["messages"][1]["content"]);
    asked.remove(QChar(0x2060)).replace(QChar(0x2223), u'|');
    EXPECT_TRUE(asked.contains("Kullanıcı mesajı:Aşk || baz}} ne olacak?")) << asked.toStdString();
    // 10 before, 9 after. Whole numbers of this size are exact in a float, so plain equality
    // holds.
    EXPECT_EQ(app.tree().state->playerData()->datas().energy, gold - 1) << "the question costs what it says";
}

// Leaving the field with too few words closes the panel and goes back to the menu, for nothing.
TEST(AskAndAdmin, LeavingTheQuestionEmptyClosesThePanelForNothing)
{
    AskAndAdminJourney app;
    openTheAskPanel(app);
    const float gold = app.tree().state->playerData()->datas().energy;
    app.tap("askQuestion");
    // A single word is too short to be sent.
    app.type("ne");
    app.run(0.3);
    // A point near the top of the panel, given in its own coordinates and mapped to the scene. It
    // lies outside the field, so the tap takes the focus away from it.
    app.tapAt(app.find("askPanel")->mapToScene(QPointF(250, 20)));
    ASSERT_TRUE(app.waitReal([&] { return app.find("askPanel") == nullptr; }, 5));
    EXPECT_EQ(app.tree().state->playerData()->Mod(), "ana menu");
    // Time for a late charge or a late request to show up before both are ruled out below.
    app.run(2);
    app.screenshot("ask-ai-left-empty-tr");
    EXPECT_EQ(app.tree().state->playerData()->datas().energy, gold);
    EXPECT_TRUE(app.provider.received.empty());
}

// The chat's own readings by the online reader: a word from the sky answered in its bubble, the reader given
// the whole message around the block; and a weekly reading saved to the inbox, which the answer fills.
TEST(AskAndAdmin, TheSkysWordIsAnsweredInItsBubbleAndTheWeekInTheInbox)
{
    AskAndAdminJourney app;
    // Set before the menu is walked through, as the choice of the reading sends the request by
    // itself, with no further tap.
    app.provider.reply(200, completion("Bugün Ay sana cesaret fısıldıyor."));
    app.tree().state->playerData()->datas().dahaOnceGeldi = true;
    app.tree().state->playerData()->datas().energy = 10;
    app.tree().startup->intro()->IntroDoneEvent();
    // An assertion that fails in a lambda leaves just the lambda, so the text of the answer is
    // printed to show which step stopped.
    const auto tapAnswer = [&app](const char* answer) {
        ASSERT_TRUE(app.waitReal([&] { return app.findText(answer) != nullptr; }, 30)) << answer;
        app.run(0.5);
        app.tap(app.findText(answer));
    };
    tapAnswer("Menüye geçelim");
    tapAnswer("Yıldızlar ve sayılar");
    tapAnswer("Yıldızlardan bir söz");
    ASSERT_TRUE(app.waitReal([&] { return app.findText("Bugün Ay sana cesaret fısıldıyor.") != nullptr; }));
    // The words after the block follow the answer, so the message goes on where the block stood.
    ASSERT_TRUE(app.waitReal([&] { return app.findText("Bu söz bugün yanında olsun.") != nullptr; }));
    app.run(1);
    app.screenshot("ai-word-from-the-sky-tr");
    ASSERT_EQ(app.provider.received.size(), 1u);
    const QString asked = QString::fromStdString(app.provider.received[0].body["messages"][1]["content"]);
    // The reader gets the sentence before the block, with the user's name already filled in, then
    // the block and the sentence after it.
    EXPECT_TRUE(asked.contains("Gözlerimi kapatıp gökyüzüne senin için baktım, İpek."))
        << asked.toStdString();
    EXPECT_TRUE(asked.contains("{{gpt4o, Kullanıcıya bugünü için")) << asked.toStdString();
    EXPECT_TRUE(asked.contains("Bu söz bugün yanında olsun.")) << "the text after the block too";
    // The word that opens the block chooses the model: gpt4o here asks for gpt-4o, and the weekly
    // reading's gpt4 asks for gpt-4.
    EXPECT_EQ(app.provider.received[0].body["model"], "gpt-4o");
    EXPECT_FALSE(app.findText("{{gpt4o"));

    // Replaces the first reply before the weekly reading is chosen; otherwise the inbox would
    // receive the word from the sky again.
    app.provider.reply(200,
                       completion("Aşk: sakin bir hafta. İş: yeni bir kapı. Sağlık: dinlenmeye vakit ayır."));
    tapAnswer("Başka bir şeye bakalım");
    tapAnswer("Haftamın yorumu");
    ASSERT_TRUE(
        app.waitReal([&] { return app.findText("Yorumun hazır olunca gelen kutuna düşecek.") != nullptr; }));
    // Looks the entry up anew on each call, because it may not be there yet and its text changes
    // when the answer arrives. Null means that no weekly reading has been added; the inbox itself
    // has to exist.
    const auto weekly = [&]() -> RenderedText::Entry {
        for (const auto& entry : findInbox(app.tree().state->playerData()->datas())->renderedTexts)
            if (entry->mod == "haftalık yorum")
                return entry;
        return nullptr;
    };
    // The pointer is tested first, since the wait also runs while there is no entry.
    ASSERT_TRUE(app.waitReal([&] { return weekly() && weekly()->text.startsWith("Aşk: sakin"); }));
    // The last request, since the first one in the list is still the word from the sky.
    EXPECT_EQ(app.provider.received.back().body["model"], "gpt-4");
    // The text is already stored, but the entry's time to be shown is still ahead: an early answer
    // doesn't make the reading ready early.
    EXPECT_GT(weekly()->uIInformation.showTimeStamp, app.clock.now().toSecsSinceEpoch())
        << "it waits its time";
    EXPECT_FALSE(app.findText("{{gpt4")) << "the block is never shown";
    app.run(1);
    app.screenshot("ai-week-ahead-tr");
}

TEST(AskAndAdmin, AQuestionAboutAReadingInTheInboxIsAnsweredInTheInbox)
{
    AskAndAdminJourney app;
    const Moment now{app.clock.now(), Language::Turkish};
    RenderedText::Text reading(now, "kahve falı", "Fincanında uzun bir yol ve bir kuş var.");
    reading.isOpened = true;
    // Added before the inbox tab is opened, where the test then finds it as row 0.
    appendToInbox(app.tree().state->playerData()->datas(), reading);
    app.provider.reply(200, completion("Kuş bir mektup demek: uzaklardan iyi bir haber geliyor."));
    app.tap("homeTabs1");
    app.run(0.5);
    app.tap("inboxRow0");
    ASSERT_TRUE(app.waitFor("focusAskGpt"));
    app.tap("focusAskGpt");
    ASSERT_TRUE(app.waitReal([&] { return app.find("askPanel") != nullptr; }));
    EXPECT_TRUE(app.findText("Falın hakkında sor"));
    app.tap("askQuestion");
    app.type("Kuş ne anlama geliyor?");
    app.screenshot("ask-ai-inbox-question-tr");
    app.tap("askSend");
    // Compares whole texts, so an entry that holds the answer with leftovers of a block or a
    // prefix around it would not count.
    const auto answered = [&] {
        for (const auto& entry : findInbox(app.tree().state->playerData()->datas())->renderedTexts)
            if (entry->text == "Kuş bir mektup demek: uzaklardan iyi bir haber geliyor.")
                return true;
        return false;
    };
    ASSERT_TRUE(app.waitReal(answered));
    (void)app.waitReal([&] { return app.findText("Sorunu aldım.") || app.findText("Güzel bir soru"); }, 5);
    app.run(1);
    app.screenshot("ask-ai-inbox-response-tr");
    // The chat confirms with one of two texts, so either is accepted.
    EXPECT_TRUE(app.findText("Sorunu aldım.") || app.findText("Güzel bir soru"));
    const std::string asked = app.provider.received[0].body["messages"][1]["content"];
    // The question comes first, then an empty line and the heading of the reading, with the
    // reading's own words after it. Without them the AI would be asked about a bird it has never
    // seen.
    EXPECT_NE(asked.find("Kullanıcı mesajı:Kuş ne anlama geliyor?\n\nKullanıcının hakkın soru sorduğu fal:"),
              std::string::npos);
    EXPECT_NE(asked.find("Fincanında uzun bir yol ve bir kuş var."), std::string::npos) << asked;
    EXPECT_FALSE(app.findText("Kuş ne anlama geliyor?")) << "no reply bubble for a question about a reading";
}

// The focus panel shows a message of a chat, as a tap on its bubble opens it.
void openMessage(AskAndAdminJourney& app, const QString& text)
{
    // The welcome screen is put away first, so that it doesn't lie over the panel.
    app.tree().home->welcome()->SetActive(false, false);
    auto chat = std::make_shared<OnlineSohbetData>();
    // The ID under which the review is filed later: the record's sohbetID and its second path both
    // carry it.
    chat->ID = "kahve-yorum-3";
    app.tree().presentation->screen()->focus()->OpenText(text, {}, chat, false);
    app.waitFor("focusPanel");
}

// The whole course of a review in one language: sending without a star, rating, writing, sending,
// the two filed records, the note in the inbox, and the sheet opened a second time. It runs once
// for each language with the same steps.
void review(bool english)
{
    AskAndAdminJourney app(english);
    const QString suffix = english ? "en" : "tr";
    openMessage(app, english ? "A long road and a bird in your cup: news is on its way."
                             : "Fincanında uzun bir yol ve bir kuş var: yolda bir haber var.");
    app.tap("focusRate");
    ASSERT_TRUE(app.waitFor("reviewSheet"));
    // Sent without a star on purpose: the sheet must ask for one and file nothing, which the count
    // of one record further down confirms.
    app.tap("reviewSend");
    app.run(0.3);
    EXPECT_TRUE(
        app.findText(english ? "You need to rate" : "İncelemeni göndermeden önce değerlendirmelisin!"));
    app.tap("reviewStar4");
    app.run(0.3);
    // Names are capitalised by the interface language.
    EXPECT_TRUE(english ? app.findText("I am glad, Ipek!") || app.findText("if it touched your heart")
                        : app.findText("Sevindim İpek!") || app.findText("kalbine dokunduysa"));
    app.tap("reviewComment");
    app.type(english ? "It felt right." : "Çok içime sindi <b>teşekkürler</b>");
    app.screenshot("review-" + suffix);
    // Where the pointer finds the close button before the toast shows is where it finds it after.
    const QPointF closeAt = app.centreOf(app.find("reviewClose"));
    app.tap("reviewSend");
    ASSERT_TRUE(app.waitReal([&] { return app.find("reviewToast") != nullptr; }));
    EXPECT_TRUE(app.findText(english ? "Your message has been sent." : "Mesajın iletildi."));
    app.screenshot("review-sent-" + suffix);
    EXPECT_EQ(app.centreOf(app.find("reviewClose")), closeAt);

    // Filed under the day of its own stamp, the server's clock, where the inbox looks for it again.
    const Json days = app.node("SohbetIncelemeleri/TariheGore");
    // The reads below take the first day and the first record, so these checks make sure that
    // there is exactly one of each; begin() on an empty object could not be read.
    ASSERT_TRUE(days.is_object()) << days.dump();
    ASSERT_EQ(days.size(), 1u);
    const Json byDay = days.begin().value();
    ASSERT_EQ(byDay.size(), 1u);
    const Json record = byDay.begin().value();
    // The stamp is in milliseconds. The day is worked out from it and not from the app's clock,
    // which the fixture has set to a day of its own.
    const QDate day = QDateTime::fromMSecsSinceEpoch(record["unixTimeStamp"].get<qint64>()).date();
    // Day, month and year without leading zeros: 5 March 2027 would be filed under 5-3-2027.
    EXPECT_EQ(days.begin().key(),
              QString("%1-%2-%3").arg(day.day()).arg(day.month()).arg(day.year()).toStdString());
    EXPECT_EQ(record["yildiz"], 4);
    EXPECT_EQ(record["userName"], english ? "Ipek Yıldız" : "İpek Yıldız");
    EXPECT_EQ(record["sohbetID"], "kahve-yorum-3");
    const std::string id = record["incelemeID"];
    // Searching backwards from position 0 can only match at the start, so this tests a prefix: the
    // ID begins with the same date without its dashes, 532027 for that day.
    EXPECT_EQ(id.rfind(QString("%1%2%3").arg(day.day()).arg(day.month()).arg(day.year()).toStdString(), 0),
              0u)
        << id;
    // The second copy, under the chat and not the day, has to be equal in every field.
    EXPECT_EQ(app.node(QString("SohbetIncelemeleri/SohbeteGore/kahve-yorum-3/") + QString::fromStdString(id)),
              record);
    const auto* inbox = findInbox(app.tree().state->playerData()->datas());
    ASSERT_TRUE(inbox);
    // The newest entry in the inbox is the note that an answer is being prepared. It keeps the
    // review's ID and the stamp, and the two together lead back to the record: the stamp gives the
    // day, the ID the key within it.
    EXPECT_EQ(inbox->renderedTexts.back()->mod, "adminCevapHazirlaniyor");
    EXPECT_EQ(inbox->renderedTexts.back()->ID, QString::fromStdString(id));
    EXPECT_EQ(inbox->renderedTexts.back()->uIInformation.firstTimeStamp,
              record["unixTimeStamp"].get<qint64>());

    // Opened again, the panel is clear, and a star says what it said before: reactions are drawn once a run.
    const QString reaction = app.shownText("reviewReaction");
    ASSERT_FALSE(reaction.isEmpty());
    // Taps the point measured before the toast appeared, so a button that had moved would be
    // missed.
    app.tapAt(closeAt);
    app.run(1);
    EXPECT_FALSE(app.find("reviewSheet")) << "the close button closes the sheet";
    EXPECT_EQ(app.node("SohbetIncelemeleri/TariheGore").begin().value().size(), 1u) << "one rating filed";
    app.tap("focusRate");
    ASSERT_TRUE(app.waitFor("reviewSheet"));
    app.run(0.5);
    EXPECT_TRUE(app.shownText("reviewReaction").isEmpty());
    EXPECT_TRUE(app.shownText("reviewComment").isEmpty());
    // The same star as before, since the reaction kept above belongs to it.
    app.tap("reviewStar4");
    app.run(0.3);
    EXPECT_EQ(app.shownText("reviewReaction"), reaction);
}

TEST(AskAndAdmin, AReviewOfAMessageIsFiledTwiceAndLeavesANote)
{
    review(false);
}
TEST(AskAndAdmin, AReviewInEnglish)
{
    review(true);
}

// Walks an administrator through the whole panel in one language, against data written straight
// into the server's tree. The data comes first, so that each report already has something to find
// when it is asked for.
void controlPanel(bool english)
{
    AskAndAdminJourney app(english, true);
    const QString suffix = english ? "en" : "tr";
    // Another user, with a record of their own and a review and usage of the last days.
    const Json other = app.call("POST", "/auth/anonymous");
    const QString otherId = QString::fromStdString(other["uid"]);
    // The surname holds markup, to show later that a user's words appear as written and don't
    // format the summary. The 12 and the 3 are the balances that the changes below start from.
    app.setNode("Users/" + otherId, {{"chatDegiskenleri",
                                      {{{"degiskenAdi", "isim"}, {"degiskenDegeri", "selin"}},
                                       {{"degiskenAdi", "soyisim"}, {"degiskenDegeri", "<b>aydın</b>"}},
                                       {{"degiskenAdi", "dogum sehri"}, {"degiskenDegeri", "ankara"}}}},
                                     {"energy", 12},
                                     {"konsantrasyon", 3}});
    // Reviews and usage are filed under keys made from the app's clock, in the same form without
    // leading zeros: 26-12-2026 and 25-12-2026 with the fixture's date.
    const QDate day = app.clock.today();
    const QString today = QString("%1-%2-%3").arg(day.day()).arg(day.month()).arg(day.year());
    const QDate before = day.addDays(-1);
    const QString yesterday = QString("%1-%2-%3").arg(before.day()).arg(before.month()).arg(before.year());
    app.setNode("SohbetIncelemeleri/TariheGore/" + today + "/a1",
                {{"userName", "Selin Aydın"}, {"yildiz", 5}, {"inceleme", "Tam da böyle hissediyordum."}});
    app.setNode("SohbetIncelemeleri/TariheGore/" + yesterday + "/a2",
                {{"userName", "Ece <i>Kaya</i>"}, {"yildiz", 3}, {"inceleme", "Biraz kısa geldi."}});
    // Has stars but no comment, so the list of reviews must leave it out.
    app.setNode("SohbetIncelemeleri/TariheGore/" + yesterday + "/a3",
                {{"userName", "Sessiz"}, {"yildiz", 4}});
    // Over the two days gununSozu adds up to 3 + 2 = 5, tarot stands at 7 and sohbet at 1. No day
    // holds the 5 by itself, so finding it proves that the days are summed.
    app.setNode("ModUsage/" + today, {{"gununSozu", 3}, {"sohbet", 1}});
    app.setNode("ModUsage/" + yesterday, {{"gununSozu", 2}, {"tarot", 7}});

    ASSERT_TRUE(app.waitFor("controlPanelButton"));
    app.screenshot("control-panel-icon-" + suffix);
    app.tap("controlPanelButton");
    ASSERT_TRUE(app.waitFor("controlPanel"));
    app.tap("controlPanelPassword");
    // The password that serverFolder gave to the command, not the one the account signed in with.
    app.type("panel-sifresi-1");
    app.screenshot("control-panel-sign-in-" + suffix);
    app.tap("controlPanelSignIn");
    ASSERT_TRUE(app.waitReal([&] { return app.find("controlPanelTabs") != nullptr; }));

    app.tap("controlPanelUserId");
    app.type(otherId);
    app.tap("controlPanelGold");
    // The amounts are changes to the balances and not new balances, so a minus sign takes away.
    app.type("-5");
    app.tap("controlPanelDiamonds");
    app.type("2");
    // The first press only loads the user and shows what would happen, with the change in brackets
    // after the balance. Nothing is written yet.
    app.tap("controlPanelFetch");
    ASSERT_TRUE(app.waitReal([&] { return app.findText("Kullanici bilgilerine") != nullptr; }));
    EXPECT_TRUE(app.shownText("controlPanelSummary").contains("İsim: selin | Soyisim: <b>aydın</b>"))
        << "a user's words are shown as written: " << app.shownText("controlPanelSummary").toStdString();
    EXPECT_TRUE(app.shownText("controlPanelSummary").contains("Enerji: 12 (-5)"));
    app.screenshot("control-panel-user-" + suffix);
    // The second press on the same button carries the changes out: 12 - 5 = 7 gold and 3 + 2 = 5
    // diamonds.
    app.tap("controlPanelFetch");
    // The gold and the diamonds are two writes, which land one after the other.
    ASSERT_TRUE(app.waitReal([&] {
        return app.node("Users/" + otherId + "/energy") == Json(7) &&
               app.node("Users/" + otherId + "/konsantrasyon") == Json(5);
    })) << app.node("Users/" + otherId).dump();
    // The three chat variables from the start are still there, so the write did not replace the
    // user's whole record.
    EXPECT_EQ(app.node("Users/" + otherId + "/chatDegiskenleri").size(), 3u)
        << "only the balances are written";

    app.tap("controlPanelTabs1");
    app.tap("controlPanelReviews7");
    ASSERT_TRUE(app.waitReal([&] { return app.findText("Biraz kısa geldi.") != nullptr; }));
    EXPECT_TRUE(app.findText("Tam da böyle hissediyordum."));
    EXPECT_FALSE(app.findText("Sessiz")) << "a review without a comment is not listed";
    app.screenshot("control-panel-reviews-" + suffix);
    app.tap("controlPanelStats7");
    ASSERT_TRUE(app.waitReal([&] { return app.shownText("controlPanelReport").contains("Bugünün Sözü: 5"); }))
        << app.shownText("controlPanelReport").toStdString();
    const QString usage = app.shownText("controlPanelReport");
    // The modes are listed from the most used to the least: 7, 5, 1.
    EXPECT_LT(usage.indexOf("tarot: 7"), usage.indexOf("Bugünün Sözü: 5")) << usage.toStdString();
    EXPECT_LT(usage.indexOf("Bugünün Sözü: 5"), usage.indexOf("Sohbet: 1")) << usage.toStdString();
    app.screenshot("control-panel-usage-" + suffix);
    // The online readings waiting for staff, each user's words as written.
    app.setNode("OnlineFallar/" + otherId + "/a1b2c3", {{"kullaniciAdi", "Selin"},
                                                        {"kullaniciSoyadi", "<b>Aydın</b>"},
                                                        {"type", 2},
                                                        {"fal", "Denizde yüzdüm."}});
    app.tap("controlPanelReadings");
    ASSERT_TRUE(
        app.waitReal([&] { return app.shownText("controlPanelReport").contains("Denizde yüzdüm."); }));
    // The reading's type is shown as a word, ruya for the 2 stored above, and the surname's markup
    // stays visible as text.
    EXPECT_TRUE(app.shownText("controlPanelReport").contains("Selin <b>Aydın</b> | ruya"))
        << app.shownText("controlPanelReport").toStdString();
    app.tap("controlPanelTabs2");
    app.tap("controlPanelResetModes");
    app.run(0.3);
    EXPECT_TRUE(app.find("controlPanelMessage"));
    app.screenshot("control-panel-device-" + suffix);

    // Closed and opened again, the panel asks for its password once a run.
    app.key(Qt::Key_Escape);
    app.run(1);
    app.tap("controlPanelButton");
    ASSERT_TRUE(app.waitFor("controlPanelTabs"));
    // No password field is there: the sign-in from before still counts while the app runs.
    EXPECT_FALSE(app.find("controlPanelPassword"));
}

TEST(AskAndAdmin, TheControlPanelOfAnAdministratorMadeByTheOperator)
{
    controlPanel(false);
}
TEST(AskAndAdmin, TheControlPanelInEnglish)
{
    controlPanel(true);
}

TEST(AskAndAdmin, AWrongPanelPasswordClosesThePanel)
{
    AskAndAdminJourney app(false, true);
    app.tap("controlPanelButton");
    app.tap("controlPanelPassword");
    app.type("yanlis-sifre");
    app.tap("controlPanelSignIn");
    ASSERT_TRUE(app.waitReal([&] { return app.find("controlPanelBlocked") != nullptr; }));
    // A wrong password also takes the flag away on this device, so closing the panel doesn't leave
    // a way to try again: after Escape the button is gone from the home screen.
    EXPECT_FALSE(app.tree().state->playerData()->datas().isAdmin);
    app.screenshot("control-panel-blocked-tr");
    app.key(Qt::Key_Escape);
    app.run(1);
    EXPECT_FALSE(app.find("controlPanelButton"));
}

} // namespace
} // namespace lurova::test

namespace lurova::test {
namespace {

// The week ahead costs 2 gold. When the online reader gives no answer, the gold comes back where the user
// sees it, and the chat says that the reading did not go, rather than that it is on its way.
void weekAheadWithoutAnswer(bool english)
{
    // Chooses the text by the interface language, the Turkish one first, so that the steps below
    // are written once for both.
    const auto said = [english](const char* turkish, const char* inEnglish) {
        return QString::fromUtf8(english ? inEnglish : turkish);
    };
    AskAndAdminJourney app(english);
    // The provider refuses the request, which must reach the chat as a reading that failed and not
    // as an answer.
    app.provider.reply(401, R"({"error":"no"})");
    app.tree().state->playerData()->datas().dahaOnceGeldi = true;
    app.tree().state->playerData()->datas().energy = 10;
    app.tree().startup->intro()->IntroDoneEvent();
    EnergyManager& goldBar = *app.tree().services->goldBar();
    QStringList shownChanges;
    // Connected before the reading is chosen, so that the payment is caught as well as the refund.
    // Only changes the user can see are noted: the pop-up has to be shown and the bar on screen.
    QObject::connect(&goldBar, &EnergyManager::popUpChanged, [&] {
        if (goldBar.popUpShown() && goldBar.onScreen() &&
            shownChanges.value(shownChanges.size() - 1) != goldBar.popUpText())
            shownChanges << goldBar.popUpText();
    });
    const auto tapAnswer = [&app](const QString& answer) {
        ASSERT_TRUE(app.waitReal([&] { return app.findText(answer) != nullptr; }, 30))
            << answer.toStdString();
        app.run(0.5);
        app.tap(app.findText(answer));
    };
    // Taken before the payment: 10 here, 8 once the week is chosen, and 10 again after the refund.
    const float start = app.tree().services->economy().balance(Currency::Gold);
    tapAnswer(said("Menüye geçelim", "Let's go to the menu"));
    tapAnswer(said("Yıldızlar ve sayılar", "Stars and numbers"));
    tapAnswer(said("Haftamın yorumu", "My week ahead"));
    ASSERT_TRUE(app.waitReal([&] {
        return app.findText(said("Çevrim içi yorumcum şu an cevap veremedi, İpek.",
                                 "My online reader couldn't answer just now, Ipek.")) != nullptr;
    }));
    // The offer to try again names the price, so the user knows that a second attempt costs gold
    // as the first did.
    EXPECT_TRUE(app.waitReal([&] {
        return app.findText(said("Yeniden deneyelim (2 altın)", "Let's try again (2 gold)")) != nullptr;
    }));
    app.run(1);
    EXPECT_FALSE(app.findText(said("Yorumun hazır olunca gelen kutuna düşecek.",
                                   "Your reading will reach your inbox when it is ready.")));
    EXPECT_EQ(app.tree().services->economy().balance(Currency::Gold), start);
    const QString gold = english ? "GOLD" : "ALTIN";
    // The exact list in order: one payment, one refund and nothing else. Equal balances alone
    // would also pass if no gold had moved at all.
    EXPECT_EQ(shownChanges, QStringList({"-2 " + gold, "+2 " + gold}))
        << shownChanges.join(", ").toStdString();
    app.screenshot(english ? "ai-week-not-answered-en" : "ai-week-not-answered-tr");
    // Pulled down, the bars over the chat read what the chat said.
    app.drag({250, 400}, {250, 600}, 0.3);
    app.run(0.6);
    // The bar itself must read the restored balance, not just the economy behind it.
    EXPECT_TRUE(app.findText(gold + ": 10"));
    // The inbox holds the apology, ready, rather than a countdown to a reading that will not come.
    for (const auto& entry : findInbox(app.tree().state->playerData()->datas())->renderedTexts)
        if (entry->mod == "haftalık yorum") {
            // A time that isn't in the future means that the entry is ready now. A weekly reading
            // that succeeds has its time ahead instead.
            EXPECT_LE(entry->uIInformation.showTimeStamp, app.clock.now().toSecsSinceEpoch());
        }
}

TEST(AskAndAdmin, AWeekAheadThatGetsNoAnswerSaysSoAndGivesItsGoldBack)
{
    weekAheadWithoutAnswer(false);
}

} // namespace
} // namespace lurova::test
