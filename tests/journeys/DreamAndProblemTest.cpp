// The dream and the heart-to-heart as a user meets them from the chat's menu: the opening that offers its
// choices, the panel that opens only once one is chosen, a special dream reading that a person answers
// through the server's operator command, and a panel left without sending.
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/ReadingWiring.h"
#include "app/ServiceWiring.h"
#include "app/StartupWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "model/Inbox.h"
#include "server/Api.h"
#include "server/Operator.h"
#include "server/Service.h"
#include "server/TreeStore.h"

#include "support/LoopbackServer.h"
#include "support/WindowHarness.h"

#include "Profile.h"

#include <QQuickItem>

namespace lurova::test {
namespace {

struct DreamJourney : WindowHarness {
    explicit DreamJourney(bool english) : english(english), suffix(english ? "-en" : "-tr")
    {
        http.route("/health", R"({"status":"ok"})");
    }

    CurrentPlayerData& player() { return *tree().state->playerData(); }
    QString mod() { return player().Mod(); }

    // A new account of the server, past the interview and into the chat. A first start follows the device's
    // language.
    void intoTheChat()
    {
        desktop.language = english ? Language::English : Language::Turkish;
        ASSERT_TRUE(signInAnonymously());
        ASSERT_TRUE(runInRealTimeUntil([&] { return tree().startup->chatOpen(); }, 20));
        uid = tree().services->accounts.currentUser()->uid;
        player().datas().energy = 12;
    }

    // Taps the answer that reads so, once the chat shows it.
    void answer(const QString& turkish, const QString& englishText)
    {
        const QString text = english ? englishText : turkish;
        QQuickItem* bubble = nullptr;
        ASSERT_TRUE(runUntil([&] { return (bubble = findText(text)) != nullptr; }, 30)) << text.toStdString();
        run(0.5);
        tap(findText(text));
    }

    // From any chat to the chat's menu through the change-topic bubble.
    void toTheMenu()
    {
        ASSERT_TRUE(waitFor("changeTopic", 60));
        run(0.5);
        tap("changeTopic");
        ASSERT_TRUE(runUntil([&] { return mod() == "ana menu"; }, 10));
    }

    const bool english;
    const QString suffix;
    LoopbackServer service{*this};
    QString uid;
};

void tellADreamToAPerson(bool english)
{
    DreamJourney app(english);
    ASSERT_NO_FATAL_FAILURE(app.intoTheChat());
    ASSERT_NO_FATAL_FAILURE(app.toTheMenu());
    ASSERT_NO_FATAL_FAILURE(app.answer("Başka fallar", "Other readings"));
    ASSERT_NO_FATAL_FAILURE(
        app.answer("Rüyamı yorumla (internet, 2 altın)", "Read my dream (online, 2 gold)"));

    // The dream's opening stays in the chat with its choices; no panel covers them.
    ASSERT_TRUE(app.runUntil([&] { return app.mod() == QString::fromUtf8("rüya"); }, 10));
    ASSERT_NO_FATAL_FAILURE(app.answer("Özel yorum isteyeyim", "I'd like a special reading"));
    EXPECT_FALSE(app.find("onlineFal"));
    app.screenshot("dream-choices" + app.suffix, 0);

    ASSERT_TRUE(app.runUntil([&] { return app.mod() == "online ruya"; }, 10));
    ASSERT_TRUE(app.waitFor("onlineFal", 30));
    app.run(1);
    OnlineFalPanel& panel = *app.tree().readings->online();
    EXPECT_EQ(panel.title(), english ? "SPECIAL DREAM INTERPRETATION" : "ÖZEL RÜYA YORUMU");
    app.tap("onlineFalNote");
    app.type(english ? "I was flying over the sea, with white birds below me."
                     : "Denizin üstünde uçuyordum, altımda beyaz kuşlar vardı.");
    app.run(0.5);
    app.screenshot("dream-special" + app.suffix);
    app.tap("onlineFalSend");
    ASSERT_TRUE(app.runInRealTimeUntil([&] { return !panel.sending(); }, 20));

    // The reading lies under the account as a dream, and waits in the inbox.
    const server::Json readings = app.service->api().tree().read({{"OnlineFallar", app.uid}});
    ASSERT_TRUE(readings.is_object());
    ASSERT_EQ(readings.size(), 1u);
    const std::string id = readings.begin().key();
    EXPECT_EQ(readings.begin().value()["type"], 2);
    const RenderedText* inbox = findInbox(app.player().datas());
    ASSERT_TRUE(inbox);
    EXPECT_EQ(inbox->renderedTexts.back()->mod, "ruyaHazirlaniyor");

    app.tap("onlineFalClose");
    ASSERT_TRUE(app.runUntil([&] { return app.mod() == "online ruya kapat"; }, 10));
    app.run(3);
    app.screenshot("dream-special-sent" + app.suffix);

    // A reader answers with the operator's command; the inbox takes the answer in place of the waiting entry.
    const QString answer = english ? "Birds over the sea speak of freedom close at hand."
                                   : "Denizin üstündeki kuşlar yakında gelecek bir özgürlüğü anlatıyor.";
    const server::Json reply = {{"answer", answer.toStdString()}, {"id", id}, {"type", 2}};
    EXPECT_EQ(server::runCommandLine({"set", "OnlineFalYanitlari/" + app.uid + "/a1",
                                      QString::fromStdString(reply.dump()), "--data-dir",
                                      app.temporary.filePath("server")}),
              0);
    ASSERT_NO_FATAL_FAILURE(app.answer("Gelen kutuma gideyim", "Take me to my inbox"));
    ASSERT_TRUE(app.runInRealTimeUntil(
        [&] {
            const RenderedText* list = findInbox(app.player().datas());
            return list && list->renderedTexts.back()->mod == "ruyaYanit";
        },
        20));
    EXPECT_EQ(findInbox(app.player().datas())->renderedTexts.back()->text, answer);
    ASSERT_TRUE(app.waitFor("inboxRow0", 10));
    app.run(1);
    app.screenshot("dream-special-answered" + app.suffix);
}

TEST(DreamJourney, ASpecialDreamReadingIsAnsweredByAPersonInTurkish)
{
    tellADreamToAPerson(false);
}

TEST(DreamJourney, ASpecialDreamReadingIsAnsweredByAPersonInEnglish)
{
    tellADreamToAPerson(true);
}

// The heart-to-heart offers its choices; the panel left without a word hands back a leave, and the chat does
// not promise an answer.
TEST(DreamJourney, AHeartToHeartLeftWithoutSendingPromisesNothing)
{
    DreamJourney app(false);
    ASSERT_NO_FATAL_FAILURE(app.intoTheChat());
    ASSERT_NO_FATAL_FAILURE(app.toTheMenu());
    ASSERT_NO_FATAL_FAILURE(app.answer("Seninle konuşalım", "Let's talk"));
    ASSERT_NO_FATAL_FAILURE(
        app.answer("Dertleşelim (internet, 2 altın)", "A heart-to-heart (online, 2 gold)"));
    ASSERT_TRUE(app.runUntil([&] { return app.mod() == QString::fromUtf8("dertleş"); }, 10));
    ASSERT_NO_FATAL_FAILURE(app.answer("Yazayım", "Let me write"));
    EXPECT_FALSE(app.find("onlineFal"));

    ASSERT_TRUE(app.waitFor("onlineFal", 30));
    app.run(1);
    EXPECT_EQ(app.tree().readings->online()->title(), "DERDİNİ ANLAT");
    app.tap("onlineFalClose");
    ASSERT_TRUE(
        app.runUntil([&] { return app.mod() == QString::fromUtf8("online dertles gpt vazgeç"); }, 10));
    ASSERT_TRUE(app.runUntil([&] { return app.findText("hiçbir şey göndermedim") != nullptr; }, 20));
    EXPECT_FALSE(app.findText("Cevabım gelen kutuna düşecek"));
    app.run(2);
    app.screenshot("heart-to-heart-left-tr");
}

} // namespace
} // namespace lurova::test
