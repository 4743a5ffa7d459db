/*
 * Checks a board whose pointer jumps from edge to edge and then hands back the mode of the edge it
 * stopped on. openBoard builds a seeded panel and notes the edges reached; StartPanel and run then
 * play the moves in stepped time. The panel asks for the current chat through a callback that
 * returns shown, so a test delivers a result by assigning shown after the hand-back.
 */
#include "readings/tamua/TamuaPanel.h"

#include "readings/FakePanelChat.h"
#include "support/FakeBasics.h"

#include <gtest/gtest.h>

#include <QLineF>

namespace lurova::test {
namespace {

// The index is the edge number: a pointer that stops on edge 2 must hand back "tamua yol".
const std::vector<QString> kMods{"tamua aşk", "tamua para", "tamua yol",
                                 "tamua ev",  "tamua dost", "tamua sağlık"};

class PointerBoard : public ::testing::Test, protected FakePanelChat {
protected:
    void openBoard(quint32 seed)
    {
        random = std::make_unique<FakeRandom>(seed);
        TamuaData data;
        data.mods = kMods;
        panel = std::make_unique<TamuaPanel>(loop, *random, data, chat(), [this] { return shown; });
        // Cleared and connected before open, so the list holds this board's moves alone. Signals
        // that repeat the last noted edge add nothing: 0, 0, 4, 4, 2 is kept as 4, 2.
        edges.clear();
        // No two moves in a row end on one edge, and none ends on edge 0 first.
        QObject::connect(panel.get(), &TamuaPanel::moved, [this] {
            if (panel->lastEdge() != (edges.isEmpty() ? 0 : edges.last()))
                edges << panel->lastEdge();
        });
        panel->open(OnlineSohbetData{});
    }

    SharedChat resultChat(const QString& mod, const QString& text)
    {
        auto chat = std::make_shared<OnlineSohbetData>();
        chat->gerekliDegiskenler = {Sohbet::GerekenDegisken("mod", mod)};
        chat->aciklamalar = {text};
        return chat;
    }

    std::unique_ptr<FakeRandom> random;
    // Built on random, so it is declared after it and destroyed before it.
    std::unique_ptr<TamuaPanel> panel;
    SharedChat shown;
    QList<int> edges;
};

TEST_F(PointerBoard, ThePointerNeverJumpsBackNorShortAndItsLastEdgePicksTheMode)
{
    for (quint32 seed = 1; seed <= 40; ++seed) {
        openBoard(seed);
        panel->StartPanel();
        run(16);
        ASSERT_EQ(handBacks.size(), 1) << seed;
        ASSERT_GE(edges.size(), 5) << seed;
        ASSERT_LE(edges.size(), 6) << seed;
        // Both start at 0, which bars edge 0 from the first two moves. For edges 3, 5, 1 the
        // checks compare 3 with 0, 5 with 0 and 1 with 3.
        int beforeLast = 0, last = 0;
        for (int i = 0; i < edges.size(); ++i) {
            EXPECT_NE(edges[i], beforeLast) << "seed " << seed << ", move " << i;
            // The first move starts from the centre, so there is no earlier edge to measure from.
            if (i > 0) {
                const QPointF from = panel->edgePoint(last), to = panel->edgePoint(edges[i]);
                EXPECT_GE(QLineF(from, to).length(), TamuaPanel::kMinimumJump);
                EXPECT_GE(std::abs(to.x() - from.x()), TamuaPanel::kMinimumJumpAxis);
                EXPECT_GE(std::abs(to.y() - from.y()), TamuaPanel::kMinimumJumpAxis);
            }
            beforeLast = last;
            last = edges[i];
        }
        EXPECT_EQ(handBacks.last(), kMods[size_t(last)]) << seed;
        handBacks.clear();
    }
}

TEST_F(PointerBoard, OneMoveRunsAlongAQuarterEllipseAndEndsOnItsEdge)
{
    openBoard(3);
    panel->StartPanel();
    run(1);
    const QPointF halfway = panel->pointer();
    // Read during the move, because the next move sets a new target.
    const QPointF end = panel->pointB;
    // From the centre, halfway through: x has gone 1 − cos 45°, y sin 45° of the way.
    EXPECT_NEAR(halfway.x(), (1 - std::cos(M_PI / 4)) * end.x(), 2);
    EXPECT_NEAR(halfway.y(), std::sin(M_PI / 4) * end.y(), 2);
    bool reached = false;
    // The next move may leave the end point before the run is over, so the position is checked at
    // each signal and not just afterwards.
    QObject::connect(panel.get(), &TamuaPanel::moved, [&] { reached = reached || panel->pointer() == end; });
    run(1.05);
    EXPECT_TRUE(reached);
    EXPECT_EQ(panel->pointA, end) << "the next move starts from the edge itself";
}

TEST_F(PointerBoard, TheResultChatsTextShowsUntilTheBoardIsClosed)
{
    openBoard(7);
    EXPECT_TRUE(paused);
    panel->StartPanel();
    run(16);
    ASSERT_EQ(handBacks.size(), 1);
    EXPECT_TRUE(paused) << "the chat picks the result while the bubbles wait";

    // A chat of another mode is not the result.
    shown = resultChat("ana menu", "Merhaba");
    run(3);
    EXPECT_FALSE(panel->secondPanel());
    // 66 letters get the long-text size; one fewer keeps the usual size.
    const QString longText = QString(66, QChar('a'));
    shown = resultChat(handBacks.last(), longText);
    run(4.5);
    EXPECT_TRUE(panel->secondPanel());
    EXPECT_EQ(panel->resultText(), longText);
    EXPECT_EQ(panel->textSize(), TamuaPanel::kLongTextSize);
    run(10);
    EXPECT_TRUE(panel->isOpen()) << "the board waits for its close control";

    panel->ClosePanelButton();
    run(0.1);
    EXPECT_FALSE(paused);
    run(2.1);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(handBacks.size(), 1);
}

TEST_F(PointerBoard, AResultOfSixtyFiveLettersKeepsTheUsualSize)
{
    openBoard(9);
    panel->StartPanel();
    run(16);
    shown = resultChat(handBacks.last(), QString(65, QChar('b')));
    run(5);
    EXPECT_EQ(panel->textSize(), TamuaPanel::kTextSize);
}

} // namespace
} // namespace lurova::test
