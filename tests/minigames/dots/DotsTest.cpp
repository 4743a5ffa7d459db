/*
 * Checks the rules of a dot-joining game on small fixed grids, then plays the whole game inside
 * the chat. The rule tests follow one order: touch cells to build a selection, release to accept
 * it, removeSelection to score it, then fall and refill to close the gaps. The chat tests pick a
 * line from the live grid, drag along it, and judge the result by the chat's mode, the stored
 * score and the state of the host.
 */
#include "minigames/dots/DotsGame.h"

#include "minigames/GameInTheChat.h"

namespace lurova::test {
namespace {

using dots::Cell;
using dots::DotsRules;

// A 4 × 4 grid laid from the bottom row up.
DotsRules grid(Random& random, const std::vector<int>& colours)
{
    DotsRules rules(random, 4, 4, 3, 20);
    // A colour's index is row × 4 + column, while a Cell is written column first: the value at
    // index 4 belongs to {0, 1}.
    rules.setColours(colours);
    return rules;
}

TEST(DotsRules, ALineJoinsNeighboursOfOneColourDiagonalsIncluded)
{
    SeededRandom random(1);
    DotsRules rules = grid(random, {
                                       0, 1, 1, 2, // row 0
                                       1, 0, 2, 2, // row 1
                                       2, 1, 0, 1, // row 2
                                       0, 2, 1, 0, // row 3
                                   });
    struct Touch {
        Cell cell;
        size_t length;
    };
    const Touch touches[] = {
        {{0, 0}, 1}, // starts the line
        {{1, 1}, 2}, // a diagonal neighbour
        {{3, 3}, 2}, // the same colour, two cells away
        {{1, 0}, 2}, // a neighbour of another colour
        {{2, 2}, 3}, //
        {{0, 0}, 3}, // an earlier dot of the line: nothing
        {{1, 1}, 2}, // back onto the one before the last takes the last back
        {{2, 2}, 3}, {{3, 3}, 4},
    };
    // The touches act on one growing selection, so each expected length depends on the touches
    // before it; a new entry in the middle shifts those that follow.
    for (const Touch& touch : touches) {
        rules.touch(touch.cell);
        EXPECT_EQ(rules.selection().size(), touch.length) << touch.cell.column << "," << touch.cell.row;
    }
    ASSERT_TRUE(rules.release());
    EXPECT_EQ(rules.removeSelection(), 4);
    // Four dots give 4 × 3 = 12 points, and the whole chain costs one of the 20 moves.
    EXPECT_EQ(rules.score(), 12);
    EXPECT_EQ(rules.movesAvailable(), 19);
}

TEST(DotsRules, ChainsScoreByTheirLengthAndASingleDotIsNoMove)
{
    // The pairs fit dots × (dots − 1): 2 × 1 = 2, 3 × 2 = 6 and 10 × 9 = 90.
    for (const auto& [dots, points] : {std::pair{2, 2}, {3, 6}, {10, 90}})
        EXPECT_EQ(DotsRules::points(dots), points);
    SeededRandom random(1);
    DotsRules rules = grid(random, std::vector<int>(16, 0));
    rules.touch({0, 0});
    // A refused release still clears the selection, so the next line starts afresh, and no move is
    // spent.
    EXPECT_FALSE(rules.release());
    EXPECT_TRUE(rules.selection().empty());
    EXPECT_EQ(rules.movesAvailable(), 20);
}

TEST(DotsRules, TheDotsAboveFallAndAWholeColumnComesFromTheRefill)
{
    SeededRandom random(5);
    DotsRules rules = grid(random, {
                                       0, 1, 2, 2, //
                                       0, 2, 1, 1, //
                                       0, 1, 2, 2, //
                                       0, 2, 1, 1, //
                                   });
    // Column 1 keeps its order as it falls by one.
    rules.touch({1, 0});
    // The line began on a 1, and column 0 holds nothing but 0s, so none of these touches can
    // extend it.
    rules.touch({0, 1});
    rules.touch({0, 0});
    for (int row = 0; row < 4; ++row)
        rules.touch({0, row});
    ASSERT_EQ(rules.selection().size(), 1u) << "two colours never join";
    // Without this the 1 would still be selected and column 0 could not start a line of its own.
    rules.clearSelection();
    for (int row = 0; row < 4; ++row)
        rules.touch({0, row});
    ASSERT_TRUE(rules.release());
    rules.removeSelection();
    EXPECT_TRUE(rules.fall().empty()) << "nothing is above an emptied column";
    const std::vector<Cell> refilled = rules.refill();
    EXPECT_EQ(refilled, (std::vector<Cell>{{0, 0}, {0, 1}, {0, 2}, {0, 3}}));

    // Column 0 now reads 3, 3, 0, 0 from the bottom. Removing the two 3s lets both 0s fall by two
    // rows, from {0, 2} to {0, 0} and from {0, 3} to {0, 1}.
    rules.setColours({3, 1, 2, 2, 3, 2, 1, 1, 0, 1, 2, 2, 0, 2, 1, 1});
    rules.touch({0, 0});
    rules.touch({0, 1});
    ASSERT_TRUE(rules.release());
    rules.removeSelection();
    const auto falls = rules.fall();
    ASSERT_EQ(falls.size(), 2u);
    EXPECT_EQ(falls[0].from, (Cell{0, 2}));
    EXPECT_EQ(falls[0].to, (Cell{0, 0}));
    EXPECT_EQ(rules.at({0, 1}).colour, 0);
    // A cell that a dot has fallen out of stays inactive until refill gives it a new one.
    EXPECT_FALSE(rules.at({0, 3}).active);
    EXPECT_EQ(rules.refill(), (std::vector<Cell>{{0, 2}, {0, 3}}));
}

class DotsInTheChat : public GameInTheChat {
protected:
    dots::DotsGame& game() { return *games().dots(); }
    minigames::GameHost& host() { return games().dotsHost(); }

    // The longest line found by walking from each dot to a neighbour of its colour not yet taken.
    std::vector<Cell> aLine()
    {
        // Needs a game whose rules already exist, so the tests wait for selecting() before they
        // ask for a line.
        const DotsRules& rules = *game().rules();
        std::vector<Cell> best;
        for (int row = 0; row < rules.rows(); ++row)
            for (int column = 0; column < rules.columns(); ++column) {
                std::vector<Cell> line{{column, row}};
                // Each round adds the first fitting neighbour and starts again from it, without
                // ever stepping back. The result can be shorter than the best line on the grid,
                // which is enough for a bot that needs two dots.
                for (bool grew = true; grew;) {
                    grew = false;
                    const Cell last = line.back();
                    for (int dc = -1; dc <= 1 && !grew; ++dc)
                        for (int dr = -1; dr <= 1 && !grew; ++dr) {
                            const Cell next{last.column + dc, last.row + dr};
                            // contains comes first so that at is not asked about a cell off the
                            // grid. The step 0, 0 gives the last dot itself, which the search
                            // through the line rules out.
                            if (rules.contains(next) && std::ranges::find(line, next) == line.end() &&
                                rules.at(next).colour == rules.at(last).colour) {
                                line.push_back(next);
                                grew = true;
                            }
                        }
                }
                if (line.size() > best.size())
                    best = line;
            }
        return best;
    }
    void draw(const std::vector<Cell>& line)
    {
        // The drag passes over the pressed dot once more, and its points lie slightly off whole
        // coordinates, so move has to find the cell from a fractional position.
        game().press(line.front().column, line.front().row);
        for (const Cell& cell : line)
            game().move(cell.column + 0.1, cell.row - 0.1);
        game().release();
    }
};

TEST_F(DotsInTheChat, ABotMakesExactlyTwentyMovesAndTheGameReports)
{
    openAt("tivradots");
    ASSERT_TRUE(runUntil([&] { return game().selecting(); }, 30));
    QStringList modes;
    QObject::connect(&store(), &CurrentPlayerData::onModChange, &store(),
                     [&](const QString& mode) { modes << mode; });
    int moves = 0;
    int pitchRises = 0;
    // The limit lies above the expected 20, so a game that allowed extra moves would show up in
    // the count instead of looping on.
    while (moves < 25 && host().isOpen()) {
        if (!game().selecting()) {
            step();
            continue;
        }
        const std::vector<Cell> line = aLine();
        ASSERT_GE(line.size(), 2u);
        // Emptied before each line so that the sounds of earlier lines are not counted again.
        audio.effects.clear();
        draw(line);
        for (const auto& effect : audio.effects)
            pitchRises += effect.name == "dots-select" && effect.pitch > 1 ? 1 : 0;
        ++moves;
        EXPECT_FALSE(game().selecting()) << "input waits while the dots go";
        // After the last move selecting does not come back, so the end of play has to stop the
        // wait as well.
        ASSERT_TRUE(runUntil([&] { return game().selecting() || !host().playing(); }, 5));
        const int size = static_cast<int>(line.size());
        // A line of 9 is still answered with its number; from 10 dots on the answer is the fixed
        // "cok iyi" mode.
        EXPECT_EQ(modes.back(), size > 9 ? "lurovadots hamle cevap cok iyi"
                                         : "lurovadots hamle cevap " + QString::number(size));
    }
    EXPECT_EQ(moves, 20);
    EXPECT_GT(pitchRises, 0);
    EXPECT_EQ(game().moves(), 0);
    ASSERT_TRUE(runUntil([&] { return !host().isOpen(); }, 2));
    const int score = host().lastReport().score;
    EXPECT_EQ(score, game().score());
    EXPECT_EQ(store().GetChatVariableValue("tivradots son skor"), QString::number(score));
    const auto& levels = games().dotsSettings().levelDatas;
    const int level = minigames::levelIndex(levels, score);
    // By now the report has replaced the answer to the last move. A negative index means no level
    // was reached, and the end mode from the settings is expected.
    EXPECT_EQ(modes.back(), level >= 0 ? levels[level].mod : games().dotsSettings().oyunSonuModu);
}

TEST_F(DotsInTheChat, LeavingDuringAFallRemovesTheGameAtOnceWithoutAReport)
{
    openAt("tivradots");
    ASSERT_TRUE(runUntil([&] { return game().selecting(); }, 30));
    draw(aLine());
    run(0.5);
    store().AddElementToChatVariableList("mod", "ana menu");
    step();
    step();
    EXPECT_FALSE(host().isOpen());
    EXPECT_EQ(store().GetChatVariableValue("tivradots son skor"), "");
    // Long enough for anything the interrupted move had left pending to show itself in the mode.
    run(2);
    EXPECT_EQ(store().Mod(), "ana menu") << "no move of the gone game overwrites the mode";
}

} // namespace
} // namespace lurova::test
