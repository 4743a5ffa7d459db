// The online dream reading as a new user meets it on the app's own server, which has no AI service set up:
// the home screen's dream tile and its price, the dream typed and sent, the panel saying that it did not go
// out, the gold given back where the user sees it, and no reading waiting in the inbox; in both languages.
#include "app/AppTree.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "core/economy/PlayerEconomy.h"
#include "model/Inbox.h"
#include "server/Api.h"
#include "server/Service.h"
#include "support/LoopbackServer.h"
#include "support/WindowHarness.h"

#include "Profile.h"

namespace lurova::test {
namespace {

using Json = nlohmann::ordered_json;

struct DreamJourney : WindowHarness {
    explicit DreamJourney(bool english) : server(*this)
    {
        // A first start follows the device's language, the chats' packages too.
        desktop.language = english ? Language::English : Language::Turkish;
        server::ApiRequest signIn{.method = "POST", .target = "/auth/anonymous"};
        const Json account = Json::parse((*server).api().handle(signIn).body.toStdString());
        startAtHome([&] {
            CurrentPlayerData& player = *tree().state->playerData();
            giveProfile(player);
            player.AddElementToChatVariableList("language", english ? "1" : "0");
            player.datas().introGosterildi = true;
            player.setAbleToWriteDataOnline();
            tree().services->serverSession.setAccount(QString::fromStdString(account["uid"]),
                                                      QString::fromStdString(account["token"]));
        });
        tree().services->economy().setBalance(Currency::Gold, 10);
        tree().services->goldBar()->UpdateBars();
        run(1.5);
    }

    float gold() { return tree().services->economy().balance(Currency::Gold); }
    int dreamEntries()
    {
        const RenderedText* inbox = findInbox(tree().state->playerData()->datas());
        if (!inbox)
            return 0;
        return int(
            std::count_if(inbox->renderedTexts.begin(), inbox->renderedTexts.end(),
                          [](const RenderedText::Entry& entry) { return entry->mod == "online ruya gpt"; }));
    }

    LoopbackServer server;
};

void tellADreamWithNoAiService(bool english)
{
    const QString suffix = english ? "-en" : "-tr";
    DreamJourney app(english);
    app.tap("openQuickMenu");
    ASSERT_TRUE(app.waitFor("quickMenu", 3));
    app.run(0.5);
    // The dream tile opens a choice and costs nothing itself: the online reading is paid for by the answer
    // that asks for it, in the chat, where its price and the charge show.
    app.tap("quickCell5");
    ASSERT_TRUE(app.runUntil([&] { return app.findText(english ? "Let me tell you" : "Anlatayım"); }, 20));
    app.run(2);
    EXPECT_EQ(app.gold(), 10);
    app.tap(app.findText(english ? "Let me tell you" : "Anlatayım"));
    app.run(0.8);
    EXPECT_EQ(app.gold(), 8);
    EXPECT_TRUE(app.findText("-2 " + QString(english ? "GOLD" : "ALTIN")))
        << "the charge shows where it is made";
    app.screenshot("dream-charged" + suffix, 0);
    ASSERT_TRUE(app.waitFor("onlineFal", 30));
    app.run(1);
    app.tap("onlineFalNote");
    app.type(english ? "I was flying over the sea." : "Denizin üstünde uçuyordum.");
    app.tap("onlineFalSend");
    ASSERT_TRUE(
        app.runUntil([&] { return app.findText(english ? "didn't reach me" : "Rüyan bana ulaşmadı"); }, 10));
    app.screenshot("dream-not-sent" + suffix);
    EXPECT_EQ(app.gold(), 10) << "the price comes back";
    EXPECT_EQ(app.dreamEntries(), 0) << "no reading waits for an answer that will not come";
    EXPECT_TRUE(app.findText(english ? "I was flying" : "Denizin üstünde"))
        << "the dream is kept to send again";

    // Back in the chat, the refund shows on the bar, and the chat does not thank for a dream it never got.
    app.tap("onlineFalClose");
    ASSERT_TRUE(app.runUntil([&] { return app.tree().services->goldBar()->popUpShown(); }, 3));
    EXPECT_EQ(app.tree().services->goldBar()->popUpText(), "+2 " + QString(english ? "GOLD" : "ALTIN"));
    app.run(0.5);
    app.screenshot("dream-refunded" + suffix);
    EXPECT_EQ(app.tree().state->playerData()->Mod(), QString::fromUtf8("online ruya gpt vazgeç"));
    EXPECT_FALSE(app.findText(english ? "Your dream is with me" : "Rüyan bende"));
}

TEST(DreamReading, WithNoAiServiceTheDreamIsNotSentAndItsPriceComesBack)
{
    tellADreamWithNoAiService(false);
}

TEST(DreamReading, TheSameInEnglish)
{
    tellADreamWithNoAiService(true);
}

} // namespace
} // namespace lurova::test
