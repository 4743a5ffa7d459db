/*
 * Checks the runner minigame at three depths. The rule tests step RunnerRules by hand with a
 * FakeRandom, so crystal positions and elapsed time are under the test's control. The chat tests
 * open the game through GameInTheChat, play it frame by frame, and then look at the host's report,
 * the chat variables and the stored settings. The last test builds a host and a game directly to
 * check how holds and keys become a steering direction.
 */
#include "minigames/runner/RunnerGame.h"

#include "minigames/GameInTheChat.h"
#include "platform/StoredSettings.h"

namespace lurova::test {
namespace {

using runner::RunnerRules;

// Frames of a sixtieth of a second.
void runFor(RunnerRules& rules, double seconds, double input = 0)
{
    // Adding 0.5 turns the truncation into rounding, so a product that lands just under a whole
    // number does not lose a frame: 0.2 s is 12 frames.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame)
        rules.advance(1.0 / 60, input);
}

// Every crystal on the far left, and the body held against the right wall, clear of them.
struct ClearRun {
    // The body runs after both members are built, so the script governs the draws made once the
    // run is advancing.
    ClearRun()
    {
        for (int i = 0; i < 2000; ++i)
            random.script << 0.0;
    }
    // Declared before rules because members are built in this order and rules is initialised from
    // it.
    FakeRandom random;
    RunnerRules rules{random};
};

TEST(RunnerRules, ScoreAndTheObstacleRateGrowWithTheRun)
{
    ClearRun run;
    RunnerRules& rules = run.rules;
    runFor(rules, 3, 1);
    // 15 points in 3 s is 5 a second. The rates checked here fit a start of 2 growing by 0.2 a
    // second: 2 + 3 × 0.2 = 2.6, and 2 + 40 × 0.2 = 10, where it stops.
    EXPECT_NEAR(rules.score(), 15, 1e-6);
    EXPECT_NEAR(rules.frequency(), 2.6, 1e-6);
    // A physics step of 0.02 s moves the body by 0.3, so the tolerance of 0.4 allows for being one
    // step behind the frames.
    EXPECT_NEAR(rules.playerZ(), -45, 0.4) << "the body runs at 15 a second on its own";
    EXPECT_FALSE(rules.over());
    runFor(rules, 37, 1);
    EXPECT_NEAR(rules.frequency(), 10, 1e-6);
    runFor(rules, 10, 1);
    EXPECT_DOUBLE_EQ(rules.frequency(), 10) << "and stays there";
}

TEST(RunnerRules, ThePoolIsReusedInTurn)
{
    FakeRandom random;
    RunnerRules rules(random);
    for (int i = 0; i < RunnerRules::kPoolSize; ++i)
        rules.spawn(i, -10.0 * i);
    // Filling the last slot wraps the index to 0, so the next spawn overwrites slot 0 and leaves
    // slot 1 at -10.
    EXPECT_EQ(rules.poolIndex(), 0);
    rules.spawn(1.5, -500);
    EXPECT_DOUBLE_EQ(rules.obstacles()[0].z, -500) << "the 21st reuses the first copy";
    EXPECT_DOUBLE_EQ(rules.obstacles()[1].z, -10);
}

TEST(RunnerRules, SteeringIsAForceSoTheBodyDriftsUntilAWallStopsIt)
{
    ClearRun run;
    RunnerRules& rules = run.rules;
    runFor(rules, 0.2, 1);
    const double speed = rules.sidewaysSpeed();
    // Ten steps add 0.2 each, which gives 2; the tolerance of 0.21 accepts one step more or fewer.
    EXPECT_NEAR(speed, 2, 0.21) << "ten physics steps of 10 × 0.02";
    runFor(rules, 0.2, 0);
    EXPECT_DOUBLE_EQ(rules.sidewaysSpeed(), speed) << "letting go keeps the drift";
    runFor(rules, 3, 1);
    // The wall stops the body's edge, so its centre rests one radius short of it, and the sideways
    // speed is cleared rather than kept pushing.
    EXPECT_DOUBLE_EQ(rules.playerX(), RunnerRules::kWall - RunnerRules::kPlayerRadius);
    EXPECT_DOUBLE_EQ(rules.sidewaysSpeed(), 0);
}

// However long the run has lasted, an obstacle placed ahead is still there when the body reaches it: a body
// that stands in the obstacles' lane loses, at the start rate and at the top rate alike.
TEST(RunnerRules, ObstaclesStillMeetTheBodyAtAnyRate)
{
    // The rate is still rising at 5 and 30 s and has reached its top of 10 by 60 and 120 s.
    for (const double survived : {5.0, 30.0, 60.0, 120.0}) {
        ClearRun run;
        RunnerRules& rules = run.rules;
        runFor(rules, survived, 1);
        // Without this check a run that had already ended on the right would satisfy the
        // expectation below without meeting the lane.
        ASSERT_FALSE(rules.over()) << survived << " s held clear against the right wall";
        // Into the lane on the far left, and left there.
        runFor(rules, 4, -1);
        EXPECT_TRUE(rules.over()) << "after " << survived << " s the obstacles must still be met";
    }
}

TEST(RunnerRules, TheFirstObstacleTouchedEndsTheRunOnce)
{
    FakeRandom random;
    RunnerRules rules(random);
    // Both crystals lie within the 15 units covered in one second, the second just behind the
    // first, so a run that went on after the first touch would reach it too.
    rules.spawn(0, -10);
    rules.spawn(0.3, -11);
    runFor(rules, 1);
    EXPECT_TRUE(rules.over());
    EXPECT_EQ(rules.health(), 0);
    const double score = rules.score();
    runFor(rules, 1);
    EXPECT_DOUBLE_EQ(rules.score(), score) << "nothing moves once it is over";
}

class RunnerInTheChat : public GameInTheChat {
protected:
    runner::RunnerGame& game() { return *games().runner(); }
    minigames::GameHost& host() { return games().runnerHost(); }
};

TEST_F(RunnerInTheChat, ABotRunsUntilACrystalStopsItAndTheWholeScoreIsReported)
{
    storedSettings.set("Highscore", "42.7");
    openAt("tivraflow");
    ASSERT_TRUE(runUntil([&] { return host().isOpen(); }, 30));
    EXPECT_EQ(game().best(), 42) << "the best is shown as it is stored";
    // The bot steers away from the nearest crystal in its lane, holding a half of the game.
    for (int frame = 0; frame < 60 * 120 && !host().reported(); ++frame) {
        // The body runs towards negative z, so a positive difference means the crystal is still
        // ahead; 12 units at 15 a second is 0.8 s of warning.
        const RunnerRules& rules = *game().rules();
        double danger = 0;
        for (const auto& obstacle : rules.obstacles()) {
            const double ahead = rules.playerZ() - obstacle.z;
            if (obstacle.active && ahead > 0 && ahead < 12 && std::abs(obstacle.x - rules.playerX()) < 1.4)
                danger = obstacle.x > rules.playerX() ? -1 : 1;
        }
        // danger holds the direction to flee, not the crystal's side. On a width of 500, x = 400
        // steers right and x = 100 steers left.
        if (danger != 0)
            game().hold(danger > 0 ? 400 : 100, 500);
        else
            game().letGo();
        step();
    }
    ASSERT_TRUE(host().reported()) << "the rising rate catches every bot";
    // Copied while the game is still open, because the last expectation needs it after the world
    // has been removed.
    const double score = game().rules()->score();
    EXPECT_GT(score, 5);
    // The report and the chat variable carry the score with its fraction cut off, while the stored
    // setting checked at the end keeps the fraction.
    EXPECT_EQ(host().lastReport().score, static_cast<int>(score));
    EXPECT_EQ(store().GetChatVariableValue("tivraflow son skor"), QString::number(static_cast<int>(score)));
    step();
    step();
    EXPECT_FALSE(host().isOpen()) << "the mode handed back removes the world at the next frame";
    EXPECT_NEAR(storedSettings.text("Score").toDouble(), score, 0.01);
}

TEST_F(RunnerInTheChat, AnotherModeRemovesTheRunAtTheNextFrameWithoutAReport)
{
    openAt("tivraflow");
    ASSERT_TRUE(runUntil([&] { return host().isOpen(); }, 30));
    run(1);
    // Read once the run is open, so the comparison shows just what leaving it does to the balance.
    const float gold = balance(Currency::Gold);
    store().AddElementToChatVariableList("mod", "koşu çıkış");
    step();
    EXPECT_FALSE(host().isOpen());
    EXPECT_EQ(store().GetChatVariableValue("tivraflow son skor"), "");
    EXPECT_EQ(balance(Currency::Gold), gold);
}

TEST(RunnerInput, HoldingTheMiddleSteersLeftAndTheKeysAreAnAxis)
{
    FakePlatform platform;
    minigames::ChatLink chat;
    // Answers the same mode for whatever variable is asked, which is enough for the host's mode
    // predicate to match.
    chat.variable = [](const QString&) { return QStringLiteral("tivraflow"); };
    minigames::GameHost host(
        platform.loop, chat,
        {"tivraflow", [](const QString& mode) { return mode == "tivraflow"; }, {}, {}, 0, 0, 0});
    runner::RunnerGame game(platform.loop, platform.random, platform.audio, platform.storedSettings, host);
    host.open({});
    const struct {
        double x;
        double input;
    } holds[] = {{250, -1}, {250.5, 1}, {10, -1}, {499, 1}};
    // The width is 500, so 250 is the exact middle and counts as left; 250.5 is already right.
    for (const auto& hold : holds) {
        game.hold(hold.x, 500);
        EXPECT_EQ(game.input(), hold.input) << hold.x;
    }
    // Ends the hold left by the last case, so the values below come from the keys.
    game.letGo();
    game.setKey(-1, true);
    EXPECT_EQ(game.input(), -1);
    game.setKey(1, true);
    EXPECT_EQ(game.input(), 0) << "both keys cancel out";
    game.setKey(-1, false);
    EXPECT_EQ(game.input(), 1);
}

} // namespace
} // namespace lurova::test
