// The inbox and the AI answers as the app's tree wires them to their neighbours.
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/InboxWiring.h"
#include "app/PanelWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "chat/ChatManager.h"
#include "core/SaveData.h"
#include "core/SettingsAssets.h"
#include "core/economy/EnergyManager.h"
#include "home/info/BilgiEkraniManager.h"
#include "inbox/notify/InAppNotifications.h"
#include "model/BilgiEkraniSettings.h"
#include "model/ChatGptSettings.h"
#include "model/Inbox.h"
#include "presentation/ChatStage.h"
#include "support/AppHarness.h"

#include <QFile>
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
    tree().panels->affirmation()->askForText(chat);
    run(0.5);
    EXPECT_FALSE(engine.flow().isWaitingForGptResponse);
    ASSERT_EQ(chat->aciklamalar.size(), 1u);
    EXPECT_TRUE(chat->aciklamalar[0].startsWith("Sistemsel ve geçici")) << chat->aciklamalar[0].toStdString();
}

// A failed AI request gives back what its mode costs: so every road into a priced mode charges that price,
// and only modes that ask the AI have one.
TEST_F(InboxInTheTree, EveryRoadIntoAnAiModeChargesWhatItsFailureGivesBack)
{
    startAtHome();
    const ChatCollection& chats = tree().chat->manager()->modSohbetManager().onlineSohbetCache();
    ASSERT_TRUE(runUntil([&] { return !chats.empty(); }));
    const auto prices = loadSettingsAsset<ChatGptSettings>(shipped, "ChatGptSettings");
    ASSERT_FALSE(prices.gptMods.empty());

    // The online readings ask the AI in their own modes; other modes ask through a marker in their texts.
    QStringList asking = {"online ruya gpt", "online dertles gpt"};
    for (const SharedChat& chat : chats)
        for (const QString& text : chat->aciklamalar)
            if (!aiMarkerOf(text).isEmpty())
                for (const Sohbet::GerekenDegisken& condition : chat->gerekliDegiskenler)
                    if (condition.degiskenAdi == "mod")
                        asking << condition.degiskenDegeri;
    int roads = 0;
    for (const ChatGptSettings::GptMod& row : prices.gptMods) {
        EXPECT_TRUE(asking.contains(row.mod)) << row.mod.toStdString() << " asks no AI";
        for (const SharedChat& chat : chats)
            for (const OnlineCevapSohbetData& answer : chat->cevaplar)
                for (const Sohbet::AyarlanacakDegisken& set : answer.ayarlananDegiskenler)
                    if (set.degiskenAdi == "mod" && set.degiskenDegeri == row.mod) {
                        ++roads;
                        EXPECT_EQ(answer.gerekenEnerjiKons.enerji, row.gold)
                            << chat->ID.toStdString() << " into " << row.mod.toStdString();
                        EXPECT_EQ(answer.gerekenEnerjiKons.kons, row.diamond)
                            << chat->ID.toStdString() << " into " << row.mod.toStdString();
                    }
    }
    EXPECT_GE(roads, 5);
    // The quick menu's cells charge the same.
    const auto home = loadSettingsAsset<BilgiEkraniSettings>(shipped, "BilgiEkraniSettings");
    for (const auto* cells : {&home.hizliFalOyun.fallar, &home.hizliFalOyun.oyunlar,
                              &home.hizliFalOyun.motivasyon, &home.hizliFalOyun.astroloji})
        for (const auto& cell : *cells)
            if (const auto* price = prices.priceOf(cell.mod)) {
                EXPECT_EQ(cell.energy, price->gold) << cell.mod.toStdString();
                EXPECT_EQ(cell.kons, price->diamond) << cell.mod.toStdString();
            }
}

// The inbox is drawn again every minute and on every answer; that must not cut off a banner that shows, nor
// lose the news of its entry, and the top bar's logos start their turn whether the chat is up or not.
TEST_F(InboxInTheTree, ARefreshLeavesTheShownBannerAndItsNewsAndTheLogosTurnOnAnyScreen)
{
    for (const bool inTheChat : {true, false}) {
        SCOPED_TRACE(inTheChat ? "over the chat" : "on the home screen");
        dropTree();
        if (inTheChat)
            startInTheChat();
        else
            startAtHome();
        ChatManager& engine = *tree().chat->manager();
        InAppNotifications& banner = *tree().inbox->banner();
        banner.setProperty("chatScreenActive", inTheChat);
        const Moment now{clock.now(), Language::Turkish};
        for (const qint64 in : {10, 600}) {
            RenderedText::Text waiting(now, "kahve falı", "Bir kuş var.");
            waiting.uIInformation =
                RenderedText::Text::UIInformation::made("Kahve Falı", now.unixSeconds() + in, now);
            appendToInbox(tree().state->playerData()->datas(), waiting);
        }
        int news = 0;
        QObject::connect(&banner, &InAppNotifications::inboxNews, [&news] { ++news; });
        banner.FalHazirBildirimKontrol();
        run(9);
        engine.topMenuNotifAnimationEnumerator.stop();
        run(2);
        EXPECT_EQ(banner.shown(), inTheChat);
        EXPECT_EQ(news, inTheChat ? 0 : 1);
        EXPECT_EQ(engine.topMenuNotifAnimationEnumerator.running(), !inTheChat);
        tree().inbox->list()->UpdateUI();
        run(0.1);
        EXPECT_EQ(banner.shown(), inTheChat) << "a refresh does not cut the banner off";
        run(6);
        EXPECT_FALSE(banner.shown());
        EXPECT_EQ(news, 1);
        EXPECT_TRUE(engine.topMenuNotifAnimationEnumerator.running());
    }
}

// Nobody sees the inbox page while it is hidden: its refreshes announce nothing, so a reading that became
// ready keeps its full ring and warning mark on the chat's strip until the page shows it.
TEST_F(InboxInTheTree, AReadyEntryIsAnnouncedOnlyWhenThePageShowsIt)
{
    startInTheChat();
    InboxManager& list = *tree().inbox->list();
    InboxChatShortcut& strip = *tree().inbox->strip();
    list.setPageShown(false);
    strip.setShown(true);
    const Moment now{clock.now(), Language::Turkish};
    RenderedText::Text reading(now, "kahve falı", "Fincanında bir kuş var.");
    reading.isOpened = true;
    reading.uIInformation =
        RenderedText::Text::UIInformation::made("Kahve Falı", now.unixSeconds() + 30, now);
    const RenderedText::Entry entry = appendToInbox(tree().state->playerData()->datas(), reading);
    list.UpdateUI();
    ASSERT_TRUE(strip.IsActive());
    run(150);
    list.UpdateUI(); // as an AI answer or a feed would
    run(0.1);
    EXPECT_TRUE(entry->isOpened) << "not announced behind the user's back";
    EXPECT_GT(entry->uIInformation.showTimeStamp, 0);
    ASSERT_TRUE(strip.IsActive()) << "the ring stays";
    EXPECT_DOUBLE_EQ(strip.TotalProgress(), 1);

    list.setPageShown(true);
    EXPECT_FALSE(entry->isOpened) << "the page shows it as news";
    EXPECT_EQ(entry->uIInformation.showTimeStamp, 0);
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

TEST_F(InboxInTheTree, InboxChangesAreSavedOnlyOnceTheOnlineRecordIsInPlace)
{
    // Without an account the online record never arrives, and the run must leave the save file as it was.
    startAtHome([this] {
        const Moment now{clock.now(), Language::Turkish};
        for (const char* text : {"Bir kuş var.", "Bir yol var."})
            appendToInbox(tree().state->playerData()->datas(), RenderedText::Text(now, "kahve falı", text));
    });
    InboxManager& list = *tree().inbox->list();
    list.UpdateUI();
    const QString saveFile = dataFolder.path(SaveData::kSaveFile);
    list.tap(0);
    EXPECT_FALSE(QFile::exists(saveFile));

    tree().state->playerData()->setAbleToWriteDataOnline();
    ASSERT_TRUE(list.DeleteElement(0));
    run(1);
    EXPECT_TRUE(QFile::exists(saveFile));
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
