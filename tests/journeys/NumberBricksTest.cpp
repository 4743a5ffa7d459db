// The number bricks as the user meets them: from the quick menu into the chat, the field under it, bricks
// moved by touching the columns and dropped by lifting the finger, with the keys too, merges, and a theme
// looked at and bought with the game's coins, and the field put aside and brought back; in both languages.
#include "minigames/numbers/NumberBricksGame.h"

#include "journeys/GameJourney.h"

namespace lurova::test {
namespace {

void playTheBricks(bool english)
{
    const QString suffix = english ? "-en" : "-tr";
    GameJourney app(english);
    numbers::NumberBricksGame& game = *app.games().numbers();
    ASSERT_TRUE(app.openFromQuickMenu(english ? "Number Bricks" : "Sayı Tuğlaları"));
    ASSERT_TRUE(app.waitFor("numbersField", 30));
    ASSERT_TRUE(app.runUntil([&] { return game.running(); }, 10));
    app.run(1);
    app.screenshot("numbers-start" + suffix, 0);

    QQuickItem* field = app.find("numbersField");
    const double cell = app.find("numbersView")->property("cell").toDouble();
    const auto column = [&](int x) { return field->mapToScene(QPointF((x + 0.5) * cell, cell)); };
    // Touch a column, slide to the next, lift: the brick goes there and drops, onto its own number when a
    // column shows it.
    const auto aim = [&](int fallback) {
        const numbers::NumberBricks& rules = *game.rules();
        const qint64 number = rules.at(rules.current());
        for (int x = 0; x < rules.columns(); ++x)
            for (int y = rules.rows() - 2; y >= 0; --y)
                if (rules.at({x, y}) != 0) {
                    if (rules.at({x, y}) == number && x != rules.current().x)
                        return x;
                    break;
                }
        return fallback;
    };
    for (int brick = 0; brick < 8 && !game.over() && game.score() == 0; ++brick) {
        ASSERT_TRUE(app.runUntil([&] { return !game.animating(); }, 10));
        const int target = aim(brick % game.columns());
        app.press(column(std::max(0, target - 1)));
        app.moveTo(column(target));
        app.release(column(target));
        app.run(0.3);
        if (brick == 1)
            app.screenshot("numbers-dropping" + suffix, 0);
        app.run(1.5);
    }
    app.screenshot("numbers-merged" + suffix, 0);
    EXPECT_GT(game.score(), 0);

    // The keys: left, then down.
    ASSERT_TRUE(app.runUntil([&] { return !game.animating(); }, 10));
    const int before = game.rules()->current().x;
    app.key(Qt::Key_Left);
    EXPECT_LE(game.rules()->current().x, before);
    app.key(Qt::Key_Down);
    EXPECT_TRUE(game.rules()->falling() || game.animating());
    app.run(2);

    // A theme that costs coins: looked at, bought.
    app.tap("numbersThemes");
    app.run(0.5);
    app.tap("numbersTheme2");
    app.run(0.5);
    EXPECT_FALSE(game.themeOwned());
    app.screenshot("numbers-themes" + suffix, 0);
    const int coins = game.coins();
    app.tap("numbersBuyTheme");
    app.run(0.3);
    EXPECT_TRUE(game.themeOwned());
    EXPECT_EQ(game.coins(), coins - 150);
    app.tap("numbersCloseThemes");
    app.run(1);
    EXPECT_EQ(game.theme()["name"].toString(), "deniz");
    app.screenshot("numbers-sea" + suffix);

    // The field put aside, played small, and brought back.
    app.tap("numbersFieldSize");
    app.run(1);
    EXPECT_EQ(game.fieldSize(), "Small");
    EXPECT_EQ(app.find("numbersRestart"), nullptr) << "hidden with the field put aside";
    app.screenshot("numbers-small" + suffix, 0);
    ASSERT_TRUE(app.runUntil([&] { return !game.animating() && !game.rules()->falling(); }, 10));
    const int x = game.rules()->current().x;
    const int to = x > 0 ? x - 1 : x + 1;
    const QPointF there = field->mapToScene(QPointF((to + 0.5) * cell, cell));
    app.press(there);
    app.run(0.1);
    EXPECT_EQ(game.rules()->current().x, to) << "a touch on the small field finds its column";
    app.release(there);
    app.tap("numbersFieldSize");
    app.run(1);
    EXPECT_EQ(game.fieldSize(), "Big");
    EXPECT_NE(app.find("numbersRestart"), nullptr);
}

TEST(NumberBricksJourney, BricksAreSteeredDroppedAndMergedUnderTheChat)
{
    playTheBricks(false);
}

TEST(NumberBricksJourney, TheEnglishGameSpeaksEnglish)
{
    playTheBricks(true);
}

} // namespace
} // namespace lurova::test
