/*
 * Plays the three-cup guessing game frame by frame on a hand-stepped loop, with fake random and
 * audio and a chat made of lambdas over a variable map. A game runs in fixed stages: cups shown
 * lifted, lowered, swapped, then a tap, a lift, a pause and the hand-back. The tests reach a stage
 * by running the sum of the durations before it, so a changed duration in the panel shifts them.
 * The ring belongs to cup 0, which makes any other cup a wrong guess.
 */
#include "readings/cups/CupPanel.h"

#include "platform/FrameLoop.h"
#include "support/FakeBasics.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

namespace lurova::test {
namespace {

CupPanelData settings()
{
    CupPanelData data;
    data.mod = "bardak";
    data.defaultMod.correctMod = "bardak doğru";
    data.defaultMod.wrongMod = "bardak yanlış";
    CupPanelData::CupMod slow;
    slow.cupMod = "kolay";
    slow.correctMod = "kolay doğru";
    slow.wrongMod = "kolay yanlış";
    // Differs from the 0.35 that the default variant is expected to have, so a test can tell which
    // of the two was chosen.
    slow.shuffleDuration = 0.5f;
    data.cupMods = {slow};
    return data;
}

class CupGame : public ::testing::Test {
protected:
    CupGame()
        : panel(loop, random, audio,
                PanelChat{[this](const QString& name) { return variables.value(name); },
                          [this](const QString& name, const QString& value) { variables[name] = value; },
                          [this](bool paused) { this->paused = paused; },
                          [this](const QString& mod) {
                              // The pause has to be released before the hand-back; calling the two
                              // the other way round fails here in each test that ends a game
                              // through this fixture's panel.
                              EXPECT_FALSE(paused) << "the chat is let go first";
                              handedBack << mod;
                              variables["mod"] = mod;
                          }},
                settings())
    {
        variables["mod"] = "bardak";
    }

    void run(double seconds)
    {
        // The small tolerance keeps rounding in the summed time from adding a frame: 0.35 seconds
        // is meant to be 21 steps.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            loop.step(1.0 / 60);
    }

    // Plays to the end of the swaps, checking every frame that the ring stays under cup 0 and that each new
    // arrangement differs from the one before.
    void watchTheSwaps(int last)
    {
        // Changes are counted apart from the panel's own count. A swap that picked the arrangement
        // already in place would leave this number behind swapCount().
        int changes = 0;
        while (panel.instruction().startsWith("Dikkatle")) {
            loop.step(1.0 / 60);
            ASSERT_DOUBLE_EQ(panel.objectX(), panel.cups()[0].x);
            if (panel.currentIndex() != last) {
                ++changes;
                last = panel.currentIndex();
            }
        }
        EXPECT_EQ(changes, panel.swapCount());
    }

    FrameLoop loop;
    FakeRandom random{7};
    FakeAudio audio;
    QHash<QString, QString> variables;
    bool paused = false;
    QStringList handedBack;
    // Declared last because its constructor is handed the loop, random and audio members, which
    // must exist by then.
    CupPanel panel;
};

TEST_F(CupGame, TheVariantComesFromItsKeyOrTheSettingsDefault)
{
    // The second key differs from a real one only in its capital letter and must fall back to the
    // default. The panel is opened again without closing, so each opening has to read the key
    // anew.
    for (const auto& [key, correct, seconds] : {std::tuple{"kolay", "kolay doğru", 0.5f},
                                                {"Kolay", "bardak doğru", 0.35f},
                                                {"", "bardak doğru", 0.35f}}) {
        variables["bardak mod"] = key;
        panel.open({});
        EXPECT_EQ(panel.variant().correctMod, correct) << key;
        EXPECT_FLOAT_EQ(panel.variant().shuffleDuration, seconds);
    }
}

TEST_F(CupGame, ARightGuessLiftsTheFirstCupAndHandsBackAfterThePause)
{
    // Taken before opening, so that the first swap counts as a change even if the index has
    // already moved when the watching starts.
    const int first = panel.currentIndex();
    panel.open({});
    EXPECT_TRUE(paused);
    EXPECT_EQ(panel.instruction(),
              QString::fromUtf8("Dikkatle takip et, hangisinde tahmin\u00A0et! <sprite=7>"));
    // Shown lifted, then lowered; no tap counts before the first swap is over.
    run(2 + 0.35);
    EXPECT_EQ(panel.cups()[1].y, 0);
    panel.Choose(0);
    EXPECT_FALSE(panel.acceptsTaps());
    watchTheSwaps(first);
    EXPECT_GE(panel.swapCount(), 10);
    EXPECT_LT(panel.swapCount(), 50);
    EXPECT_EQ(panel.instruction(), QString::fromUtf8("Sence hangisinde? Bardağa dokun!"));

    ASSERT_TRUE(panel.acceptsTaps());
    panel.Choose(0);
    // The first tap decides; later ones are not heard.
    panel.Choose(2);
    run(0.35);
    EXPECT_EQ(panel.cups()[0].y, CupPanel::kLiftedY);
    EXPECT_EQ(panel.cups()[1].y, 0);
    EXPECT_EQ(panel.cups()[2].y, 0);
    // The hand-back must fall between 1.75 and 1.95 seconds after the tap: 0.35 + 1.4 is still too
    // early, and 0.2 more is enough.
    run(1.4);
    EXPECT_TRUE(handedBack.isEmpty());
    run(0.2);
    EXPECT_EQ(handedBack, QStringList{"bardak doğru"});
    EXPECT_FALSE(panel.isOpen());
    EXPECT_FALSE(paused);
}

TEST_F(CupGame, AWrongGuessDuringTheSwapsShowsWhereTheRingWas)
{
    panel.open({});
    // Three swap lengths after lowering, the game is still swapping, since at least ten swaps are
    // expected. A tap is already accepted by then.
    run(2 + 0.35 + 0.35 * 3);
    ASSERT_TRUE(panel.acceptsTaps());
    panel.Choose(1);
    run(0.4);
    EXPECT_EQ(panel.cups()[0].y, CupPanel::kLiftedY);
    EXPECT_EQ(panel.cups()[1].y, CupPanel::kLiftedY);
    EXPECT_EQ(panel.cups()[2].y, 0);
    run(1.6);
    EXPECT_EQ(handedBack, QStringList{"bardak yanlış"});
}

TEST_F(CupGame, AVariantTooShortForASwapStillSwapsOnceAndTakesATap)
{
    CupPanelData data = settings();
    // Shorter than the 0.35 seconds of a single swap, so the swapping time runs out before the
    // first swap could end.
    data.defaultMod.shuffleAmount = 0.05f;
    CupPanel tiny(loop, random, audio,
                  PanelChat{[](const QString&) { return QString(); },
                            {},
                            [this](bool paused) { this->paused = paused; },
                            [this](const QString& mod) { handedBack << mod; }},
                  data);
    tiny.open({});
    run(2 + 0.35 + 0.35 + 0.1);
    EXPECT_EQ(tiny.swapCount(), 1);
    EXPECT_TRUE(tiny.acceptsTaps());
    tiny.Choose(2);
    run(2);
    EXPECT_EQ(handedBack, QStringList{"bardak yanlış"});
    EXPECT_FALSE(paused);
}

TEST_F(CupGame, ASecondGameStartsWhereTheFirstEnded)
{
    panel.open({});
    watchTheSwaps(panel.currentIndex());
    const int arrangement = panel.currentIndex();
    const auto places = CupPanel::GetCombination(arrangement);
    panel.Choose(0);
    run(2);
    panel.open({});
    // Still within the two seconds in which the cups are shown, so the places seen are those left
    // by the first game and not the result of a new swap.
    run(0.1);
    for (int cup = 0; cup < 3; ++cup)
        EXPECT_DOUBLE_EQ(panel.cups()[cup].x, CupPanel::kSlotX[places[cup]]) << cup;
    EXPECT_DOUBLE_EQ(panel.objectX(), panel.cups()[0].x);
    EXPECT_EQ(panel.currentIndex(), arrangement);
}

} // namespace
} // namespace lurova::test
