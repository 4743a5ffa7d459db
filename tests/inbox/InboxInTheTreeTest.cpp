// The inbox and the AI answers as the app's tree wires them to their neighbours.
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/InboxWiring.h"
#include "app/PanelWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "chat/ChatManager.h"
#include "core/economy/EnergyManager.h"
#include "home/info/BilgiEkraniManager.h"
#include "model/Inbox.h"
#include "support/AppHarness.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

struct InboxInTheTree : testing::Test, AppHarness {};

TEST_F(InboxInTheTree, TheBarsDropTheirPopUpsLowerWhileTheStripHoldsRings)
{
    startInTheChat();
    EnergyManager& gold = *tree().services->goldBar();
    InboxChatShortcut& strip = *tree().inbox->strip();
    strip.setShown(true);
    EXPECT_FALSE(gold.property("inboxStripShown").toBool());

    const Moment now{clock.now(), Language::Turkish};
    RenderedText::Text waiting(now, "kahve falı", "");
    waiting.uIInformation = RenderedText::Text::UIInformation::made({}, now.unixSeconds() + 600, now);
    appendToInbox(tree().state->playerData()->datas(), waiting);
    strip.ForceUpdateUI();
    ASSERT_TRUE(strip.IsActive());
    EXPECT_TRUE(gold.property("inboxStripShown").toBool());
    EXPECT_TRUE(tree().services->diamondBar()->property("inboxStripShown").toBool());

    strip.setShown(false);
    EXPECT_FALSE(gold.property("inboxStripShown").toBool());
}

TEST_F(InboxInTheTree, AnAffirmationsAnswerStaysInItsChatAndTheChatStopsWaiting)
{
    // No AI service is configured here, so the request ends at once with the apology in the marker's place.
    startInTheChat();
    ChatManager& engine = *tree().chat->manager();
    auto chat = std::make_shared<OnlineSohbetData>();
    chat->aciklamalar = {"{{gpt4o, bana bir olumlama yaz}}"};
    engine.flow().sohbet = chat;
    tree().panels->affirmation()->open(*chat);
    run(0.5);
    EXPECT_FALSE(engine.flow().isWaitingForGptResponse);
    ASSERT_EQ(chat->aciklamalar.size(), 1u);
    EXPECT_TRUE(chat->aciklamalar[0].startsWith("Sistemsel ve geçici")) << chat->aciklamalar[0].toStdString();
}

TEST_F(InboxInTheTree, ReadingTheLastNewsOnTheInboxPagePutsTheDotOut)
{
    startAtHome([this] {
        const Moment now{clock.now(), Language::Turkish};
        appendToInbox(tree().state->playerData()->datas(),
                      RenderedText::Text(now, "kahve falı", "Bir kuş var."));
    });
    BilgiEkraniManager& info = *tree().home->info();
    InboxManager& list = *tree().inbox->list();
    list.UpdateUI();
    ASSERT_TRUE(info.inboxNotification());
    list.tap(0);
    EXPECT_FALSE(info.inboxNotification());
}

} // namespace
} // namespace lurova::test
