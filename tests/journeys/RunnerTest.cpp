// The runner as the user meets it: from the quick menu into the chat, the track under it in perspective,
// steered by holding a half of the game and with the arrow keys, until a crystal ends the run; in both
// languages.
#include "minigames/runner/RunnerGame.h"

#include "journeys/GameJourney.h"

#include <QQuickWindow>
#include <QTest>

namespace lurova::test {
namespace {

void runTheTrack(bool english)
{
    const QString suffix = english ? "-en" : "-tr";
    GameJourney app(english);
    runner::RunnerGame& game = *app.games().runner();
    ASSERT_TRUE(app.openFromQuickMenu(english ? "Star Run" : "Yıldız Koşusu"));
    ASSERT_TRUE(app.waitFor("runnerView", 30));
    QQuickItem* view = app.find("runnerView");
    ASSERT_TRUE(view);
    // The first crystal is near: a glance, then the steering starts.
    app.run(0.5);
    app.screenshot("runner-start" + suffix, 0);

    const QPointF right = view->mapToScene(QPointF(420, 300));
    const QPointF left = view->mapToScene(QPointF(80, 300));
    // Dodging for a while, a half held whenever a crystal is ahead in the lane: the right half pushes the
    // body right, and it keeps drifting once let go.
    bool holding = false;
    bool pushedRight = false;
    for (int frame = 0; frame < 5 * 60 && !game.host()->reported(); ++frame) {
        const runner::RunnerRules& rules = *game.rules();
        double away = 0;
        for (const auto& obstacle : rules.obstacles()) {
            const double ahead = rules.playerZ() - obstacle.z;
            if (obstacle.active && ahead > 0 && ahead < 14 && std::abs(obstacle.x - rules.playerX()) < 1.5)
                away = obstacle.x > rules.playerX() ? -1 : 1;
        }
        if (away != 0 && !holding) {
            app.press(away > 0 ? right : left);
            holding = true;
        } else if (away == 0 && holding) {
            app.release(right);
            holding = false;
        }
        const double before = rules.sidewaysSpeed();
        app.step();
        pushedRight = pushedRight || (holding && away > 0 && rules.sidewaysSpeed() > before);
        if (frame == 3 * 60)
            app.screenshot("runner-crystals" + suffix, 0);
    }
    if (holding)
        app.release(right);
    EXPECT_TRUE(pushedRight || game.host()->reported());

    if (!game.host()->reported()) {
        QTest::keyPress(&app.window(), Qt::Key_Left);
        EXPECT_EQ(game.input(), -1);
        app.run(0.1);
        QTest::keyRelease(&app.window(), Qt::Key_Left);
        EXPECT_EQ(game.input(), 0);
    }

    // Straight on until something stops it.
    ASSERT_TRUE(app.runUntil([&] { return game.host()->reported(); }, 120));
    app.screenshot("runner-over" + suffix, 0);
    app.run(1);
    EXPECT_FALSE(game.host()->isOpen());
    app.screenshot("runner-after" + suffix);
}

// A long run is lost as surely as a short one: held against the right wall while every crystal stands on the
// far left, the body lives through the climb to the top rate; steered into their lane, the next one stops it.
TEST(RunnerJourney, ALongRunIsStillStoppedByACrystal)
{
    GameJourney app(false);
    runner::RunnerGame& game = *app.games().runner();
    for (int i = 0; i < 5000; ++i)
        app.random.script << 0.0;
    ASSERT_TRUE(app.openFromQuickMenu("Yıldız Koşusu"));
    ASSERT_TRUE(app.waitFor("runnerView", 30));
    QQuickItem* view = app.find("runnerView");
    ASSERT_TRUE(view);
    const QPointF right = view->mapToScene(QPointF(420, 300));
    const QPointF left = view->mapToScene(QPointF(80, 300));
    app.press(right);
    app.run(45);
    app.release(right);
    ASSERT_FALSE(game.host()->reported()) << "the crystals on the far left miss the body on the right";
    EXPECT_DOUBLE_EQ(game.rules()->frequency(), runner::RunnerRules::kMaxFrequency);
    app.screenshot("runner-long-run", 0);
    app.press(left);
    EXPECT_TRUE(app.runUntil([&] { return game.host()->reported(); }, 4));
    app.release(left);
    app.run(1);
    EXPECT_FALSE(game.host()->isOpen());
    EXPECT_GE(app.tree().state->playerData()->GetChatVariableValue("tivraflow son skor").toInt(), 225)
        << "45 s at 5 a second and more";
}

TEST(RunnerJourney, ARunUnderTheChatFromTheQuickMenuToACrystal)
{
    runTheTrack(false);
}

TEST(RunnerJourney, TheEnglishRunSpeaksEnglish)
{
    runTheTrack(true);
}

} // namespace
} // namespace lurova::test
