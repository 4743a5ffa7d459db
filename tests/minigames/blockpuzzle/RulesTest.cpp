/*
 * Checks the puzzle's rules without the app or the chat: the shape bag, scores, geometry, placing,
 * slots, bombs, clocks and the end. Most tests set a position with draw and offer, make a move
 * with place and read the Placement it returns. Two tests hand the same GamePlay to a
 * BlockPuzzleBoard to see when the screen learns of a change that the rules have already made.
 * Random numbers come from a fixed seed, so a deal repeats from run to run. At the end a bot plays
 * whole games in the five modes.
 */
#include "minigames/blockpuzzle/Rules.h"
#include "minigames/blockpuzzle/BlockPuzzleBoard.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <map>

namespace lurova::blockpuzzle {
namespace {

// A board drawn as rows of '#' (filled), 'B' (a bomb at 9) and '.' (empty).
void draw(GamePlay& game, std::initializer_list<const char*> rows)
{
    // Cells are only added: a '.' is skipped and does not empty a filled cell, so draw on a fresh
    // board. A '#' gets block id 0. A 'B' needs a bomb mode, since other modes ignore restoreBomb.
    int row = 0;
    for (const char* text : rows) {
        for (int column = 0; text[column] != '\0'; ++column) {
            if (text[column] == '#')
                game.restoreCell(row, column, 0);
            else if (text[column] == 'B')
                game.restoreBomb(row, column, GamePlay::BombStart);
        }
        ++row;
    }
}

// Puts these shapes in the slots, the rest empty.
void offer(GamePlay& game, std::vector<int> ids)
{
    // Pads the list with -1, the id of an empty slot: {square} becomes 9, -1, -1 in a game of
    // three slots. A list longer than the slots is cut.
    ids.resize(game.offered().size(), -1);
    for (int slot = 0; slot < static_cast<int>(ids.size()); ++slot)
        game.restoreSlot(slot, ids[slot]);
}

// Ids from the game's catalogue, so they must change with it. A drop names the top left cell of
// the shape: the square at 2,2 covers 2,2 to 3,3.
constexpr int single = 0, dominoAcross = 1, square = 9, bar4Across = 5, bar5Across = 7, bar5Down = 8;

TEST(BlockPuzzleBag, EveryBagHoldsEachShapeByItsWeight)
{
    // The weights 3, 1, 1 and 0 make a bag of five, in which the last shape does not appear.
    const Catalogue catalogue{makeShape(0, {"#"}, 3), makeShape(1, {"##"}, 1), makeShape(2, {"###"}, 1),
                              makeShape(3, {"####"}, 0)};
    SeededRandom random(7);
    ShapeBag bag(catalogue, random);
    for (int round = 0; round < 20; ++round) {
        // Five draws empty one bag exactly, so the counts must match the weights in each round,
        // whatever the order. Twenty rounds also prove that a new bag is filled when the old one
        // runs out.
        std::map<int, int> counts;
        for (int draw = 0; draw < 5; ++draw)
            ++counts[bag.draw()];
        EXPECT_EQ(counts, (std::map<int, int>{{0, 3}, {1, 1}, {2, 1}})) << "round " << round;
    }
}

TEST(BlockPuzzleScore, LinesClearedAtOnce)
{
    // Points for the lines alone; the points for the placed cells come on top in place.
    const std::vector<std::pair<int, int>> table{{1, 100},  {2, 300},  {3, 600},
                                                 {4, 1000}, {5, 1500}, {6, 1800}};
    for (auto [lines, points] : table)
        EXPECT_EQ(lineScore(lines), points) << lines;
}

TEST(BlockPuzzleScore, BombSchedule)
{
    std::vector<int> due;
    for (int move = 1; move <= 54; ++move)
        if (bombDue(move))
            due.push_back(move);
    // The gaps shrink as the game goes on: five moves up to 10, four up to 30, three up to 48,
    // then two.
    EXPECT_EQ(due, (std::vector<int>{5, 10, 14, 18, 22, 26, 30, 33, 36, 39, 42, 45, 48, 50, 52, 54}));
}

TEST(BlockPuzzleScore, CountsUpInTenStepsAndGroupsThousands)
{
    // The difference of 640 over ten steps adds 64 each time.
    EXPECT_EQ(scoreSteps(100, 740), (std::vector<int>{164, 228, 292, 356, 420, 484, 548, 612, 676, 740}));
    // Whole number division makes the step 5 / 10 = 0, so the count stands still until the last
    // entry, which is set to the target itself.
    EXPECT_EQ(scoreSteps(0, 5), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 5}));
    // The coin balance counts in fifty, down as well as up.
    for (const auto& [from, to, second, last49] : {std::tuple{0, 120, 4, 98}, {500, 200, 488, 206}}) {
        // From 0 to 120 the step is 120 / 50 = 2: the second entry is 4, the 49th is 98, and the
        // last jumps to 120. From 500 to 200 it is -6, which gives 488, 206 and then 200.
        const std::vector<int> coins = coinSteps(from, to);
        ASSERT_EQ(coins.size(), 50u);
        EXPECT_EQ(coins[1], second);
        EXPECT_EQ(coins[48], last49);
        EXPECT_EQ(coins.back(), to);
    }
    EXPECT_EQ(formatScore(1234567, QLocale(QLocale::English)), "1,234,567");
    EXPECT_EQ(formatScore(12340, QLocale(QLocale::Turkish)), "12.340");
    EXPECT_EQ(formatScore(0, QLocale(QLocale::English)), "0");
}

TEST(BlockPuzzleBoard, CellsAreCentredOnTheBoard)
{
    // Eight rows and nine columns with the origin in the middle. The pitch is a cell of 67 and a
    // gap of 5, so the first column's centre lies four pitches to the left, at -288. Row 0 is at
    // the top and y grows upwards, so it lies three and a half pitches up, at 252.
    const BoardGeometry geometry(8, 9);
    EXPECT_EQ(geometry.cellSize(), 67);
    EXPECT_EQ(geometry.pitch(), 72);
    EXPECT_EQ(geometry.x(0), -288);
    EXPECT_EQ(geometry.x(8), 288);
    EXPECT_EQ(geometry.y(0), 252);
    EXPECT_EQ(geometry.y(7), -252);
    // One pitch less than there are columns, plus a whole cell, because no gap follows the last
    // one.
    EXPECT_EQ(geometry.width(), 8 * 72 + 67);
    EXPECT_EQ(geometry.height(), 7 * 72 + 67);

    // A point finds the cell whose square holds it, up to the square's edge; a gap or the world beyond the
    // board finds none.
    struct Probe {
        double x, y;
        std::optional<Position> cell;
    };
    // Half a cell is 33.5: a point that far from the centre still hits, while 35 lies in the gap.
    // The point 10, -30 is near the centre of row 4, column 4, at 0, -36.
    for (const auto& [x, y, cell] :
         {Probe{-288, 252, Position{0, 0}}, Probe{-288 + 33.5, 252 - 33.5, Position{0, 0}},
          Probe{288, -252, Position{7, 8}}, Probe{10, -30, Position{4, 4}},
          Probe{-288 + 35, 252, std::nullopt}, Probe{0, 252 - 35, std::nullopt},
          Probe{-330, 252, std::nullopt}, Probe{288, -300, std::nullopt}}) {
        // Position{-1, -1} stands for no cell on both sides, so a miss can be compared like a hit.
        const std::optional<Position> found = geometry.cellAt(x, y);
        EXPECT_EQ(found.value_or(Position{-1, -1}), cell.value_or(Position{-1, -1})) << x << "," << y;
    }
}

TEST(BlockPuzzleModes, ChatValuesAndNames)
{
    EXPECT_EQ(modeFromChat("zaman"), GameMode::TIMED);
    EXPECT_EQ(modeFromChat("bomba"), GameMode::BLAST);
    EXPECT_EQ(modeFromChat("gelişmiş"), GameMode::ADVANCE);
    // An empty or unknown chat value falls back to the classic game.
    EXPECT_EQ(modeFromChat(""), GameMode::CLASSIC);
    EXPECT_EQ(modeFromChat("meydan"), GameMode::CLASSIC);
    for (GameMode mode :
         {GameMode::CLASSIC, GameMode::TIMED, GameMode::BLAST, GameMode::ADVANCE, GameMode::CHALLENGE})
        EXPECT_EQ(modeFromName(modeName(mode)), mode);
    // A mode's name must match in its case too, and an unknown one gives nothing instead of a
    // fallback.
    EXPECT_EQ(modeFromName("classic"), std::nullopt);
}

TEST(BlockPuzzlePlacing, PreviewNeedsEveryCellOnTheBoardAndEmpty)
{
    SeededRandom random(1);
    GamePlay game(GameMode::CLASSIC, random, 4, 4);
    draw(game, {"....", ".#..", "....", "...."});
    offer(game, {square});
    EXPECT_EQ(game.preview(0, 2, 2), (std::vector<Position>{{2, 2}, {2, 3}, {3, 2}, {3, 3}}));
    EXPECT_TRUE(game.preview(0, 3, 3).empty()) << "off the board";
    EXPECT_TRUE(game.preview(0, 0, 0).empty()) << "over a filled cell";
    EXPECT_TRUE(game.preview(1, 2, 2).empty()) << "an empty slot";

    // The square at 0,1 would cover the filled cell 1,1. A refused drop must change nothing: the
    // shape stays in its slot and the move does not count.
    const Placement missed = game.place(0, 0, 1);
    EXPECT_FALSE(missed.placed);
    EXPECT_EQ(game.offered()[0], square);
    EXPECT_EQ(game.moveCount(), 0);
}

TEST(BlockPuzzlePlacing, TwoRowsAndAColumnFromOneShape)
{
    SeededRandom random(1);
    GamePlay game(GameMode::CLASSIC, random, 5, 5);
    // The square fills the gaps of rows 0 and 1, and with them the top of column 4, whose lower
    // three cells are there already.
    draw(game, {"###..", "###..", "....#", "....#", "....#"});
    // The single stays behind, so the slots are not empty after the move and no new shapes are
    // dealt.
    offer(game, {square, single});
    const Placement placed = game.place(0, 0, 3);
    ASSERT_TRUE(placed.placed);
    EXPECT_EQ(placed.clearedRows, (std::vector<int>{0, 1}));
    EXPECT_EQ(placed.clearedColumns, (std::vector<int>{4}));
    EXPECT_EQ(placed.lines, 3);
    // Three lines give 600, and the four placed cells ten each.
    EXPECT_EQ(placed.points, 640);
    EXPECT_EQ(game.score(), 640);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_FALSE(game.board().at(r, c).filled) << r << "," << c;
}

TEST(BlockPuzzlePlacing, TheScreenLetsTheClearedCellsGoRowsFirstThenColumns)
{
    SeededRandom random(1);
    auto game = std::make_unique<GamePlay>(GameMode::CLASSIC, random, 5, 5);
    draw(*game, {"###..", "###..", "....#", "....#", "....#"});
    offer(*game, {square, single});
    // The board takes the game over, so from here on it is reached through the board and no longer
    // through the pointer.
    BlockPuzzleBoard board(std::move(game));
    QVariantList cleared;
    QObject::connect(&board, &BlockPuzzleBoard::linesCleared,
                     [&](const QVariantList& cells) { cleared = cells; });
    ASSERT_TRUE(board.drop(0, 0, 3));
    QCoreApplication::processEvents();
    // Five cells for each of the three lines. Cells 0,4 and 1,4 lie in a row and in the column, so
    // they are listed with both.
    ASSERT_EQ(cleared.size(), 15) << "two rows and a column, the crossing cells twice";
    struct Expected {
        int index;
        int shape;
        double delay;
    };
    // Rows from their first column after the check; the column after the rows and a pause, from the top.
    const Expected expected[] = {{0, 0, 0.1}, {3, square, 0.16}, {4, square, 0.18},
                                 {5, 0, 0.1}, {4, square, 0.3},  {24, 0, 0.38}};
    // Places in the list: 0 to 4 are row 0, 5 to 9 row 1, and 10 to 14 column 4 from the top. A
    // cell's index is row * 5 + column, so the last one is 4 * 5 + 4 = 24. Delays grow by 0.02 a
    // cell: row 0 ends at 0.1 + 4 * 0.02 = 0.18, and the column runs from 0.3 to 0.38.
    const int at[] = {0, 3, 4, 5, 10, 14};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const QVariantMap cell = cleared[at[i]].toMap();
        EXPECT_EQ(cell["index"].toInt(), expected[i].index) << i;
        EXPECT_EQ(cell["shape"].toInt(), expected[i].shape) << i;
        EXPECT_NEAR(cell["delay"].toDouble(), expected[i].delay, 1e-9) << i;
    }
}

TEST(BlockPuzzlePlacing, SixLinesAtOnce)
{
    SeededRandom random(1);
    GamePlay game(GameMode::CLASSIC, random, 5, 5);
    // Row 2 and every column wait for the middle row.
    draw(game, {"#####", "#####", ".....", "#####", "#####"});
    offer(game, {bar5Across});
    const Placement placed = game.place(0, 2, 0);
    // The four rows that were full beforehand do not count. The lines are those that the bar runs
    // through: row 2 and the five columns.
    EXPECT_EQ(placed.lines, 6);
    EXPECT_EQ(placed.points, 1800 + 50);
}

TEST(BlockPuzzleSlots, ClassicRefillsOnlyWhenAllAreEmpty)
{
    SeededRandom random(3);
    GamePlay game(GameMode::CLASSIC, random);
    offer(game, {single, dominoAcross, square});
    const Placement placed = game.place(1, 0, 0);
    EXPECT_EQ(placed.points, 20);
    // The shapes behind the used slot move forward, so slot numbers change after a move. The two
    // drops below both use slot 0 for that reason, first for the single and then for the square.
    EXPECT_EQ(game.offered(), (std::vector<int>{single, square, -1})) << "closed up, not topped up";
    game.place(0, 5, 5);
    game.place(0, 6, 6);
    EXPECT_TRUE(std::ranges::none_of(game.offered(), [](int id) { return id < 0; }));
}

TEST(BlockPuzzleSlots, BombModesKeepEverySlotFull)
{
    SeededRandom random(3);
    GamePlay game(GameMode::BLAST, random);
    offer(game, {single, dominoAcross, square});
    game.place(0, 0, 0);
    // The remaining shapes move forward here too, but a new one comes into the last slot at once.
    EXPECT_EQ(game.offered()[0], dominoAcross);
    EXPECT_EQ(game.offered()[1], square);
    EXPECT_GE(game.offered()[2], 0);
    EXPECT_EQ(game.shapeInfo(), QString("%1,%2,%3").arg(dominoAcross).arg(square).arg(game.offered()[2]));
}

TEST(BlockPuzzleRestore, IgnoresWhatDoesNotFitTheBoardOrTheCatalogue)
{
    SeededRandom random(1);
    GamePlay game(GameMode::CLASSIC, random, 4, 4);
    // Each refused call breaks one rule: a row below 0, a column past the edge, an unknown block
    // id, a bomb in a classic game, an unknown shape and a slot that does not exist. Two calls
    // between them are valid and must still work.
    game.restoreCell(-1, 0, 1);
    game.restoreCell(0, 4, 1);
    game.restoreCell(1, 1, 99);
    game.restoreCell(2, 2, 3);
    game.restoreBomb(3, 3, 5);
    game.restoreSlot(0, 99);
    game.restoreSlot(1, square);
    game.restoreSlot(7, single);
    int filled = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            filled += game.board().at(r, c).filled ? 1 : 0;
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(game.board().at(2, 2).blockId, 3);
    EXPECT_FALSE(game.board().at(3, 3).bomb) << "no bombs outside the bomb modes";
    // The game was not started, so the slots that got no valid shape are still empty.
    EXPECT_EQ(game.shapeInfo(), QString("-1,%1,-1").arg(square));
}

TEST(BlockPuzzleEnd, OneShapeThatFitsNowhereEndsTheGame)
{
    SeededRandom random(1);
    GamePlay game(GameMode::CLASSIC, random, 5, 5);
    // The upper rows leave no two neighbouring cells free and no column is empty, so the bar of
    // five has no place from the start. The single is what keeps the game going.
    draw(game, {"#.#.#", ".#.#.", "#.#.#", ".#.#.", "....."});
    offer(game, {single, bar5Down});
    const Placement placed = game.place(0, 4, 4);
    ASSERT_TRUE(placed.placed);
    // The check comes after the move: with the single gone only the bar is left, and nothing fits.
    EXPECT_EQ(placed.end, End::OutOfMoves);
    EXPECT_TRUE(game.ended());
    EXPECT_FALSE(game.place(0, 0, 2).placed) << "no move after the end";
}

TEST(BlockPuzzleBombs, ABombFromMoveFiveBlowsAfterMoveFourteen)
{
    SeededRandom random(5);
    GamePlay game(GameMode::BLAST, random, 8, 8);
    // With four moves made, the next is the fifth, the first at which a bomb is due.
    game.restoreMoveCount(4);
    offer(game, {single, single, single});
    const Placement fifth = game.place(0, 7, 7);
    ASSERT_TRUE(fifth.bomb);
    const Position bomb = *fifth.bomb;
    EXPECT_EQ(game.board().at(bomb.row, bomb.column).bombCounter, 9);
    EXPECT_EQ(bomb.row, 7) << "the only row with a filled cell";

    // Singles far from the bomb's lines, so nothing clears it.
    const int row = bomb.row == 0 ? 1 : 0;
    int column = bomb.column == 0 ? 1 : 0;
    // The new bomb shows 9 after move 5 and loses one with each move, so it reaches 0 after move
    // 14.
    for (int move = 6; move <= 14; ++move) {
        offer(game, {single, single, single});
        const Placement placed = game.place(0, row, column);
        ASSERT_TRUE(placed.placed) << move;
        // Walks along the row and steps over the bomb's column: with the bomb in column 3, column
        // 2 is followed by 4. That leaves seven columns for nine moves, so move 13 comes back to
        // the first one and needs the row cleared by then. The seed therefore matters.
        column = (column + 1) % 8 == bomb.column ? (column + 2) % 8 : (column + 1) % 8;
        EXPECT_EQ(placed.end, move < 14 ? End::None : End::BombBlast) << move;
        // A bomb is due at move 14 as well, but the blast ends the game first and no new one is
        // placed.
        EXPECT_EQ(placed.bomb.has_value(), move == 10) << move;
    }
}

TEST(BlockPuzzleBombs, TheScreenShowsTheCountDownAndTheNewBombOnlyAtTheirStep)
{
    SeededRandom random(5);
    auto game = std::make_unique<GamePlay>(GameMode::BLAST, random, 8, 8);
    game->restoreMoveCount(4);
    game->restoreBomb(0, 0, 6);
    offer(*game, {single, single, single});
    BlockPuzzleBoard board(std::move(game));
    ASSERT_TRUE(board.drop(0, 7, 7));
    const auto bombs = [&] {
        int count = 0;
        for (const QVariant& cell : board.cells())
            count += cell.toMap()["bomb"].toBool() ? 1 : 0;
        return count;
    };
    const auto counter = [&] { return board.cells()[0].toMap()["counter"].toInt(); };
    // The rules have finished the whole move by now; what cells() shows lags behind until
    // showCountDown.
    ASSERT_TRUE(board.game().board().at(0, 0).bomb);
    EXPECT_EQ(counter(), 6) << "the old bomb keeps its count until the step";
    EXPECT_EQ(bombs(), 1) << "the fifth move's bomb is not shown yet";
    board.showCountDown();
    EXPECT_EQ(counter(), 5);
    EXPECT_EQ(bombs(), 2);
}

TEST(BlockPuzzleBombs, ABombInAFullLineIsClearedWithIt)
{
    SeededRandom random(1);
    GamePlay game(GameMode::BLAST, random, 4, 4);
    draw(game, {"##B.", "....", "....", "...."});
    offer(game, {single, single, single});
    const Placement placed = game.place(0, 0, 3);
    // A bomb fills its cell: two blocks, the bomb and the new single make row 0 full.
    EXPECT_EQ(placed.lines, 1);
    EXPECT_FALSE(game.board().at(0, 2).bomb);
    EXPECT_FALSE(game.board().at(0, 2).filled);
}

TEST(BlockPuzzleBombs, TheMoveCheckSeesTheNewBomb)
{
    // Row 0 is the only one with room for a bomb, and its two empty cells are the last place for a domino.
    int stuckGames = 0;
    for (quint32 seed = 1; seed <= 20; ++seed) {
        SeededRandom random(seed);
        GamePlay game(GameMode::BLAST, random, 4, 4);
        draw(game, {"#...", "##.#", "###.", ".###"});
        game.restoreMoveCount(4);
        // The used slot is refilled with a random shape, which may still fit, a single for
        // instance. The seeds therefore end differently, and the test compares the end with
        // canAnyShapeBePlaced instead of expecting one result.
        offer(game, {single, dominoAcross, dominoAcross});
        const Placement placed = game.place(0, 0, 3);
        ASSERT_TRUE(placed.bomb);
        EXPECT_EQ(placed.bomb->row, 0);
        EXPECT_EQ(game.ended(), !game.canAnyShapeBePlaced()) << "seed " << seed;
        stuckGames += placed.end == End::OutOfMoves ? 1 : 0;
    }
    // At least one seed must really get stuck, or the comparison above would have shown little.
    EXPECT_GT(stuckGames, 0) << "the fixture never left the board stuck";
}

TEST(BlockPuzzleClock, ClearingAddsTimeUpToTheMaximum)
{
    SeededRandom random(1);
    GamePlay game(GameMode::TIMED, random, 4, 4);
    for (int i = 0; i < 20; ++i)
        game.tick();
    // Twenty ticks take two seconds from sixty, so a tick is a tenth of a second.
    EXPECT_DOUBLE_EQ(game.countdown().remainingSeconds(), 58.0);
    draw(game, {"###.", "....", "....", "...."});
    offer(game, {single, single});
    game.place(0, 0, 3);
    // The cleared row adds time, but the clock stops at its maximum of 60.
    EXPECT_DOUBLE_EQ(game.countdown().remainingSeconds(), 60.0);
}

TEST(BlockPuzzleClock, TheTickThatReachesZeroEndsTheGameOnce)
{
    SeededRandom random(1);
    GamePlay game(GameMode::CHALLENGE, random);
    game.start();
    // After 599 of 600 ticks a tenth of a second is left. The whole seconds read 0 by then, but
    // the game goes on until the next tick.
    for (int i = 0; i < 599; ++i)
        ASSERT_EQ(game.tick(), End::None) << i;
    EXPECT_EQ(game.countdown().remainingTime(), 0);
    EXPECT_EQ(game.tick(), End::TimeOver);
    EXPECT_EQ(game.tick(), End::None) << "the end runs once";
    EXPECT_EQ(game.end(), End::TimeOver);

    GamePlay classic(GameMode::CLASSIC, random);
    // More ticks than a full clock of 600 would last.
    for (int i = 0; i < 700; ++i)
        classic.tick();
    EXPECT_FALSE(classic.ended()) << "no clock in the classic game";
}

// Plays greedily, preferring drops that clear lines, until the game ends.
struct Bot {
    // Keeps a reference, so the game must outlive the bot.
    explicit Bot(GamePlay& game) : game(game) {}

    bool move()
    {
        std::optional<std::tuple<int, int, int, int>> best; // score, slot, row, column
        for (int slot = 0; slot < static_cast<int>(game.offered().size()); ++slot)
            for (int r = 0; r < game.board().rows(); ++r)
                for (int c = 0; c < game.board().columns(); ++c) {
                    const auto cells = game.preview(slot, r, c);
                    if (cells.empty())
                        continue;
                    // Counts the shape's cells and adds 0 to 2 for the place, which spreads the
                    // drops: the square at 1,1 is worth 4 + 2 = 6. Larger shapes go first, and
                    // among equals the first one found stays.
                    const int value = static_cast<int>(cells.size()) + (r + c) % 3;
                    if (!best || value > std::get<0>(*best))
                        best = std::tuple{value, slot, r, c};
                }
        // False means that no slot has a place left. The caller fails on it, because a game in
        // that state should have ended with the move before.
        if (!best)
            return false;
        const auto [value, slot, r, c] = *best;
        const int before = game.score();
        const Placement placed = game.place(slot, r, c);
        EXPECT_TRUE(placed.placed);
        // Points come from the move alone, so the score must grow by just what the Placement says.
        EXPECT_EQ(game.score() - before, placed.points);
        for (int row = 0; row < game.board().rows(); ++row)
            EXPECT_FALSE(game.board().rowFull(row)) << "a full row stayed";
        return true;
    }

    GamePlay& game;
};

TEST(BlockPuzzleBot, PlaysEveryModeToItsEnd)
{
    for (GameMode mode :
         {GameMode::CLASSIC, GameMode::TIMED, GameMode::BLAST, GameMode::ADVANCE, GameMode::CHALLENGE}) {
        for (quint32 seed : {1u, 2u, 3u}) {
            SeededRandom random(seed);
            GamePlay game(mode, random);
            game.start();
            Bot bot(game);
            int moves = 0;
            // The limit stops a game without an end, which then fails the check on ended().
            while (!game.ended() && moves < 2000) {
                ASSERT_TRUE(bot.move()) << "stuck without an end, " << modeName(mode).toStdString();
                ++moves;
                // Thirty ticks are three seconds a move, so without added time a clock of 60
                // seconds lasts twenty moves. Ticks after the end do no harm, as the end runs
                // once.
                for (int i = 0; i < 30; ++i)
                    game.tick();
            }
            EXPECT_TRUE(game.ended()) << modeName(mode).toStdString() << " seed " << seed;
            // Each successful drop counts as one move, the last one included.
            EXPECT_EQ(game.moveCount(), moves);
            // The reason given must agree with the position and the mode: stuck means that nothing
            // fits, and neither time nor a bomb may end a game that has no clock or no bombs.
            if (game.end() == End::OutOfMoves) {
                EXPECT_FALSE(game.canAnyShapeBePlaced());
            }
            if (!hasCountdown(mode)) {
                EXPECT_NE(game.end(), End::TimeOver);
            }
            if (!hasBombs(mode)) {
                EXPECT_NE(game.end(), End::BombBlast);
            }
        }
    }
}

} // namespace
} // namespace lurova::blockpuzzle
