/*
 * Shows a block puzzle board in a bare window and checks the game object against what is drawn.
 * One test drags a shape with the pointer, the other plays through direct drops and uses the
 * window only for the end message. Both seed the random source, so the shapes offered repeat from
 * run to run.
 */
#include "minigames/blockpuzzle/BlockPuzzleBoard.h"

#include "support/WindowHarness.h"

#include <gtest/gtest.h>

#include <QJSValue>

namespace lurova::test {
namespace {

using blockpuzzle::BlockPuzzleBoard;
using blockpuzzle::GameMode;

// The english property drives the translator through the binding, so a test can switch language
// while the scene is showing.
constexpr auto kView = R"(
import QtQuick
import Lurova.Kit
import Lurova.Minigames
Rectangle {
    id: root
    required property BlockPuzzleBoard game
    property bool english: false
    Binding { target: Tr; property: "turkish"; value: !root.english }
    width: Theme.canvasWidth
    height: Theme.canvasHeight
    color: Theme.abyss
    BlockPuzzleBoardView { y: 120; game: root.game }
}
)";

TEST(BlockPuzzle, DragsAShapeOntoTheBoard)
{
    // The game outlives the window that shows it.
    SeededRandom random(4);
    BlockPuzzleBoard game(GameMode::TIMED, random);
    WindowHarness app;
    game.start();
    app.show(kView, {{"game", QVariant::fromValue(&game)}});
    app.screenshot("blockpuzzle-start");

    const QQuickItem* board = app.find("blockPuzzleBoard");
    ASSERT_TRUE(board);
    const QPointF slot = app.centreOf(app.find("blockPuzzleSlot0"));
    const QPointF target = app.centreOf(board);
    app.press(slot);
    app.moveTo((slot + target) / 2);
    app.moveTo(target);
    app.step(0.2);
    // Read while the pointer is still down, since the highlight belongs to the drag.
    EXPECT_FALSE(game.highlight().isEmpty()) << "the landing cells glow before the drop";
    app.screenshot("blockpuzzle-drag", 0.1);
    app.release(target);
    app.step(0.2);
    EXPECT_GT(game.score(), 0);
    EXPECT_EQ(game.game().moveCount(), 1);
    app.screenshot("blockpuzzle-placed");
    EXPECT_EQ(app.find("blockPuzzleScore")->property("text").toString(), QString::number(game.score()))
        << "the score has counted up to the new one";
    int modelled = 0;
    for (const QVariant& cell : game.cells())
        modelled += cell.toMap().value("filled").toBool() ? 1 : 0;
    // Three is the cell count of the shape this seed puts in slot 0; another seed may need another
    // number.
    EXPECT_EQ(modelled, 3);
    int shown = 0;
    // Children without a content property read as not filled, so they add nothing to the count.
    for (QQuickItem* item : board->childItems())
        shown += item->property("content").value<QJSValue>().property("filled").toBool() ? 1 : 0;
    EXPECT_EQ(shown, 3) << "the placed cells show on the board";
}

TEST(BlockPuzzle, ShowsTheEndOfAGameInBothLanguages)
{
    SeededRandom random(9);
    BlockPuzzleBoard game(GameMode::BLAST, random);
    game.start();
    WindowHarness app;
    QQuickItem* view = app.show(kView, {{"game", QVariant::fromValue(&game)}});
    // The first place that takes a shape, again and again, until nothing fits.
    for (int moves = 0; moves < 500 && !game.ended(); ++moves) {
        bool dropped = false;
        // Tries the slots in order and walks the 8 by 8 board row by row: cell 10 is row 1, column
        // 2. The first accepted drop ends both loops.
        for (int slot = 0; slot < 3 && !dropped; ++slot)
            for (int cell = 0; cell < 64 && !dropped; ++cell)
                dropped = game.drop(slot, cell / 8, cell % 8);
        // A round in which no shape fits is allowed only if the game has ended.
        ASSERT_TRUE(dropped || game.ended());
    }
    ASSERT_TRUE(game.ended());
    EXPECT_TRUE(app.findText("Oyun bitti"));
    app.screenshot("blockpuzzle-over-tr");
    view->setProperty("english", true);
    EXPECT_TRUE(app.findText("Game over"));
    app.screenshot("blockpuzzle-over-en");
}

} // namespace
} // namespace lurova::test
