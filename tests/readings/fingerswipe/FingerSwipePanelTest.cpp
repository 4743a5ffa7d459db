/*
 * Rubs a finger over a panel until its progress bar is full and the chat gets its end mode. The
 * chat, loop and recorded hand-backs come from the shared fake base, while the panel is created in
 * the fixture's constructor. Progress grows only in frames where the finger is both pressed and
 * moving, so the tests count frames: the default variant needs two seconds of rubbing, the
 * configured one four.
 */
#include "readings/fingerswipe/SwipeFingerPanel.h"

#include "readings/FakePanelChat.h"
#include "support/FakeBasics.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

class FingerSwipePanel : public ::testing::Test, protected FakePanelChat {
protected:
    FingerSwipePanel()
    {
        SwipeFingerData data;
        data.mod = "parmak kaydır";
        SwipeFingerData::SwipeMod slow;
        slow.swipeMod = "yavaş";
        slow.endMod = "kaydırma bitti";
        slow.swipeDuration = 4;
        slow.randomTextures = {"sparkle"};
        data.swipeMods = {slow};
        // The language is read through the link when the panel asks, so a test can still change it
        // after construction.
        panel = std::make_unique<SwipeFingerPanel>(loop, random, data, chat(),
                                                   SwipeFingerPanel::Links{[this] { return turkish; }});
        variables["mod"] = "parmak kaydır";
    }

    // Moves the finger every frame for that long, or holds it still.
    void rub(double seconds, bool moving = true)
    {
        // Rounded to the nearest frame: 1.49 seconds is 89.4 frames and becomes 89, 0.02 is 1.2
        // and becomes 1.
        const int frames = int(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            if (moving)
                panel->pointerMoved(100 + (i % 2) * 30, 500);
            loop.step(1.0 / 60);
        }
    }

    FakeRandom random;
    std::unique_ptr<SwipeFingerPanel> panel;
    bool turkish = true;
};

TEST_F(FingerSwipePanel, OnlyMovementFillsTheBarAndTheDefaultVariantHandsBackTheMainMenu)
{
    panel->open(OnlineSohbetData{});
    EXPECT_TRUE(paused);
    EXPECT_TRUE(panel->explanationShown());
    EXPECT_EQ(panel->texture(), "");
    panel->pointerDown(100, 500);
    EXPECT_FALSE(panel->explanationShown());
    rub(0.5);
    EXPECT_EQ(panel->progressText(), "%25 Tamamlandı.");
    rub(1, false);
    EXPECT_EQ(panel->progressText(), "%25 Tamamlandı.") << "a finger held still fills nothing";
    panel->pointerUp();
    rub(0.5);
    EXPECT_EQ(panel->progressText(), "%25 Tamamlandı.") << "nor does one that is lifted";
    panel->pointerDown(300, 500);
    // The 30 frames of the first rub and these 89 make 119 of the 120 that fill the bar, so the
    // single frame that follows completes it.
    rub(1.49);
    EXPECT_TRUE(handBacks.isEmpty());
    rub(0.02);
    EXPECT_EQ(handBacks, QStringList{"ana menu"});
    EXPECT_FALSE(paused);
    EXPECT_FALSE(panel->isOpen());
}

TEST_F(FingerSwipePanel, TheVariantSetsTheTimeAndTheEndModeAndAReopenedPanelStartsAfresh)
{
    variables["kaydirma mod"] = "yavaş";
    turkish = false;
    panel->open(OnlineSohbetData{});
    EXPECT_EQ(panel->texture(), "sparkle");
    panel->pointerDown(100, 500);
    // 61 of 240 frames, a little over a quarter.
    rub(1.01);
    EXPECT_EQ(panel->progressText(), "25% Completed.");
    panel->pointerUp();
    variables["mod"] = "ana menu";
    // No frame runs between the mode change and this call, so opening itself has to clear the
    // progress and its text.
    panel->open(OnlineSohbetData{});
    EXPECT_EQ(panel->progress(), 0);
    EXPECT_EQ(panel->progressText(), "");
    panel->pointerDown(100, 500);
    rub(4);
    EXPECT_EQ(handBacks, QStringList{"kaydırma bitti"});
}

TEST_F(FingerSwipePanel, TheTrailIsBornUnderThePressedFingerAndFadesAway)
{
    panel->open(OnlineSohbetData{});
    rub(0.5);
    EXPECT_TRUE(panel->particles().empty()) << "a finger that is not down leaves no trail";
    panel->pointerDown(100, 500);
    rub(0.5);
    ASSERT_FALSE(panel->particles().empty());
    for (const auto& particle : panel->particles()) {
        EXPECT_GE(particle.size, 10);
        EXPECT_LE(particle.size, 22);
    }
    panel->pointerUp();
    // The margin of 0.05 seconds, three frames, lets even the particles born in the last pressed
    // frame outlive their span.
    run(SwipeFingerPanel::kLifeSpan + 0.05);
    EXPECT_TRUE(panel->particles().empty());
}

} // namespace
} // namespace lurova::test
