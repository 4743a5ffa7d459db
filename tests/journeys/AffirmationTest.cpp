// The affirmations as the user meets them: chosen from the quick menu, one text at a time over a sky, a swipe
// up for another, down for the one before, and the close button back to the menu; in both languages.
#include "journeys/PanelJourney.h"

namespace lurova::test {
namespace {

TEST(AffirmationJourney, TextsAreSwipedThroughAndTheCloseButtonGoesBackToTheMenu)
{
    for (const bool english : {false, true}) {
        PanelJourney app(english);
        app.openGame("Olumlama", "Affirmation", 2);
        app.screenshot("affirmation-choice" + app.suffix);
        app.tap("answer1");
        app.run(3);
        ASSERT_TRUE(app.waitFor("affirmationPanel", 20));
        app.run(1);
        OlumlamaPanel& panel = *app.panels().affirmation();
        const QString first = panel.text();
        EXPECT_FALSE(first.isEmpty());
        EXPECT_FALSE(first.contains("{{"));
        app.screenshot("affirmation-first" + app.suffix);

        app.drag({250, 760}, {250, 420}, 0.25);
        app.run(0.3);
        app.screenshot("affirmation-leaving" + app.suffix, 0);
        ASSERT_TRUE(app.runUntil([&] { return !panel.waiting() && panel.text() != first; }, 20));
        app.run(1);
        EXPECT_EQ(panel.count(), 2);
        app.screenshot("affirmation-second" + app.suffix);

        app.drag({250, 420}, {250, 760}, 0.25);
        app.run(1.2);
        EXPECT_EQ(panel.text(), first);

        app.tap("affirmationClose");
        app.run(2);
        EXPECT_FALSE(panel.shown());
        EXPECT_EQ(app.tree().state->playerData()->Mod(), "ana menu");
        EXPECT_FALSE(app.chat().otomatikOdak());
    }
}

} // namespace
} // namespace lurova::test
