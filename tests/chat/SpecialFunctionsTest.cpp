/*
 * Runs the special functions that a chat or a bottom button can name, on the whole conversation
 * from the Conversation fixture. OzelFonksiyonlar without an argument takes the key from
 * ozelFonksiyon of the current chat, so a chat has to be in flow first; with an argument it takes
 * the key of a bottom button. The tests then read the effect where it lands: in the player data,
 * the mode, the current chat, the page shown, the desktop or the log.
 */
#include "ConversationFixture.h"

#include "home/welcome/WelcomeScreen.h"

#include <QSignalSpy>

namespace lurova::test {
namespace {

class Specials : public Conversation {
protected:
    void SetUp() override
    {
        // One used mode has to be there at the start, or an empty list would not prove that a
        // reset ran.
        store().datas().bugunGelenMods = {PlayerData::BugunGelenMod("kahve", 2)};
        flow().sohbet = chatOf("c", "m");
    }
    bool usesCleared() { return store().datas().bugunGelenMods.empty(); }
    SpecialFunctions& specials() { return chat().specialFunctions(); }
};

TEST_F(Specials, ChatsMatchTheResetByContainmentAndBottomButtonsExactly)
{
    flow().sohbet->ozelFonksiyon = "gunluk hak sifirla ve devam";
    specials().OzelFonksiyonlar();
    EXPECT_TRUE(usesCleared());
    // The first reset emptied the list, so it is filled again before the button tries the same
    // long key. That key does nothing from a button, because there it has to match in full.
    store().datas().bugunGelenMods = {PlayerData::BugunGelenMod("kahve", 2)};
    specials().OzelFonksiyonlar("gunluk hak sifirla ve devam");
    EXPECT_FALSE(usesCleared());
    specials().OzelFonksiyonlar("gunluk hak sifirla");
    EXPECT_TRUE(usesCleared());
}

TEST_F(Specials, LeavingForAPageWritesTheInfoModeOnlyFromAChatAndEndsInNoMode)
{
    std::vector<SpecialFunctions::Page> pages;
    // The callback plays the page: it notes which one was asked for and ends the mode, as a write
    // of its own.
    specials().setShowPage([&](SpecialFunctions::Page page) {
        pages.push_back(page);
        store().AddElementToChatVariableList("mod", "");
    });
    chat().SetActive();
    // The spy starts after SetActive, so mode changes made while the chat opens are not counted.
    QSignalSpy modes(&store(), &CurrentPlayerData::onModChange);
    flow().sohbet->ozelFonksiyon = "gelen kutusuna git";
    specials().OzelFonksiyonlar();
    ASSERT_EQ(modes.count(), 2);
    EXPECT_EQ(modes.first().first().toString(), "bilgi ekrani");
    EXPECT_EQ(store().Mod(), "");
    EXPECT_FALSE(chat().isChatScreenActive());
    specials().OzelFonksiyonlar("fal haklarina git");
    // From the chat there were two writes, "bilgi ekrani" and the empty mode of the callback. The
    // button adds only the callback's, and that one is signalled although the mode was empty
    // already.
    EXPECT_EQ(modes.count(), 3);
    EXPECT_EQ(pages, (std::vector{SpecialFunctions::Page::inbox, SpecialFunctions::Page::fortuneRights}));
}

TEST_F(Specials, BackLeavesForTheHomeScreensSummaryInNoMode)
{
    // The chat "donus" belongs to the empty mode, which is where going back ends. It is there to
    // show that the chat screen still closes.
    open({withAnswers(chatOf("a", "m"), {answerOf("A")}), withAnswers(chatOf("donus", ""), {answerOf("B")})},
         "m");
    ASSERT_TRUE(waitForChat("a"));
    // The welcome screen is moved off page 0 first, so that page 0 afterwards shows a real change.
    tree().home->welcome()->setPage(1);
    chat().BackToInfotmationScreen();
    EXPECT_FALSE(chat().isChatScreenActive());
    EXPECT_EQ(tree().home->welcome()->page(), 0);
    EXPECT_EQ(store().Mod(), "");
}

TEST_F(Specials, SpeedUpGoesToTheNewestWaitingEntryOfTheMode)
{
    RenderedText inbox;
    inbox.name = "son5Metin";
    const auto entry = [](QString mode, qint64 created, qint64 ready) {
        auto text = std::make_shared<RenderedText::Text>();
        text->mod = std::move(mode);
        text->uIInformation.firstTimeStamp = created;
        text->uIInformation.showTimeStamp = ready;
        return text;
    };
    // Each entry is mode, creation time, time it is ready. Of the kahve entries, 3 is the newest
    // but ready, so 2 is the newest one still waiting.
    inbox.renderedTexts = {entry("kahve", 3, 0), entry("kahve", 2, 50), entry("kahve", 1, 60),
                           entry("ruya", 4, 70)};
    store().datas().renderedTexts = {inbox};
    specials().OzelFonksiyonlar("hizlandir=kahve");
    specials().OzelFonksiyonlar("hizlandir=kahve");
    // Without "=mode" no entry is chosen, so the count below stays at 2.
    specials().OzelFonksiyonlar("hizlandir");
    // The entries now stand by creation time, 1, 2, 3, 4, and no longer in the order 3, 2, 1, 4 in
    // which they were stored, so index 1 is the entry created at 2.
    const auto& entries = store().datas().renderedTexts.front().renderedTexts;
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0]->speedUpTimes, 0); // the oldest waiting one
    EXPECT_EQ(entries[1]->speedUpTimes, 2);
    EXPECT_EQ(entries[2]->speedUpTimes, 0); // ready already
    EXPECT_EQ(entries[3]->speedUpTimes, 0); // another mode
}

TEST_F(Specials, TheThreeCardReadingRunsPastPresentAndFuture)
{
    SpecialFunctions::TarotModes& tarot = specials().tarot;
    // Each mode comes with the earlier choices that rule it out. "gecmis a" was chosen, so "simdi
    // a" drops out and "simdi b" remains; that in turn rules out "gelecek a" and leaves "gelecek
    // b". With one candidate at each step the results are fixed.
    tarot.tarotSimdiModlari = {{"simdi a", {"gecmis a"}}, {"simdi b", {}}};
    tarot.tarotGelecekModlari = {{"gelecek a", {"simdi b"}}, {"gelecek b", {}}};
    tarot.tarotTumuKartSecModu = "tum kartlar";
    tarot.sonSecilenGecmisTarotKartiModu = "gecmis a";
    store().AddElementToChatVariableList("tarot modu", "tümü");

    // Makes a new current chat with its own text, runs the key on it and returns the value of the
    // first variable the function gave that chat to set.
    const auto card = [&](QString id, QString key) {
        flow().sohbet = chatOf(id, "m");
        flow().sohbet->aciklamalar = {id + " metni"};
        flow().sohbet->ozelFonksiyon = key;
        specials().OzelFonksiyonlar();
        return flow().sohbet->ayarlananDegiskenler.empty()
                   ? QString()
                   : flow().sohbet->ayarlananDegiskenler.front().degiskenDegeri;
    };
    EXPECT_EQ(card("gecmis", "tarot tüm sohbeti başlat"), "simdi b");
    EXPECT_EQ(card("simdi", "tarot şimdi sohbeti başlat"), "gelecek b");
    EXPECT_EQ(card("gelecek", "tarot gelecek sohbeti başlat"), "tum kartlar");
    ASSERT_EQ(specials().tarotSohbetleri.size(), 3u);
    // The texts of the three cards were kept while the current chat changed. They replace the text
    // of this chat in the order of the cards, each followed by an empty line.
    card("okuma", "tarot falı ayarla");
    EXPECT_EQ(flow().sohbet->aciklamalar,
              std::vector<QString>{"gecmis metni\n\nsimdi metni\n\ngelecek metni\n\n"});
}

TEST_F(Specials, TheFirstVisitIsMarkedDone)
{
    flow().sohbet->ozelFonksiyon = "ilk geliş tamamlandı";
    specials().OzelFonksiyonlar();
    EXPECT_TRUE(store().datas().dahaOnceGeldi);
}

// The rating, sharing and follow keys reach the desktop whether a chat or a bottom button names them, and
// the log tells what really happened.
class LinkedSpecials : public Conversation {
protected:
    LinkedSpecials()
    {
        // googletest runs the constructor before SetUp and the test body, so the links are in the
        // settings by then. TikTok gets none, which the last check of the test below needs.
        settings.set("links.store", "https://example.com/lurova");
        settings.set("links.instagram", "https://example.com/insta");
    }
    SpecialFunctions& specials() { return chat().specialFunctions(); }
};

TEST_F(LinkedSpecials, RateShareAndFollowReachTheDesktop)
{
    flow().sohbet = chatOf("c", "m");
    flow().sohbet->ozelFonksiyon = "uygulamayı değerlendir";
    specials().OzelFonksiyonlar();
    specials().OzelFonksiyonlar("takip et instagram");
    EXPECT_EQ(desktop.openedUrls, QStringList({"https://example.com/lurova", "https://example.com/insta"}));

    QSignalSpy shared(&desktop, &Desktop::shared);
    specials().OzelFonksiyonlar("paylas");
    EXPECT_EQ(shared.count(), 1);
    EXPECT_TRUE(desktop.clipboard.contains("https://example.com/lurova"));
    EXPECT_TRUE(log.contains("Share result: Shared"));

    // A page the deployment does not name opens nothing, and says so.
    specials().OzelFonksiyonlar("takip et tiktok");
    // The count is still 2, the store and Instagram pages opened above.
    EXPECT_EQ(desktop.openedUrls.size(), 2);
    EXPECT_TRUE(log.contains("No page was opened for takip et tiktok"));
}

} // namespace
} // namespace lurova::test
