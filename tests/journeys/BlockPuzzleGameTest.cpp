// The block puzzle as the user meets it: the home screen's games tile opens the chat, a game type is chosen,
// the board opens under the chat and shapes are dragged onto it while Lurova comments; the pause, settings,
// light theme, help, main and mode screens, and a game played to its end, in both languages.
#include "minigames/blockpuzzle/BlockPuzzleGame.h"

#include "journeys/GameJourney.h"

namespace lurova::test {
namespace {

struct PuzzleJourney : GameJourney {
    using GameJourney::GameJourney;

    blockpuzzle::BlockPuzzleGame& puzzle() { return *tree().games->blockPuzzle(); }

    // Drags the shape of a slot to the first cell where it lands, as a finger would.
    bool dragSomewhere()
    {
        blockpuzzle::BlockPuzzleBoard* board = puzzle().board();
        QQuickItem* boardItem = find("blockPuzzleBoard");
        if (!board || !boardItem)
            return false;
        for (int slot = 0; slot < 3; ++slot) {
            QQuickItem* slotItem = find("blockPuzzleSlot" + QString::number(slot));
            const QVariantMap shape = board->offered()[slot].toMap();
            if (!slotItem || shape["shape"].toInt() < 0)
                continue;
            for (int cell = 0; cell < board->rows() * board->columns(); ++cell) {
                const int row = cell / board->columns();
                const int column = cell % board->columns();
                if (board->game().preview(slot, row, column).empty())
                    continue;
                // The view holds the shape above the finger: aim so that its first cell lands on the cell.
                const QQuickItem* view = find("blockPuzzle");
                const double pitch = view->property("pitch").toDouble();
                const double half = view->property("cell").toDouble() / 2;
                const double gap = view->property("gap").toDouble();
                const QPointF cellCentre(gap + column * pitch + half, gap + row * pitch + half);
                const QPointF offset((shape["columns"].toInt() / 2.0 - shape["firstColumn"].toInt() - 0.5) *
                                         pitch,
                                     (shape["rows"].toInt() - shape["firstRow"].toInt() - 0.5) * pitch + 40);
                const QPointF from = centreOf(slotItem);
                const QPointF to = boardItem->mapToScene(cellCentre + offset);
                const int moves = board->game().moveCount();
                press(from);
                for (double t = 0.25; t <= 1.0; t += 0.25)
                    moveTo(from + (to - from) * t);
                release(to);
                run(0.1);
                return board->game().moveCount() > moves;
            }
        }
        return false;
    }
};

void playThePuzzle(bool english)
{
    const QString suffix = english ? "-en" : "-tr";
    PuzzleJourney app(english);
    ASSERT_TRUE(
        app.openFromQuickMenu(english ? "Block Puzzle" : "Blok Bulmaca", "puzzle-quick-menu" + suffix));
    app.screenshot("puzzle-choice" + suffix);
    // The third answer asks for bombs.
    app.tap("answer3");
    ASSERT_TRUE(app.waitFor("blockPuzzleBoard", 60));
    app.run(4);
    app.screenshot("puzzle-board" + suffix);
    const double boardHeight = app.find("blockPuzzleBoard")->height();

    // The cells sit where the game lays them out, centred on the board and scaled as one to the room.
    const blockpuzzle::BlockPuzzleBoard& board = *app.puzzle().board();
    QQuickItem* boardItem = app.find("blockPuzzleBoard");
    ASSERT_TRUE(app.find("blockPuzzleCell0"));
    const double fit = app.find("blockPuzzleCell0")->width() / board.cellSize();
    const int columns = board.columns();
    for (const int index : {0, 1, columns, board.rows() * columns - 1}) {
        const QQuickItem* cell = app.find("blockPuzzleCell" + QString::number(index));
        ASSERT_TRUE(cell) << index;
        const QPointF centre = cell->mapToItem(boardItem, QPointF(cell->width() / 2, cell->height() / 2));
        const QPointF laidOut = board.cellCentre(index / columns, index % columns) * fit;
        EXPECT_NEAR(centre.x() - boardItem->width() / 2, laidOut.x(), 0.5) << index;
        EXPECT_NEAR(boardItem->height() / 2 - centre.y(), laidOut.y(), 0.5) << index;
        EXPECT_NEAR(cell->height(), board.cellSize() * fit, 0.01) << index;
    }

    for (int drop = 0; drop < 5; ++drop) {
        EXPECT_TRUE(app.dragSomewhere()) << "drop " << drop;
        app.run(1.5);
        // Lurova's comments and their answers come and go; the board keeps its size.
        EXPECT_EQ(app.find("blockPuzzleBoard")->height(), boardHeight) << "drop " << drop;
    }
    EXPECT_EQ(app.puzzle().board()->game().moveCount(), 5);
    app.screenshot("puzzle-five-shapes" + suffix);
    EXPECT_TRUE(app.puzzle().board()->game().board().at(0, 0).filled ||
                app.puzzle().board()->game().moveCount() == 5);

    app.tap("blockPuzzleHelp");
    app.run(2.2);
    EXPECT_TRUE(app.puzzle().helpShown());
    app.screenshot("puzzle-help" + suffix, 0);
    app.run(0.3);
    ASSERT_TRUE(app.dragSomewhere());
    EXPECT_FALSE(app.puzzle().helpShown()) << "a press on a shape puts the help away";

    app.run(0.5);
    app.tap("blockPuzzlePause");
    app.run(0.6);
    app.screenshot("puzzle-paused" + suffix);
    app.tap("blockPuzzleSettings");
    app.run(0.5);
    app.tap("blockPuzzleTheme");
    app.run(0.5);
    EXPECT_FALSE(app.puzzle().darkTheme());
    app.screenshot("puzzle-settings-light" + suffix);
    app.key(Qt::Key_Escape);
    app.run(0.5);
    app.tap("blockPuzzleResume");
    app.run(0.5);
    EXPECT_FALSE(app.puzzle().pauseShown());
    app.screenshot("puzzle-light" + suffix);

    // Home to the puzzle's main screen with its options, and a new game from the mode screen.
    app.tap("blockPuzzlePause");
    app.run(0.6);
    app.tap("blockPuzzleHome");
    ASSERT_TRUE(app.waitFor("blockPuzzleOptionShare", 3));
    app.screenshot("puzzle-main" + suffix);
    app.tap("blockPuzzleOptionSettings");
    ASSERT_TRUE(app.waitFor("blockPuzzleSettingsRate", 3));
    app.key(Qt::Key_Escape);
    app.run(0.5);
    app.tap("blockPuzzlePlay");
    ASSERT_TRUE(app.waitFor("blockPuzzleMode3", 3));
    app.screenshot("puzzle-modes" + suffix);
    app.tap("blockPuzzleMode3");
    ASSERT_TRUE(app.waitFor("blockPuzzleBoard", 5));
    app.run(3);

    // Played to the end, a drop whenever the board takes one; the first lines cleared are caught going.
    bool clearingShown = false;
    for (int moves = 0; moves < 300 && !app.puzzle().host()->reported(); ++moves) {
        bool cleared = false;
        const QMetaObject::Connection watch =
            QObject::connect(app.puzzle().board(), &blockpuzzle::BlockPuzzleBoard::linesCleared,
                             [&cleared] { cleared = true; });
        if (app.puzzle().acceptsInput() && !app.dragSomewhere())
            app.puzzle().board()->drop(0, 0, 0);
        QObject::disconnect(watch);
        if (cleared && !clearingShown) {
            app.run(0.1);
            app.screenshot("puzzle-clearing" + suffix, 0);
            clearingShown = true;
        }
        app.run(0.7);
    }
    EXPECT_TRUE(clearingShown);
    ASSERT_TRUE(app.puzzle().host()->reported());
    app.run(0.3);
    EXPECT_TRUE(app.find("blockPuzzleGameOver")->isVisible());
    EXPECT_NE(app.find("blockPuzzleEndReason"), nullptr);
    app.screenshot("puzzle-game-over" + suffix, 0.2);
    app.run(3);
    EXPECT_FALSE(app.puzzle().host()->isOpen());
    app.screenshot("puzzle-after" + suffix);
}

TEST(PuzzleJourney, AGameUnderTheChatFromTheHomeTileToItsEnd)
{
    playThePuzzle(false);
}

TEST(PuzzleJourney, TheEnglishGameSpeaksEnglish)
{
    playThePuzzle(true);
}

} // namespace
} // namespace lurova::test
