/*
 * Throws a simulated die in a panel and checks which face's mode is handed back to the chat. A
 * throw starts from a swipe, a pointer shake or a direct call, the physics then run on the stepped
 * loop, and about eight seconds later the face on top selects one of six modes. While the panel is
 * open it holds the chat paused and runs at its own fixed step, and both must be restored however
 * it closes. The mode variable must stay at the dice mode during a throw, or the panel closes by
 * itself.
 */
#include "readings/dice/DiceManager.h"

#include "platform/FrameLoop.h"
#include "support/FakeBasics.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QStringList>

namespace lurova::test {
namespace {

DiceData settings()
{
    DiceData data;
    data.mod = "zar at";
    DiceData::DiceMod faces;
    faces.diceMod = "yüzler";
    faces.endMod1 = "bir";
    faces.endMod2 = "iki";
    faces.endMod3 = "üç";
    faces.endMod4 = "dört";
    faces.endMod5 = "beş";
    faces.endMod6 = "altı";
    data.diceMods = {faces};
    return data;
}

// In face order, so face n is found at index n - 1.
const QStringList kFaceModes{"bir", "iki", "üç", "dört", "beş", "altı"};

class DicePanel : public ::testing::Test {
protected:
    explicit DicePanel(quint32 seed = 3)
        : random(seed), dice(loop, random, audio,
                             PanelChat{[this](const QString& name) { return variables.value(name); },
                                       {},
                                       [this](bool paused) { this->paused = paused; },
                                       [this](const QString& mod) {
                                           handedBack << mod;
                                           variables["mod"] = mod;
                                       }},
                             settings())
    {
        variables["mod"] = "zar at";
        variables["zar mod"] = "yüzler";
    }

    void run(double seconds)
    {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            loop.step(1.0 / 60);
    }

    FrameLoop loop;
    FakeRandom random;
    FakeAudio audio;
    QHash<QString, QString> variables;
    bool paused = false;
    QStringList handedBack;
    DiceManager dice;
};

TEST_F(DicePanel, ASwipeUpThrowsOnceAndTheFaceOnTopDecidesEightSecondsLater)
{
    dice.open({});
    EXPECT_TRUE(paused);
    EXPECT_DOUBLE_EQ(dice.fixedDeltaTime(), DiceManager::kPanelStep);
    run(1);
    // The y coordinate grows downwards: going from 500 to 400 is a swipe of 100 units upwards.
    dice.dragStarted(250, 500);
    dice.dragEnded(250, 400);
    EXPECT_TRUE(dice.isThrew());
    run(0.5);
    EXPECT_GT(dice.world().position().y(), 1);
    // Later throws of the same opening are not heard.
    dice.SwipeUp();
    dice.setRotationRate(50);
    // Together with the half second above this is 7.9 seconds after the throw, just short of the
    // hand-back; the 0.2 further down crosses the eight-second mark.
    run(7.4);
    EXPECT_TRUE(handedBack.isEmpty());
    const int top = dice.world().topFace();
    // The normal of the top face, turned into world space, must point almost straight up. A y of
    // 0.95 allows a tilt of about 18 degrees, so a die leaning on an edge fails.
    EXPECT_GT(dice.world().transform().mapVector(DiceWorld::faceNormal(top)).y(), 0.95)
        << "at rest on a face";
    run(0.2);
    ASSERT_EQ(handedBack.size(), 1);
    EXPECT_EQ(handedBack[0], kFaceModes[top - 1]);
    EXPECT_EQ(dice.currentNum(), top);
    EXPECT_FALSE(dice.isOpen());
    EXPECT_FALSE(paused);
    EXPECT_DOUBLE_EQ(dice.fixedDeltaTime(), 1.0 / 60);
}

TEST_F(DicePanel, OnlyASwipeOfMoreThanThirtyUnitsUpwardsThrows)
{
    // The limit itself does not throw: 500 to 470 is exactly 30 units, 500 to 469 is 31. The
    // sideways travel of 200 units is the same in each case and must not count.
    for (const auto& [from, to, throws] : {std::tuple{500.0, 470.0, false},
                                           {500.0, 469.0, true},
                                           {400.0, 500.0, false},
                                           {500.0, 500.0, false}}) {
        dice.open({});
        dice.dragStarted(100, from);
        dice.dragEnded(300, to);
        EXPECT_EQ(dice.isThrew(), throws) << from << " to " << to;
        // Closing lets the next case start with a panel that has not thrown.
        dice.ClosePanel();
    }
}

TEST_F(DicePanel, AQuickShakeOfThePointerThrows)
{
    dice.open({});
    // Slow wandering does not count.
    for (int i = 0; i < 10; ++i) {
        // Twenty units a frame in one direction, against jumps of 300 back and forth in the loop
        // below.
        dice.pointerMoved(200 + i * 20, 400);
        run(1.0 / 60);
    }
    EXPECT_FALSE(dice.isThrew());
    for (int i = 0; i < 4; ++i) {
        dice.pointerMoved(i % 2 ? 100 : 400, 400);
        run(1.0 / 60);
    }
    EXPECT_TRUE(dice.isThrew());
}

TEST_F(DicePanel, AnotherModeClosesThePanelQuietlyDuringTheThrow)
{
    dice.open({});
    dice.SwipeUp();
    run(3);
    variables["mod"] = "ana menu";
    run(0.1);
    EXPECT_FALSE(dice.isOpen());
    EXPECT_FALSE(paused);
    EXPECT_DOUBLE_EQ(dice.fixedDeltaTime(), 1.0 / 60);
    // Runs well past the eight-second mark of the abandoned throw, to show that its hand-back was
    // dropped with the panel.
    run(8);
    EXPECT_TRUE(handedBack.isEmpty());
}

TEST_F(DicePanel, AnUnknownVariantHandsBackTheMainMenuForEveryFace)
{
    // Only the capital letter differs from the configured key, which is enough for no variant to
    // match.
    variables["zar mod"] = "Yüzler";
    dice.open({});
    dice.SwipeUp();
    run(8.2);
    EXPECT_EQ(handedBack, QStringList{"ana menu"});
}

TEST(DiceThrows, DifferentThrowsShowDifferentFaces)
{
    QSet<int> faces;
    // Each seed gets its own loop, panel and fakes, so no throw depends on where an earlier die
    // came to rest.
    for (quint32 seed = 1; seed <= 12; ++seed) {
        FrameLoop loop;
        FakeRandom random(seed);
        FakeAudio audio;
        int handed = 0;
        DiceManager dice(
            loop, random, audio,
            PanelChat{[](const QString& name) { return name == "mod" ? QString("zar at") : QString(); },
                      {},
                      [](bool) {},
                      [&](const QString&) { ++handed; }},
            settings());
        dice.open({});
        dice.SwipeUp();
        // Nine seconds, one more than a throw needs before it hands back.
        for (int frame = 0; frame < 60 * 9; ++frame)
            loop.step(1.0 / 60);
        EXPECT_EQ(handed, 1);
        faces << dice.currentNum();
    }
    EXPECT_GE(faces.size(), 3);
}

} // namespace
} // namespace lurova::test
