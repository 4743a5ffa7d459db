/*
 * Drives the gold and diamond bars, the adverts, the loading overlay and the chat's scroller in a
 * running app, with a new fixture for each test so that no balance carries over. The fixture
 * brings the app into the chat with known balances; a test then calls a service directly, lets
 * time run and looks for the result on screen by object name or by its Turkish text. Where the
 * screen is not enough, it also reads the balance, the loop's time scale or the scroller's
 * position.
 */
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/economy/PlayerEconomy.h"
#include "support/WindowHarness.h"

namespace lurova::test {
namespace {

struct EconomyJourney : WindowHarness {
    EconomyJourney()
    {
        // Online at start, or no adverts are asked for.
        http.route("/health", "ok");
        startInTheChat();
        ServiceWiring& services = *tree().services;
        // The balances go into the economy first and the bars are refreshed after, so that the
        // tests start from bars reading 18 and 4.
        services.economy().setBalance(Currency::Gold, 18);
        services.economy().setBalance(Currency::Diamonds, 4);
        services.goldBar()->UpdateBars();
        services.diamondBar()->UpdateBars();
        run(1.5);
    }

    ServiceWiring& services() { return *tree().services; }
    float gold() { return services().economy().balance(Currency::Gold); }
};

TEST(Economy, TheBarsShowTheBalancesAndPopUpTheirChanges)
{
    EconomyJourney app;
    // A store prompt may drop in as the chat opens; the pop-ups wait for it to rise away.
    EXPECT_TRUE(app.runUntil([&] { return !app.find("reviewPrompt") && !app.find("updatePrompt"); }, 10));
    EXPECT_TRUE(app.findText("ALTIN: 18"));
    EXPECT_TRUE(app.findText("ELMAS: 4"));
    // The first amount is gold and the second diamonds: 18 - 2 gives the 16 read at the end, once
    // the pop-up has had seven more seconds to go away.
    app.services().goldBar()->AddEnergy(-2, 0, true);
    app.services().diamondBar()->AddEnergy(0, 1, true);
    app.run(0.6);
    EXPECT_TRUE(app.find("goldBarPopUp"));
    EXPECT_TRUE(app.findText("-2 ALTIN"));
    app.screenshot("economy-bars", 0);
    app.run(7);
    EXPECT_FALSE(app.find("goldBarPopUp"));
    EXPECT_TRUE(app.findText("ALTIN: 16"));
}

TEST(Economy, ARewardedAdvertPaysOnlyWhenWatchedToTheEnd)
{
    EconomyJourney app;
    app.services().adverts()->FreeEnergyButton();
    app.waitFor("houseAdvert");
    app.run(2);
    app.screenshot("economy-advert-rewarded", 0);
    // Closed about two seconds in, while the countdown still runs, so the gold stays at 18.
    app.tap("advertClose");
    app.run(1);
    EXPECT_FALSE(app.find("houseAdvert"));
    EXPECT_EQ(app.gold(), 18);

    app.run(2);
    app.services().adverts()->FreeEnergyButton();
    app.waitFor("houseAdvert");
    // Eleven seconds outlast the countdown. The first advert paid nothing, so this one takes the
    // gold from 18 to 19.
    app.run(11);
    EXPECT_FALSE(app.find("advertCountdown"));
    app.tap("advertClose");
    app.run(1);
    EXPECT_EQ(app.gold(), 19);
    EXPECT_TRUE(app.findText("+1 ALTIN"));
}

TEST(Economy, AFailedAdvertOffersARetryThenAWayOut)
{
    EconomyJourney app;
    // Set before the advert is asked for, and left on: the first failure brings up the panel
    // without a way out, and the retry fails too, which is what makes the close button appear.
    app.adverts.failShows = true;
    app.services().adverts()->FreeEnergyButton();
    app.waitFor("watchAdPanel");
    EXPECT_FALSE(app.find("watchAdClose"));
    app.screenshot("economy-watch-ad-panel");
    app.tap("watchAdButton");
    app.waitFor("watchAdClose");
    EXPECT_TRUE(app.findText("yine"));
    app.screenshot("economy-watch-ad-failed");
    app.tap("watchAdClose");
    app.run(1);
    EXPECT_FALSE(app.find("watchAdPanel"));
}

TEST(Economy, AnInterstitialHoldsTheClockUntilItIsClosed)
{
    EconomyJourney app;
    app.services().adverts()->ShowInterstitial();
    app.waitFor("houseAdvert");
    EXPECT_FALSE(app.find("advertClose"));
    app.run(0.5);
    app.screenshot("economy-advert-interstitial", 0);
    // The advert's own wait must not depend on this scale: it stands at 0 here, yet the close
    // button has to come within the next 5.5 seconds.
    EXPECT_EQ(app.loop.timeScale(), 0);
    app.run(5.5);
    app.tap("advertClose");
    app.run(1);
    EXPECT_EQ(app.loop.timeScale(), 1);
    EXPECT_FALSE(app.find("houseAdvert"));
}

TEST(Economy, TheLoadingOverlayHoldsTheChatUntilTheContentIsIn)
{
    EconomyJourney app;
    // The shipped packages may already be in; the overlay is for the time before the main one arrives.
    app.tree().state->playerData()->isMainOnlineDataDownloaded = false;
    EXPECT_TRUE(app.services().loading()->holdBack("kahve fali", {"ana menu"}));
    app.waitFor("loadingOverlay");
    app.screenshot("economy-loading");
    // Nothing tells the overlay to close; it has to notice the flag by itself within the second
    // that follows.
    app.tree().state->playerData()->isMainOnlineDataDownloaded = true;
    app.run(1);
    EXPECT_FALSE(app.find("loadingOverlay"));
}

TEST(Economy, ABannerRunsAlongTheBottomUntilDestroyed)
{
    EconomyJourney app;
    app.services().adverts()->RequestBanner();
    app.run(1.5);
    app.services().adverts()->ShowBanner();
    app.waitFor("houseBanner");
    app.screenshot("economy-banner");
    app.services().adverts()->DestroyBanner();
    app.run(0.5);
    EXPECT_FALSE(app.find("houseBanner"));
}

// Thirty rows of 72 with 14 between them make 2566, against a view of 800, which leaves 1766 to
// scroll: ample room for the drag and the fling.
const char* const kColumn = R"(
import QtQuick
import Lurova.Core
import Lurova.Kit

ChatScroller {
    id: root
    objectName: "chatScroller"
    y: 90
    width: 500
    height: 800
    Column {
        width: root.width
        spacing: 14
        Repeater {
            model: 30
            Rectangle {
                required property int index
                x: index % 2 ? 150 : 20
                width: 330
                height: 72
                radius: 20
                color: index % 2 ? "#1F5C63" : "#2A2052"
                Body {
                    anchors.centerIn: parent
                    text: (parent.index % 2 ? "Sen " : "Lurova ") + (parent.index + 1)
                }
            }
        }
    }
}
)";

TEST(Economy, TheChatColumnFollowsTheFingerAndFlingsOn)
{
    EconomyJourney app;
    ScrollRect& scroller = *app.services().scroller();
    // The scroller serves this column alone, not the chat under it, once that has said all it says.
    ASSERT_TRUE(app.waitFor("answer1", 60));
    app.find("conversationView")->setVisible(false);
    app.show(kColumn, {{"scroller", QVariant::fromValue(&scroller)}});
    app.run(0.5);
    // The chat underneath holds the scroller still while it makes its bubbles.
    ASSERT_TRUE(app.runUntil([&] { return scroller.enabled(); }, 30));
    scroller.scrollToEnd();
    app.run(0.2);
    const double end = scroller.contentY();
    app.drag({250, 300}, {250, 700}, 0.2);
    app.run(1);
    // The position grows as the finger pulls down towards older rows. The finger covers 400, so
    // anything beyond that has to come from the fling during the second after release.
    EXPECT_GT(scroller.contentY(), end + 400);
    app.screenshot("economy-scroller");
}

} // namespace
} // namespace lurova::test
