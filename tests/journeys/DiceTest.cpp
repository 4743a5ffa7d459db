// The dice panel as the user meets it: from the quick menu's games into the chat, a question chosen, the die
// on its mat, an upward swipe that throws it, the tumble, and the persona reading the face on top.
#include "PanelJourney.h"

namespace lurova::test {
namespace {

void throwTheDie(bool english)
{
    PanelJourney app(english);
    app.openGame("Zar", "Dice");
    app.screenshot("dice-chat" + app.suffix);
    app.answer("Günün işareti", "The day's sign");
    ASSERT_TRUE(app.waitFor("dicePanel", 20));
    EXPECT_TRUE(app.chat().otomatikOdak());
    DiceManager& dice = *app.panels().dice();
    app.run(1);
    app.screenshot("dice-waiting" + app.suffix);

    app.drag({250, 700}, {250, 450}, 0.2);
    app.run(0.35);
    EXPECT_TRUE(dice.isThrew());
    app.screenshot("dice-in-the-air" + app.suffix, 0);
    app.run(0.6);
    app.screenshot("dice-tumbling" + app.suffix, 0);
    app.run(4);
    app.screenshot("dice-settled" + app.suffix, 0);
    const int top = dice.world().topFace();
    ASSERT_TRUE(app.runUntil([&] { return !dice.isOpen(); }, 6));
    EXPECT_EQ(dice.currentNum(), top);
    EXPECT_EQ(app.mod(), QString::fromUtf8("zar işaret %1").arg(top));
    EXPECT_FALSE(app.chat().otomatikOdak());
    app.run(4);
    app.screenshot("dice-reading" + app.suffix);
}

TEST(DiceJourney, ASwipeThrowsTheDieAndTheFaceOnTopIsRead)
{
    throwTheDie(false);
}

TEST(DiceJourney, TheEnglishReadingSpeaksEnglish)
{
    throwTheDie(true);
}

} // namespace
} // namespace lurova::test
