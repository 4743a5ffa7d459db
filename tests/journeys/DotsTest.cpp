// The dots game as the user meets it: from the quick menu into the chat, the grid under it, lines drawn with
// the mouse and with the keys while Lurova comments, in both languages.
#include "minigames/dots/DotsGame.h"

#include "journeys/GameJourney.h"

namespace lurova::test {
namespace {

struct DotsJourney : GameJourney {
    using GameJourney::GameJourney;

    dots::DotsGame& game() { return *games().dots(); }

    QPointF dotAt(dots::Cell cell)
    {
        QQuickItem* grid = find("dotsGrid");
        const double pitch = find("dotsView")->property("pitch").toDouble();
        return grid->mapToScene(
            QPointF((cell.column + 0.5) * pitch, (game().rows() - 1 - cell.row + 0.5) * pitch));
    }
    // Some pair of neighbours of one colour, the second to the right or above.
    std::pair<dots::Cell, dots::Cell> aPair()
    {
        const dots::DotsRules& rules = *game().rules();
        for (int row = 0; row < rules.rows(); ++row)
            for (int column = 0; column < rules.columns(); ++column)
                for (const auto& [dc, dr] : {std::pair{1, 0}, {0, 1}, {1, 1}, {-1, 1}}) {
                    const dots::Cell a{column, row};
                    const dots::Cell b{column + dc, row + dr};
                    if (rules.contains(b) && rules.at(a).colour == rules.at(b).colour)
                        return {a, b};
                }
        return {};
    }
};

void joinDots(bool english)
{
    const QString suffix = english ? "-en" : "-tr";
    DotsJourney app(english);
    ASSERT_TRUE(app.openFromQuickMenu(english ? "Dots" : "Noktalar"));
    ASSERT_TRUE(app.waitFor("dotsGrid", 30));
    app.run(2);
    app.screenshot("dots-start" + suffix);

    for (int move = 0; move < 3; ++move) {
        ASSERT_TRUE(app.runUntil([&] { return app.game().selecting(); }, 5));
        const auto [a, b] = app.aPair();
        app.press(app.dotAt(a));
        app.moveTo((app.dotAt(a) + app.dotAt(b)) / 2);
        app.moveTo(app.dotAt(b));
        app.run(0.3);
        EXPECT_EQ(app.game().line().size(), 2);
        if (move == 0)
            app.screenshot("dots-line" + suffix, 0);
        app.release(app.dotAt(b));
        app.run(0.2);
        if (move == 0)
            app.screenshot("dots-falling" + suffix, 0);
        app.run(2);
    }
    EXPECT_EQ(app.game().moves(), 17);
    EXPECT_GE(app.game().shownScore(), 6);

    // The keys: the cursor goes to a dot, Space takes hold, an arrow draws, Space lets go.
    ASSERT_TRUE(app.runUntil([&] { return app.game().selecting(); }, 5));
    const auto [a, b] = app.aPair();
    app.key(Qt::Key_Right);
    for (int column = 0; column < a.column; ++column)
        app.key(Qt::Key_Right);
    for (int row = 0; row < a.row; ++row)
        app.key(Qt::Key_Up);
    app.key(Qt::Key_Space);
    const std::map<std::pair<int, int>, Qt::Key> keys{
        {{1, 0}, Qt::Key_Right}, {{0, 1}, Qt::Key_Up}, {{1, 1}, Qt::Key_PageUp}, {{-1, 1}, Qt::Key_Home}};
    app.key(keys.at({b.column - a.column, b.row - a.row}));
    app.run(0.3);
    app.screenshot("dots-keys" + suffix, 0);
    app.key(Qt::Key_Space);
    app.run(2.5);
    EXPECT_EQ(app.game().moves(), 16);
    app.screenshot("dots-after" + suffix);
}

TEST(DotsJourney, LinesAreDrawnUnderTheChatWithTheMouseAndTheKeys)
{
    joinDots(false);
}

TEST(DotsJourney, TheEnglishGameSpeaksEnglish)
{
    joinDots(true);
}

} // namespace
} // namespace lurova::test
