// The shell game as the user meets it: from the quick menu's games into the chat, the cups shown, lowered
// and swapped, a tap on a cup, the lift that shows where the ring was, and the persona's word on the guess.
#include "PanelJourney.h"

namespace lurova::test {
namespace {

void playTheCups(bool english)
{
    PanelJourney app(english);
    app.openGame("Fincan Oyunu", "Cup Game");
    app.screenshot("cups-chat" + app.suffix);
    app.answer("Başlayalım", "Let's start");
    ASSERT_TRUE(app.waitFor("cupPanel", 20));
    EXPECT_TRUE(app.chat().otomatikOdak());
    app.run(1);
    app.screenshot("cups-shown" + app.suffix, 0);
    app.run(2.5);
    app.screenshot("cups-swapping" + app.suffix, 0);
    CupPanel& cups = *app.panels().cups();
    ASSERT_TRUE(app.runUntil([&] { return cups.instruction().startsWith("Sence"); }, 30));
    app.run(0.3);
    app.screenshot("cups-waiting" + app.suffix);

    // Tap the cup that stands in the middle slot.
    int middle = 0;
    for (int cup = 0; cup < 3; ++cup)
        if (std::abs(cups.cups()[cup].x - CupPanel::kSlotX[1]) < 1)
            middle = cup;
    app.tap("cup" + QString::number(middle));
    app.run(0.6);
    app.screenshot("cups-revealed" + app.suffix, 0);
    app.run(2);
    EXPECT_FALSE(cups.isOpen());
    EXPECT_FALSE(app.chat().otomatikOdak());
    EXPECT_EQ(app.mod(),
              middle == 0 ? QString::fromUtf8("bardak doğru") : QString::fromUtf8("bardak yanlış"));
    app.run(4);
    app.screenshot("cups-verdict" + app.suffix);
}

TEST(CupsJourney, TheCupsAreSwappedAndATapRevealsTheRing)
{
    playTheCups(false);
}

TEST(CupsJourney, TheEnglishGameSpeaksEnglish)
{
    playTheCups(true);
}

} // namespace
} // namespace lurova::test
