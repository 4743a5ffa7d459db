/*
 * Checks the overlay that holds back a chosen mode while the main content is still loading.
 * holdBack() tells the caller whether the mode was kept; once the content is in, a frame passes
 * the kept mode to the chat as a click and hides the overlay. The mode is static, so it is shared
 * by every overlay in the process.
 */
#include "core/ChatLink.h"
#include "core/overlay/LoadingMenuManager.h"
#include "support/FakePlatform.h"

namespace lurova::test {
namespace {

struct RecordingChat : ChatLink {
    void ClickVirtualButton(const QString& mod) override { clicks << mod; }
    QString reklamSonuModu() const override { return {}; }
    float reklamSonuAzalacakEnerji() const override { return 0; }
    void clearReklamSonuModu() override {}
    QStringList clicks;
};

struct LoadingOverlayTest : testing::Test, FakePlatform {
    LoadingOverlayTest() { overlay.setChat(&chat); }

    bool downloaded = false;
    RecordingChat chat;
    // The overlay asks this function again as it runs, so a test ends the loading by flipping the
    // flag.
    LoadingMenuManager overlay{loop, [this] { return downloaded; }};
    const QStringList smallModes{"ilk geliş", "ana menu"};
};

TEST_F(LoadingOverlayTest, HoldsAModeUntilTheMainContentIsInThenClicksOnlyTheLast)
{
    // A new overlay drops the kept mode as it starts up, so a frame passes before anything is
    // held.
    step();
    EXPECT_FALSE(overlay.holdBack("ana menu", smallModes));
    EXPECT_FALSE(overlay.holdBack("", smallModes));
    EXPECT_TRUE(overlay.holdBack("kahve fali", smallModes));
    // The later mode takes the place of the earlier one, so "kahve fali" is never clicked.
    EXPECT_TRUE(overlay.holdBack("tarot", smallModes));
    run(2);
    EXPECT_TRUE(overlay.active());
    EXPECT_TRUE(chat.clicks.isEmpty());

    downloaded = true;
    // Once the content is in, a new mode is let through and does not replace the one that waits.
    EXPECT_FALSE(overlay.holdBack("ruya", smallModes));
    step();
    EXPECT_EQ(chat.clicks, QStringList{"tarot"});
    EXPECT_FALSE(overlay.active());
    step();
    EXPECT_EQ(chat.clicks.size(), 1);
}

TEST_F(LoadingOverlayTest, WithoutAModeItStaysUntilHidden)
{
    downloaded = true;
    step();
    overlay.SetActive(true);
    run(1);
    EXPECT_TRUE(overlay.active());
    EXPECT_TRUE(chat.clicks.isEmpty());
    overlay.SetActive(false);
    EXPECT_FALSE(overlay.active());
}

TEST_F(LoadingOverlayTest, ANewTreeForgetsTheModeOfTheOldOne)
{
    overlay.SetActiveWithMod(true, "tarot");
    // This overlay's content counts as loaded from the start, so "tarot" would be clicked if the
    // old mode were not cleared first.
    LoadingMenuManager rebuilt(loop, [] { return true; });
    RecordingChat newChat;
    rebuilt.setChat(&newChat);
    EXPECT_EQ(LoadingMenuManager::mod(), "tarot");
    run(1);
    EXPECT_EQ(LoadingMenuManager::mod(), "");
    EXPECT_TRUE(newChat.clicks.isEmpty());
}

} // namespace
} // namespace lurova::test
