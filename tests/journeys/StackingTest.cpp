// The stacking game as the user meets it: from the quick menu's games into the chat, blocks set down by taps
// until the tower reaches the line (or falls), and the persona's word on it.
#include "PanelJourney.h"

namespace lurova::test {
namespace {

void buildTheTower(bool english)
{
    PanelJourney app(english);
    app.openGame("Yıldız Kulesi", "Star Tower");
    app.screenshot("stacking-chat" + app.suffix);
    app.answer("Başlayalım", "Let's start");
    ASSERT_TRUE(app.waitFor("stackingPanel", 20));
    EXPECT_TRUE(app.chat().otomatikOdak());
    BuildingGame& game = *app.panels().stacking();
    app.run(1);
    app.screenshot("stacking-start" + app.suffix);

    // Taps about a second apart; the block wanders, so some placements cut pieces off.
    int taps = 0;
    while (game.isOpen() && taps < 40) {
        app.tapAt({250, 600});
        ++taps;
        app.run(taps == 4 ? 0.1 : 0.9);
        if (taps == 4)
            app.screenshot("stacking-piece-falling" + app.suffix, 0);
        if (taps == 6)
            app.screenshot("stacking-tower" + app.suffix, 0);
    }
    EXPECT_FALSE(game.isOpen());
    EXPECT_FALSE(app.chat().otomatikOdak());
    EXPECT_TRUE(app.mod() == "kule tamam" || app.mod() == QString::fromUtf8("kule yıkıldı"))
        << app.mod().toStdString();
    app.run(4);
    app.screenshot("stacking-end" + app.suffix);
}

TEST(StackingJourney, TapsBuildTheTowerUntilItReachesTheLineOrFalls)
{
    buildTheTower(false);
}

TEST(StackingJourney, TheEnglishGameSpeaksEnglish)
{
    buildTheTower(true);
}

} // namespace
} // namespace lurova::test
