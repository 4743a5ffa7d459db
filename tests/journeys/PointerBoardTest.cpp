// The board of fate: the stone bounces from edge to edge, the edge it stops on picks the reading, which
// shows on its own panel with the rising owl until the user closes it; in both languages.
#include "journeys/PanelJourney.h"

namespace lurova::test {
namespace {

TEST(PointerBoardJourney, TheStoneBouncesAndItsEdgeReadingShowsUntilClosed)
{
    for (const bool english : {false, true}) {
        PanelJourney app(english);
        app.openGame("Kader Tahtası", "Board Of Fate", 0);
        app.tap("answer1");
        app.run(3);
        ASSERT_TRUE(app.waitFor("pointerBoard", 20));
        app.run(1);
        app.screenshot("pointer-board" + app.suffix);
        TamuaPanel& board = *app.panels().tamua();
        app.tap("tamuaStart");
        app.run(7);
        app.screenshot("pointer-board-bouncing" + app.suffix, 0);
        ASSERT_TRUE(app.waitFor("tamuaResult", 40));
        app.run(5);
        EXPECT_FALSE(board.resultText().isEmpty());
        EXPECT_TRUE(app.tree().state->playerData()->Mod().startsWith("tamua "));
        app.screenshot("pointer-board-result" + app.suffix);

        app.tap("tamuaClose");
        app.run(3);
        EXPECT_FALSE(board.isOpen());
        EXPECT_FALSE(app.chat().otomatikOdak());
        app.run(3);
        app.screenshot("pointer-board-chat" + app.suffix);
    }
}

} // namespace
} // namespace lurova::test
