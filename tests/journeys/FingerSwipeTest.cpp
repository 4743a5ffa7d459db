// The stardust: the user rubs the screen, a trail follows the finger and the bar fills; the chosen variant
// hands its ending back to the chat; in both languages.
#include "journeys/PanelJourney.h"

namespace lurova::test {
namespace {

TEST(FingerSwipeJourney, RubbingFillsTheBarAndTheChatGoesOnWithTheVariantsEnding)
{
    for (const bool english : {false, true}) {
        PanelJourney app(english);
        app.openGame("Yıldız Tozu", "Stardust", 2);
        app.tap("answer1");
        app.run(3);
        ASSERT_TRUE(app.waitFor("fingerSwipePanel", 20));
        app.run(1);
        app.screenshot("finger-swipe" + app.suffix);
        SwipeFingerPanel& panel = *app.panels().fingerSwipe();
        app.press({150, 600});
        for (int frame = 0; frame < 100; ++frame)
            app.moveTo({250 + 110 * std::sin(frame * 0.2), 600 + 90 * std::cos(frame * 0.13)});
        app.screenshot("finger-swipe-trail" + app.suffix, 0);
        EXPECT_TRUE(panel.progressText().contains(english ? "% Completed." : " Tamamlandı."));
        for (int frame = 0; frame < 200 && panel.isOpen(); ++frame)
            app.moveTo({250 + 110 * std::sin(frame * 0.2), 600 + 90 * std::cos(frame * 0.13)});
        app.release({250, 600});
        EXPECT_FALSE(panel.isOpen());
        app.run(4);
        EXPECT_EQ(app.tree().state->playerData()->Mod(), "yıldız tozu sonuç");
        app.screenshot("finger-swipe-ending" + app.suffix);
    }
}

} // namespace
} // namespace lurova::test
