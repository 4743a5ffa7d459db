/*
 * Saves a block puzzle game as XML text, reads it back and compares the two. The game is set up
 * through the restore calls, written into a template, parsed, then rebuilt in two steps:
 * restoredGame first, restoreSlots for the shapes after it. The other tests feed in text that has
 * to be refused as a whole, text that loses its bad parts but still loads, and stored scores
 * outside the allowed range.
 */
#include "minigames/blockpuzzle/SavedGame.h"

#include <gtest/gtest.h>

#include <limits>

namespace lurova::test {
namespace {

using namespace blockpuzzle;

const QString kTemplate = R"(<SavedGame><ModeName/><BlockData/><ShapeInfo/><Score>0</Score><TotalRescueDone/>
<TotalFreeRescueDone/><PlacedBombs/><RemainingTime/><MovesCount/></SavedGame>)";

TEST(SavedGame, WritesTheBoardRowByRowAndReadsItBack)
{
    SeededRandom random(3);
    GamePlay game(GameMode::CHALLENGE, random, 10, 10);
    game.restoreCell(0, 0, 1);
    game.restoreCell(0, 1, 1);
    game.restoreBomb(4, 6, 7);
    game.restoreScore(420);
    game.restoreMoveCount(12);
    game.restoreSlot(0, 3);
    // Slot 1 stays empty and is written as -1, which keeps 9 in the third place when the list is
    // read back.
    game.restoreSlot(2, 9);
    for (int tick = 0; tick < 226; ++tick)
        game.tick(); // 37.4 s left
    // The clock stands between two whole seconds here, so the fraction is lost in saving: 37.4 is
    // written as 37 and comes back as exactly 37.0.
    const QString text = saveGame(kTemplate, game);
    EXPECT_TRUE(text.contains("<Row>1,1,-1,-1,-1,-1,-1,-1,-1,-1</Row>")) << text.toStdString();
    EXPECT_TRUE(text.contains("<ShapeInfo>3,-1,9</ShapeInfo>"));
    EXPECT_TRUE(text.contains("<RemainingTime>37</RemainingTime>"));

    const auto saved = readSavedGame(text);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->currentMode, GameMode::CHALLENGE);
    const auto restored = restoredGame(*saved, GameMode::CHALLENGE, random);
    EXPECT_EQ(restored->board().rows(), 10);
    EXPECT_EQ(restored->board().at(0, 1).blockId, 1);
    EXPECT_TRUE(restored->board().at(4, 6).bomb);
    EXPECT_EQ(restored->board().at(4, 6).bombCounter, 7);
    EXPECT_EQ(restored->score(), 420);
    EXPECT_EQ(restored->moveCount(), 12);
    EXPECT_EQ(restored->countdown().remainingSeconds(), 37.0);
    restoreSlots(*restored, saved->shapeInfo);
    EXPECT_EQ(restored->shapeInfo(), "3,-1,9");
}

TEST(SavedGame, DamagedOrImpossibleGamesCountAsAbsent)
{
    const struct {
        const char* name;
        QString text;
    } absent[] = {
        {"empty", ""},
        {"not a document", "<SavedGame><ModeName>CLASSIC</ModeName>"},
        {"no such mode", "<SavedGame><ModeName>EASY</ModeName></SavedGame>"},
        {"a board too large", "<SavedGame><ModeName>CLASSIC</ModeName><BlockData>" +
                                  QString("<Row>1</Row>").repeated(kMaxSavedSide + 1) +
                                  "</BlockData></SavedGame>"},
    };
    for (const auto& c : absent)
        EXPECT_FALSE(readSavedGame(c.text)) << c.name;

    // What lies outside the board or names no shape is skipped; the rest is kept.
    const auto saved =
        readSavedGame("<SavedGame><ModeName>BLAST</ModeName><BlockData><Row>2,999,x</Row>"
                      "<Row>-1,-1,-1</Row></BlockData><PlacedBombs><Bomb rowID=\"9\" columnID=\"0\" "
                      "bombCounter=\"5\"/><Bomb rowID=\"1\" columnID=\"2\" bombCounter=\"40\"/>"
                      "</PlacedBombs><ShapeInfo>7,abc,1,4</ShapeInfo></SavedGame>");
    ASSERT_TRUE(saved);
    SeededRandom random(1);
    const auto game = restoredGame(*saved, GameMode::BLAST, random);
    EXPECT_EQ(game->board().columns(), 3);
    EXPECT_EQ(game->board().at(0, 0).blockId, 2);
    EXPECT_FALSE(game->board().at(0, 1).filled);
    EXPECT_FALSE(game->board().at(0, 2).filled);
    // Row 9 lies outside this board of two rows, so that bomb is dropped; the counter of 40 comes
    // back as BombStart.
    EXPECT_EQ(game->board().at(1, 2).bombCounter, GamePlay::BombStart);
    restoreSlots(*game, saved->shapeInfo);
    // "abc" turns into an empty slot instead of being removed, so 1 stays third, and the fourth
    // entry has no slot to go to.
    EXPECT_EQ(game->shapeInfo(), "7,-1,1");
}

TEST(SavedGame, ADamagedScoreIsBoundedAndTheNextShapeCannotOverflowIt)
{
    for (const int stored : {std::numeric_limits<int>::max(), -5}) {
        SeededRandom random(4);
        GamePlay game(GameMode::CLASSIC, random, 8, 8);
        game.restoreScore(stored);
        EXPECT_GE(game.score(), 0);
        EXPECT_LE(game.score(), GamePlay::MaxScore);
        game.restoreSlot(0, 0);
        ASSERT_TRUE(game.place(0, 3, 3).placed);
        // Checked again after a placement, since points added to an unbounded score at the int
        // limit would overflow.
        EXPECT_GE(game.score(), 0) << stored;
        EXPECT_LE(game.score(), GamePlay::MaxScore) << stored;
    }
}

} // namespace
} // namespace lurova::test
