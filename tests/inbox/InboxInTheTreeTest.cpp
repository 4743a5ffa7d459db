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

TEST_F(InboxInTheTree, ThePreambleIsFilledWholeFromTheProfile)
{
    clock.set(QDateTime(QDate(2026, 12, 29), QTime(14, 0)));
    startAtHome([this] {
        const char* const profile[][2] = {
            {"isim", "ipek"},          {"soyisim", "yıldız"},    {"cinsiyet", "kadın"},
            {"medeni durum", "bekar"}, {"meslek", "mimar"},      {"dogum yili", "1994"},
            {"dogum ayi", "8"},        {"dogum gunu", "9"},      {"dogum saati", "21"},
            {"dogum dakikasi", "30"},  {"dogum sehri", "izmir"}, {"burc", "aslan"},
            {"yukselen", "terazi"},    {"ayburcu", "balık"},     {"yas", "32"},
        };
        for (const auto& [name, value] : profile)
            tree().state->playerData()->AddElementToChatVariableList(name, value);
    });
    const QString preamble = tree().inbox->ai().GetDefaultMessageVariables();
    EXPECT_FALSE(preamble.contains("{{")) << preamble.toStdString();
    EXPECT_TRUE(preamble.startsWith("Benim adım İpek soyadım Yıldız. Yaşım 32.")) << preamble.toStdString();
    EXPECT_TRUE(preamble.contains("9 Ağustos 1994 tarihinde doğdum.")) << preamble.toStdString();
    EXPECT_TRUE(preamble.contains(
        "Doğduğum saat 21:30. Bugün günlerden Salı. Şu anda 2026 yılında, Aralık ayındayız."))
        << preamble.toStdString();
}

} // namespace
} // namespace lurova::test
