#include "minigames/numbers/NumberBricks.h"
#include "minigames/numbers/BricksProgress.h"
#include "minigames/numbers/NumberBricksGame.h"

#include "minigames/GameInTheChat.h"
#include "platform/StoredSettings.h"

namespace lurova::test {
namespace {

using numbers::Cell;
using numbers::NumberBricks;

// A field laid out as rows of text, the top row first; "." is empty.
void lay(NumberBricks& bricks, std::initializer_list<std::initializer_list<int>> rows)
{
    int y = bricks.rows() - 1;
    for (const auto& row : rows) {
        int x = 0;
        for (int number : row)
            bricks.set({x++, y}, number);
        --y;
    }
}

// Drops the brick in play straight down from its column and returns the landing.
numbers::Landing dropIn(NumberBricks& bricks, int column)
{
    bricks.tapMove(column);
    EXPECT_TRUE(bricks.drop());
    for (int step = 0; step < 50; ++step)
        if (auto landing = bricks.moveDown())
            return *landing;
    ADD_FAILURE() << "it never landed";
    return {};
}

TEST(NumberBricks, AnAreaCollapsesByThePowerOfTwoNearestItsSize)
{
    for (const auto& [size, multiplier] :
         {std::pair{2, 2}, {3, 4}, {5, 4}, {6, 8}, {11, 8}, {12, 16}, {24, 32}})
        EXPECT_EQ(NumberBricks::multiplier(size), multiplier) << size;

    SeededRandom random(2);
    NumberBricks bricks(random, 3, 4);
    bricks.newBoard();
    lay(bricks, {{0, 8, 0}, {0, 0, 0}, {0, 0, 0}, {8, 0, 8}});
    const numbers::Landing landing = dropIn(bricks, 1);
    ASSERT_EQ(landing.passes.size(), 1u);
    const numbers::AreaMerge& merge = landing.passes[0].areas[0];
    EXPECT_EQ(merge.size, 3);
    EXPECT_EQ(merge.number, 32);
    EXPECT_EQ(merge.target, (Cell{1, 0}));
    EXPECT_EQ(bricks.at({1, 0}), 32);
    EXPECT_EQ(bricks.at({0, 0}), 0);
}

TEST(NumberBricks, MergesChainAndTheBricksAboveFallIntoTheGaps)
{
    SeededRandom random(2);
    NumberBricks bricks(random, 3, 4);
    bricks.newBoard();
    // A 4 lands on the 4: they make an 8, which falls into the gap and meets the 8 beside it; the 2 above
    // that one falls in turn.
    lay(bricks, {{0, 4, 0}, {0, 0, 0}, {2, 0, 0}, {8, 4, 2}});
    const numbers::Landing landing = dropIn(bricks, 1);
    ASSERT_EQ(landing.passes.size(), 2u);
    EXPECT_EQ(landing.passes[0].areas[0].number, 8);
    EXPECT_EQ(landing.passes[0].falls.size(), 1u);
    EXPECT_EQ(landing.passes[1].areas[0].target, (Cell{1, 0})) << "the merged brick stays where it is";
    EXPECT_EQ(landing.passes[1].areas[0].number, 16);
    EXPECT_EQ(landing.passes[1].falls[0].from, (Cell{0, 1}));
    for (const auto& [cell, number] :
         {std::pair{Cell{0, 0}, 2}, {Cell{1, 0}, 16}, {Cell{2, 0}, 2}, {Cell{0, 1}, 0}})
        EXPECT_EQ(bricks.at(cell), number) << cell.x << "," << cell.y;
}

TEST(NumberBricks, SteeringStopsAtTakenCellsAndTheDropNeedsATap)
{
    SeededRandom random(1);
    NumberBricks bricks(random, 5, 6);
    bricks.newBoard();
    EXPECT_EQ(bricks.current(), (Cell{2, 5})) << "the entry is the middle column, right of centre when even";
    bricks.set({0, 5}, 64);
    EXPECT_FALSE(bricks.drop()) << "no drop without a tap";
    EXPECT_FALSE(bricks.tapMove(0)) << "a taken cell";
    bricks.set({3, 5}, 64);
    EXPECT_FALSE(bricks.tapMove(4)) << "a brick never passes a taken cell";
    EXPECT_TRUE(bricks.tapMove(1));
    EXPECT_EQ(bricks.current(), (Cell{1, 5}));
    EXPECT_TRUE(bricks.drop());
    EXPECT_TRUE(bricks.falling());
}

TEST(NumberBricks, ANewBoardHoldsEachPowerOnceAndTheGameEndsWhenTheEntryIsTaken)
{
    SeededRandom random(7);
    NumberBricks bricks(random, 5, 3);
    bricks.newBoard();
    std::vector<qint64> bottom;
    for (int x = 0; x < 5; ++x)
        bottom.push_back(bricks.at({x, 0}));
    std::ranges::sort(bottom);
    EXPECT_EQ(bottom, (std::vector<qint64>{2, 4, 8, 16, 32}));
    for (int x = 0; x < 5; ++x)
        bricks.set({x, 1}, 1024 << x);
    bricks.set({2, 2}, 0);
    bricks.set({2, 1}, 0);
    bricks.set({2, 2}, 2048 * 4);
    bricks.set({2, 1}, 2048 * 8);
    ASSERT_TRUE(bricks.moveDown());
    EXPECT_FALSE(bricks.enterNext());
    EXPECT_TRUE(bricks.over());
}

TEST(NumberBricks, StoredBoardsAreCheckedBeforeTheyAreResumed)
{
    SeededRandom random(1);
    NumberBricks bricks(random, 2, 2);
    EXPECT_FALSE(bricks.restore({2, 0, 4}, {0, 1}, 2)) << "the wrong size";
    EXPECT_FALSE(bricks.restore({2, 0, 6, 0}, {0, 1}, 2)) << "not a power of two";
    EXPECT_FALSE(bricks.restore({2, 0, 4, 0}, {5, 1}, 2)) << "the brick in play outside";
    EXPECT_TRUE(bricks.restore({2, 0, 4, 0}, {0, 1}, 8));
    EXPECT_EQ(bricks.at({1, 0}), 4) << "x × rows + y";

    // A damaged store may hold any number: a board that could overflow a merge is not resumed, and the
    // largest one it keeps still merges into a number that holds.
    constexpr qint64 huge = qint64(1) << 62;
    EXPECT_FALSE(bricks.restore({huge, huge, 0, 0}, {1, 1}, 2)) << "two of these would overflow";
    EXPECT_FALSE(bricks.restore({2, 0, 4, 0}, {0, 1}, huge));
    ASSERT_TRUE(bricks.restore({NumberBricks::kMaxNumber, 0, 0, 0}, {0, 1}, NumberBricks::kMaxNumber));
    ASSERT_TRUE(bricks.moveDown());
    EXPECT_EQ(bricks.at({0, 0}), NumberBricks::kMaxNumber) << "the merge stops at the largest number";
    const auto damaged = numbers::boardFromJson(
        R"({"score":2147483647,"topScore":2147483647,"field":[2,0,4,0],"isGameOver":false,"themeId":"",)"
        R"("currentBrick":{"x":0,"y":1},"nextBrick":8})");
    ASSERT_TRUE(damaged);
    EXPECT_LE(damaged->score, numbers::kMaxScore);
    EXPECT_LE(damaged->topScore, numbers::kMaxScore);

    const auto record = numbers::boardFromJson(
        R"({"score":12,"topScore":40,"field":[2,0,4,0],"isGameOver":false,"themeId":"gece",)"
        R"("currentBrick":{"x":0,"y":1},"nextBrick":8})");
    ASSERT_TRUE(record);
    EXPECT_EQ(numbers::toJson(*record),
              R"({"score":12,"topScore":40,"field":[2,0,4,0],"isGameOver":false,"themeId":"gece",)"
              R"("currentBrick":{"x":0,"y":1},"nextBrick":8})");
    EXPECT_FALSE(numbers::boardFromJson(R"({"field":"full"})"));
    EXPECT_FALSE(numbers::boardFromJson("not json"));
}

class NumbersInTheChat : public GameInTheChat {
protected:
    numbers::NumberBricksGame& game() { return *games().numbers(); }
    minigames::GameHost& host() { return games().numbersHost(); }
};

TEST_F(NumbersInTheChat, ABotFillsTheBoardAndTheGameReports)
{
    openAt("sayı tuğlası");
    ASSERT_TRUE(runUntil([&] { return game().running(); }, 30));
    EXPECT_EQ(game().progress().coins(), 10000);
    EXPECT_TRUE(game().progress().isItemPurchased("tuglalar-sakin"));
    EXPECT_EQ(game().progress().currentGameId(), "tuglalar-canli");
    // The other preset is a board of its own, and back again.
    game().nextPreset();
    EXPECT_EQ(game().progress().currentGameId(), "tuglalar-sakin");
    EXPECT_TRUE(game().presetOwned());
    game().previousPreset();
    EXPECT_EQ(game().progress().currentGameId(), "tuglalar-canli");
    QStringList modes;
    QObject::connect(&store(), &CurrentPlayerData::onModChange, &store(),
                     [&](const QString& mode) { modes << mode; });
    // The bot drops every brick in a random column; chats that comment hand the game its own modes.
    FakeRandom bot(11);
    for (int frame = 0; frame < 60 * 600 && !host().reported(); ++frame) {
        if (!game().animating() && game().rules() && !game().rules()->falling()) {
            game().touchColumn(bot.integer(0, game().columns()));
            game().lift();
        }
        step();
    }
    ASSERT_TRUE(host().reported());
    const int score = host().lastReport().score;
    EXPECT_GT(score, 0);
    EXPECT_EQ(store().GetChatVariableValue("tivrambers son skor"), QString::number(score));
    EXPECT_TRUE(std::ranges::any_of(modes, [](const QString& mode) {
        return mode.startsWith("sayı tuğlası ");
    })) << "some merges were commented on";
    EXPECT_FALSE(host().isOpen()) << "the game goes with its report";
    EXPECT_TRUE(game().progress().gameState("tuglalar-canli")->isGameOver);

    // The next launch starts a new board and keeps the best; owning is not recorded twice.
    store().AddElementToChatVariableList("mod", "sayı tuğlası");
    tree().home->welcome()->ButtonSohbeteGec("sayı tuğlası");
    ASSERT_TRUE(runUntil([&] { return game().running(); }, 30));
    EXPECT_EQ(game().score(), 0);
    EXPECT_EQ(game().topScore(), score);
    EXPECT_EQ(storedSettings.text("UserProgress").count("tuglalar-canli"), 2) << "once owned, once current";
}

// A drop takes its first step when the finger lifts; the end shows a second after it comes: the field at its
// middle size under the end panel, without its restart button.
TEST_F(NumbersInTheChat, ADropStepsAtOnceAndTheEndShowsASecondLater)
{
    openAt("sayı tuğlası");
    ASSERT_TRUE(runUntil([&] { return game().running(); }, 30));
    const Cell entry = game().rules()->current();
    game().touchColumn(entry.x);
    game().lift();
    EXPECT_TRUE(game().rules()->falling());
    EXPECT_EQ(game().rules()->current().y, entry.y - 1) << "one step down before any frame";

    // Dropped in turn until the entry is taken.
    FakeRandom bot(5);
    const minigames::GameHost& watched = host();
    for (int frame = 0; frame < 60 * 600 && !watched.ending() && !watched.reported(); ++frame) {
        if (!game().animating() && game().rules() && !game().rules()->falling()) {
            game().touchColumn(bot.integer(0, game().columns()));
            game().lift();
        }
        step();
    }
    ASSERT_TRUE(watched.ending());
    ASSERT_FALSE(watched.reported());
    EXPECT_EQ(game().fieldSize(), "Big");
    EXPECT_FALSE(game().gameOverShown());
    EXPECT_TRUE(game().restartShown());
    // What the end shows, at the moment it shows it: just before the report, which takes the game away.
    struct Shown {
        double at = -1;
        QString size;
        bool blocker = false, restart = true, reported = true;
    } shown;
    const double ended = loop.time();
    QObject::connect(&game(), &numbers::NumberBricksGame::fieldChanged, [&] {
        if (game().gameOverShown() && shown.at < 0)
            shown = {loop.time() - ended, game().fieldSize(), game().blockerShown(), game().restartShown(),
                     watched.reported()};
    });
    run(1.5);
    EXPECT_NEAR(shown.at, 1, 0.05);
    EXPECT_EQ(shown.size, "Middle");
    EXPECT_TRUE(shown.blocker);
    EXPECT_FALSE(shown.restart);
    EXPECT_FALSE(shown.reported) << "then the report";
    EXPECT_TRUE(watched.reported());
}

// Two areas merge in one pass, one a step from its target and one three steps: the near one takes its number
// and its points (and with them its chance of a comment) as soon as its own bricks arrive, while the far
// one's bricks still travel, and its chance of a coin comes as its own merge ends.
TEST_F(NumbersInTheChat, EachAreaOfAPassResolvesWhenItsOwnBricksArrive)
{
    openAt("sayı tuğlası");
    ASSERT_TRUE(runUntil([&] { return game().running(); }, 30));
    // A board of the calm preset, the top row first; the 4 in play lands on the 4 beside it, the 16 above
    // that one falls into the gap, and the next pass finds two areas: the new 8 with the 8 on its right, and
    // the fallen 16 with the column of three 16s on its left.
    const std::vector<std::vector<int>> rows = {
        {0, 0, 4, 0, 0},   {0, 0, 0, 0, 0},  {0, 0, 0, 0, 0},       {16, 0, 0, 0, 0},
        {16, 16, 0, 0, 0}, {16, 4, 0, 8, 0}, {2, 32, 64, 128, 256},
    };
    numbers::BoardRecord board;
    board.field.assign(5 * 7, 0);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            board.field[static_cast<size_t>(x * 7 + y)] =
                rows[static_cast<size_t>(6 - y)][static_cast<size_t>(x)];
    board.currentBrick = {2, 6};
    game().progress().setGameState("tuglalar-sakin", board);
    game().nextPreset();
    ASSERT_EQ(game().progress().currentGameId(), "tuglalar-sakin");
    ASSERT_EQ(game().rules()->at({1, 2}), 16) << "the board was resumed";

    struct Points {
        double at;
        int score;
        int sixteens; // bricks of 16 on screen at that moment
    };
    std::vector<Points> points;
    QObject::connect(&game(), &numbers::NumberBricksGame::scoreChanged, [&] {
        if (!points.empty() && points.back().score == game().score())
            return;
        const QVariantList shown = game().bricks();
        const int sixteens = static_cast<int>(std::ranges::count_if(
            shown, [](const QVariant& brick) { return brick.toMap()["number"].toInt() == 16; }));
        points.push_back({loop.time(), game().score(), sixteens});
    });
    // From here every draw comes out lowest: each area comments and earns a coin as its merge ends.
    std::vector<double> coins;
    QObject::connect(&game(), &numbers::NumberBricksGame::progressChanged,
                     [&, last = game().coins()]() mutable {
                         if (game().coins() != last)
                             coins.push_back(loop.time());
                         last = game().coins();
                     });
    random.script = QList<double>(400, 0.0);
    game().touchColumn(2);
    game().lift();
    ASSERT_TRUE(runUntil([&] { return game().animating(); }, 2)) << "it lands";
    ASSERT_TRUE(runUntil([&] { return !game().animating(); }, 5));

    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].score, 8);
    EXPECT_EQ(points[1].score, 8 + 16) << "the near area first";
    EXPECT_EQ(points[2].score, 8 + 16 + 64);
    const double step = numbers::gamePresets()[0].moveDuration;
    EXPECT_NEAR(points[2].at - points[1].at, 2 * step, 0.03) << "two more steps for the far area";
    EXPECT_EQ(points[1].sixteens, 5) << "the far area's four bricks are still on their way";
    EXPECT_EQ(points[2].sixteens, 1);
    ASSERT_EQ(coins.size(), 3u);
    for (size_t area = 0; area < 3; ++area)
        EXPECT_NEAR(coins[area] - points[area].at, numbers::NumberBricksGame::kMergeAnimation, 0.03) << area;
    EXPECT_EQ(game().rules()->at({1, 1}), 64);
    EXPECT_EQ(game().rules()->at({2, 1}), 16);
}

TEST_F(NumbersInTheChat, AnotherModeEndsTheGameSilentlyAndEvenBeforeItStarts)
{
    openAt("sayı tuğlası");
    ASSERT_TRUE(runUntil([&] { return host().isOpen(); }, 30));
    // Gone before the delayed start: nothing starts later.
    store().AddElementToChatVariableList("mod", "ana menu");
    run(1.2);
    EXPECT_FALSE(host().isOpen());
    EXPECT_FALSE(game().running());
    run(1);
    EXPECT_FALSE(game().running());

    tree().home->welcome()->ButtonSohbeteGec("sayı tuğlası");
    ASSERT_TRUE(runUntil([&] { return game().running(); }, 30));
    store().AddElementToChatVariableList("mod", "sayı tuğlası çıkış");
    run(1.2);
    EXPECT_TRUE(host().isOpen()) << "the wish to leave is one of the game's modes";
    store().AddElementToChatVariableList("mod", "ana menu");
    run(0.5);
    EXPECT_FALSE(host().playing());
    run(0.6);
    EXPECT_FALSE(host().isOpen());
    EXPECT_EQ(store().GetChatVariableValue("tivrambers son skor"), "");
}

TEST_F(NumbersInTheChat, TheFieldIsPutAsideAndComesBackAtTheSizeItsPresetAllows)
{
    openAt("sayı tuğlası");
    ASSERT_TRUE(runUntil([&] { return game().running(); }, 30));
    struct Shown {
        QString size;
        bool navigation, restart, blocker;
    };
    const auto shown = [&] {
        return Shown{game().fieldSize(), game().navigationShown(), game().restartShown(),
                     game().blockerShown()};
    };
    const auto expect = [&](const Shown& want, const char* when) {
        const Shown is = shown();
        EXPECT_EQ(is.size, want.size) << when;
        EXPECT_EQ(is.navigation, want.navigation) << when;
        EXPECT_EQ(is.restart, want.restart) << when;
        EXPECT_EQ(is.blocker, want.blocker) << when;
    };
    expect({"Big", true, true, false}, "an owned preset at the start");
    game().minimizeCurrentGame(true);
    expect({"Small", false, false, false}, "put aside");
    game().minimizeCurrentGame(false);
    expect({"Big", true, true, false}, "brought back");

    // Nothing owned any more: the dearer preset shows its price over the middle-sized field, and stays there
    // when brought back until it is bought.
    storedSettings.clear();
    game().nextPreset();
    game().nextPreset();
    ASSERT_EQ(game().progress().currentGameId(), "tuglalar-canli");
    ASSERT_FALSE(game().presetOwned());
    expect({"Middle", true, false, true}, "a preset that is not owned");
    game().minimizeCurrentGame(true);
    game().minimizeCurrentGame(false);
    expect({"Middle", true, false, true}, "brought back unbought");
    game().buyPreset();
    EXPECT_FALSE(game().presetOwned()) << "no coins, no purchase";
    game().progress().setCoins(500);
    game().buyPreset();
    EXPECT_TRUE(game().presetOwned());
    expect({"Big", true, true, false}, "bought");
}

TEST(BricksProgress, ThemesAndTheSoundSwitchAreKeptAndClearingDropsTheCopies)
{
    FakePlatform platform;
    numbers::BricksProgress progress(platform.storedSettings);
    EXPECT_EQ(progress.coins(), 0);
    EXPECT_TRUE(progress.soundOn());
    progress.toggleSound();
    EXPECT_EQ(platform.storedSettings.number("Sfx"), 0);
    progress.setCoins(12);
    progress.setCurrentGameId("oyun");
    progress.setGameState("oyun", {});
    progress.setCurrentThemeId("deniz");
    EXPECT_TRUE(platform.storedSettings.text("oyun").contains("\"themeId\":\"deniz\""));
    platform.storedSettings.clear();
    EXPECT_EQ(progress.coins(), 0);
    EXPECT_EQ(progress.currentThemeId(), "");
}

} // namespace
} // namespace lurova::test
