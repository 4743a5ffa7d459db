// The lock over a saved reading, in the bar panel and in the focus panel, on the whole tree: gold or a
// watched advert opens it, turning away closes the panel and leaves the reading unread, and only a reading
// that was already read ends in an advert.
#include "app/AppTree.h"
#include "app/HomeWiring.h"
#include "app/PresentationWiring.h"
#include "app/ReadingWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "core/kit/MenuContainer.h"
#include "core/store/LockPanel.h"
#include "presentation/ChatScreen.h"
#include "presentation/PanelShowWholeTextManager.h"
#include "support/AppHarness.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

// Two documents, each behind its own marker and with one bar, so a reading that opens whole has
// two bars.
const QString kText = R"({{barmenu}}{"header":"Enerjin","bars":[{"color":"pink","animation":)"
                      R"({"startValue":60,"targetValue":100},"header":{"content":"Aşk"}}]}{{barmenu}})"
                      R"({"header":"İkinci","bars":[{"color":"green","animation":)"
                      R"({"startValue":30,"targetValue":100},"header":{"content":"Sağlık"}}]})";

struct BarLock : testing::Test, AppHarness {
    BarLock()
    {
        // Online at start, or no adverts are asked for.
        http.route("/health", "ok");
        startInTheChat();
        tree().services->locks().setConfiguration({{{.mod = "enerji yüzdeleri", .gold = 2, .advert = true}}});
        // Enough for two payments of 2, so a double charge would show as 1 left instead of 3.
        player().datas().energy = 5;
        entry->mod = "enerji yüzdeleri";
        entry->text = kText;
    }
    CurrentPlayerData& player() { return *tree().state->playerData(); }
    PercentileManager& bars() { return *tree().readings->bars(); }
    // Null while no lock is on the menu, and the tests use that to tell whether one was put up.
    // Ask again after each step and do not keep the pointer, since the lock goes away once it has
    // been opened or refused.
    LockPanel* lockPanel() { return tree().services->menus()->slideMenuContent()->find<LockPanel>(); }
    bool open(bool isLockPanelActive) { return bars().openText(entry->text, {}, entry, isLockPanelActive); }

    // Shared with the panels, which mark it as read in place; the tests look at this same object
    // to see whether that happened.
    RenderedText::Entry entry = std::make_shared<RenderedText::Text>();
};

TEST_F(BarLock, AnUnreadReadingOfALockedModeWaitsBehindTheLockUntilItsGoldIsPaid)
{
    ASSERT_TRUE(open(true));
    ASSERT_TRUE(lockPanel());
    EXPECT_TRUE(bars().locked());
    // Both documents gather behind the one lock.
    EXPECT_EQ(bars().percentileBars().size(), 2u);
    // Opening the panel is not reading: the entry is marked only when the lock is lifted.
    EXPECT_FALSE(entry->isOpened);
    EXPECT_FALSE(bars().infoLogoShown());
    // The bars must not start to fill behind the lock, however many frames go by.
    run(3);
    EXPECT_DOUBLE_EQ(bars().percentileBars()[0].fill, 0);

    lockPanel()->SpentGoldButton();
    // The lock is still there right after the first press, so a quick second one reaches it. It
    // must not charge again: 5 - 2 leaves 3.
    lockPanel()->SpentGoldButton();
    EXPECT_FLOAT_EQ(player().datas().energy, 3);
    EXPECT_TRUE(entry->isOpened);
    EXPECT_FALSE(bars().locked());
    // The fill starts when the lock opens, so its whole length has to run from here.
    run(PercentileManager::kFillSeconds + 0.5);
    EXPECT_DOUBLE_EQ(bars().percentileBars()[0].fill, 1);
    EXPECT_FALSE(lockPanel());

    // Paid for, it ends without an advert.
    bars().SetActive(false);
    // The close itself brings the logo back; no frames have to run for it.
    EXPECT_TRUE(bars().infoLogoShown());
    run(0.5);
    EXPECT_FALSE(adverts.showing());
}

TEST_F(BarLock, AWatchedAdvertOpensItAndTurningAwayClosesThePanelLeavingItUnread)
{
    ASSERT_TRUE(open(true));
    // The advert needs its loading time first, or the button would have nothing to show.
    run(HouseAdverts::kLoadSeconds + 1);
    lockPanel()->RewardedAdButton();
    ASSERT_TRUE(adverts.showing());
    // The advert runs past its full length before it is closed, because the reward depends on
    // having watched it.
    run(HouseAdverts::kRewardedSeconds + 1);
    adverts.close();
    run(0.5);
    EXPECT_TRUE(entry->isOpened);
    EXPECT_FALSE(bars().locked());
    // The advert is paid for with time, so the gold stays as it was.
    EXPECT_FLOAT_EQ(player().datas().energy, 5);
    bars().SetActive(false);

    // The entry was marked read above. Reset, it meets the lock again, this time with 1 gold
    // against a price of 2.
    entry->isOpened = false;
    player().datas().energy = 1;
    ASSERT_TRUE(open(true));
    ASSERT_TRUE(lockPanel());
    // Too little gold to pay.
    EXPECT_FALSE(lockPanel()->spendGoldButtonActive());
    // Refusing the lock takes the whole panel with it, so the reading cannot be seen unpaid.
    lockPanel()->Close();
    EXPECT_FALSE(bars().isOpen());
    EXPECT_FALSE(entry->isOpened);
    EXPECT_FLOAT_EQ(player().datas().energy, 1);
}

TEST_F(BarLock, WithoutALockTheReadingOpensAndIsMarkedReadAndOnlyAReadOneEndsInAnAdvert)
{
    struct Case {
        const char* name;
        bool isLockPanelActive;
        QString mod;
        bool readBefore;
        bool advertOnClose;
    };
    // A lock needs three things: an opener that asks for it, a locked mode and an unread entry.
    // Each case removes one of them, and only the last, read before, ends in an advert.
    const Case cases[] = {
        {"the opener asks for no lock", false, "enerji yüzdeleri", false, false},
        {"the mode is not locked", true, "aşk yüzdesi", false, false},
        {"read already", true, "enerji yüzdeleri", true, true},
    };
    // An advert is ready before the first case, so a close without one means that none was wanted
    // and not that it was still loading.
    run(HouseAdverts::kLoadSeconds + 1);
    for (const Case& c : cases) {
        entry->mod = c.mod;
        entry->isOpened = c.readBefore;
        ASSERT_TRUE(open(c.isLockPanelActive)) << c.name;
        EXPECT_FALSE(lockPanel()) << c.name;
        EXPECT_FALSE(bars().locked()) << c.name;
        EXPECT_TRUE(entry->isOpened) << c.name;
        bars().SetActive(false);
        run(0.5);
        EXPECT_EQ(adverts.showing(), c.advertOnClose) << c.name;
        if (adverts.showing()) {
            // The shown advert is finished and closed and the next one loaded, so that no case
            // leaves its state to what follows.
            run(HouseAdverts::kInterstitialSeconds + 1);
            adverts.close();
            run(HouseAdverts::kLoadSeconds + 1);
        }
    }

    // Leaving the inbox page forgets the advert.
    WelcomeScreen& welcome = *tree().home->welcome();
    welcome.setPage(1);
    entry->isOpened = true;
    ASSERT_TRUE(open(true));
    // The choice is made when the panel opens, from the entry having been read already, and is
    // kept until the close.
    EXPECT_TRUE(bars().showAdOnClose);
    welcome.setPage(0);
    EXPECT_FALSE(bars().showAdOnClose);
    // The panel closes as usual after the page has changed; only the advert is dropped.
    bars().SetActive(false);
    run(0.5);
    EXPECT_FALSE(adverts.showing());
}

TEST_F(BarLock, TheFocusPanelOpensAReadingOfALockedKindBehindTheSameLock)
{
    PanelShowWholeTextManager& focus = *tree().presentation->screen()->focus();
    // Plain words without a bar document, in the same locked mode, so the price and the starting
    // gold are those of the bar panel.
    entry->text = "Fincanında uzun bir yol var.";
    const auto chat = std::make_shared<OnlineSohbetData>();
    focus.OpenText(entry->text, {}, chat, false, entry, true);
    ASSERT_TRUE(lockPanel());
    EXPECT_TRUE(focus.locked());
    EXPECT_FALSE(entry->isOpened);
    lockPanel()->SpentGoldButton();
    EXPECT_FALSE(focus.locked());
    EXPECT_TRUE(entry->isOpened);
    EXPECT_FLOAT_EQ(player().datas().energy, 3);
    // Closed before the entry is reset, so the second opening starts from a shut panel.
    focus.ClosePanel();

    // Turned away, the panel closes and the reading stays unread.
    entry->isOpened = false;
    focus.OpenText(entry->text, {}, chat, false, entry, true);
    // The lock must still be waiting after a second of frames, not just at the moment of opening.
    run(1);
    ASSERT_TRUE(lockPanel());
    lockPanel()->Close();
    EXPECT_FALSE(focus.isOpen());
    EXPECT_FALSE(entry->isOpened);
}

} // namespace
} // namespace lurova::test
