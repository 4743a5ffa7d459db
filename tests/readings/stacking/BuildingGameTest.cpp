/*
 * Plays a block-stacking game on a frame loop stepped by hand, sixty steps to the second. Tests
 * place blocks with CreateNew after setMovingX, which needs no frames, or with pointerDown and a
 * frame, which obeys the wait between taps. A placement feeds the tower, a list of short-lived
 * pieces and the next moving block. The fixture plays the chat: it answers variable lookups and
 * records the pause state and the modes handed back.
 */
#include "readings/stacking/BuildingGame.h"

#include "platform/FrameLoop.h"
#include "support/FakeBasics.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include <cmath>

namespace lurova::test {
namespace {

class Stacking : public ::testing::Test {
protected:
    Stacking()
    {
        BuildingGameData data;
        data.mod = "kule";
        BuildingGameData::BuildingGameMod centred;
        centred.gameMod = "orta";
        centred.windMod = "kule tamam";
        centred.startPosition = StartPosition::center;
        data.gameModes = {centred};
        game = std::make_unique<BuildingGame>(
            loop, audio,
            PanelChat{[this](const QString& name) { return variables.value(name); },
                      {},
                      [this](bool paused) { this->paused = paused; },
                      [this](const QString& mod) { handedBack << mod; }},
            data);
    }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            loop.step(1.0 / 60);
    }

    // Opens and sets the base block down at x 50.
    void openWithBase()
    {
        game->open({});
        game->setMovingX(50);
        game->CreateNew();
    }

    FrameLoop loop;
    FakeAudio audio;
    QHash<QString, QString> variables;
    bool paused = false;
    QStringList handedBack;
    // Declared last so that it is destroyed first, while the fields its callbacks reach through
    // this still exist.
    std::unique_ptr<BuildingGame> game;
};

TEST_F(Stacking, TheFirstBlockIsSetWhereItStandsAndKeepsItsWidth)
{
    game->open({});
    EXPECT_TRUE(paused);
    EXPECT_EQ(game->moving().y, BuildingGame::kBottomY);
    // At 25 units a second, sixty frames carry the block from 0 to 25; the first placement then
    // raises the speed to 27.5.
    frames(60);
    EXPECT_NEAR(game->moving().x, 25, 0.01);
    game->pointerDown();
    frames(1);
    ASSERT_EQ(game->tower().size(), 1u);
    EXPECT_DOUBLE_EQ(game->tower()[0].width, 400);
    EXPECT_TRUE(game->pieces()[0].perfect);
    EXPECT_DOUBLE_EQ(game->moving().y, BuildingGame::kBottomY + 75);
    EXPECT_NEAR(game->speed(), 25 * 1.1, 1e-4);
}

TEST_F(Stacking, APlacementIsPerfectWithinTheToleranceAndOtherwiseCut)
{
    // One drop on the base, which spans 50 to 450. Up to 10 units off snaps to 50 at full width.
    // At 61 the overlap is 61 to 450, leaving 389 and a piece 11 wide at 450; at 20 it is 50 to
    // 420, leaving 370 and a piece 30 wide at 20. An overlap of 25, at 425, still holds; 24, at
    // 426 or -326, loses.
    struct Case {
        double x;
        bool lost;
        double placedX, width;
        bool perfect;
        double pieceX, pieceWidth;
    };
    // The base stands at 50 and is 400 wide.
    for (const Case& c : {Case{60, false, 50, 400, true, 60, 400}, Case{40, false, 50, 400, true, 40, 400},
                          Case{61, false, 61, 389, false, 450, 11}, Case{20, false, 50, 370, false, 20, 30},
                          Case{425, false, 425, 25, false, 450, 25}, Case{426, true, 0, 0, false, 0, 0},
                          Case{-326, true, 0, 0, false, 0, 0}}) {
        handedBack.clear();
        openWithBase();
        game->setMovingX(c.x);
        game->CreateNew();
        if (c.lost) {
            EXPECT_EQ(handedBack, QStringList{"ana menu"}) << c.x;
            EXPECT_FALSE(game->isOpen());
            EXPECT_FALSE(paused);
            continue;
        }
        ASSERT_EQ(game->tower().size(), 2u) << c.x;
        EXPECT_DOUBLE_EQ(game->tower()[1].x, c.placedX) << c.x;
        EXPECT_DOUBLE_EQ(game->tower()[1].width, c.width) << c.x;
        const auto& piece = game->pieces().back();
        EXPECT_EQ(piece.perfect, c.perfect) << c.x;
        EXPECT_DOUBLE_EQ(piece.block.x, c.pieceX) << c.x;
        EXPECT_DOUBLE_EQ(piece.block.width, c.pieceWidth) << c.x;
        EXPECT_DOUBLE_EQ(game->moving().x, c.placedX);
        EXPECT_DOUBLE_EQ(game->moving().width, c.width);
    }
}

TEST_F(Stacking, PiecesFallOrRiseAndFadeInHalfASecond)
{
    // The flash of a perfect placement starts a block above the placed block and rises by one more.
    openWithBase();
    game->setMovingX(50);
    game->CreateNew();
    const double placedY = game->tower().back().y;
    EXPECT_DOUBLE_EQ(game->pieces().back().block.y, placedY + 75);
    // A rise of 75 in half a second makes 72.5 after 29 frames, within the 3 allowed. Much later
    // the piece would be gone and back() would have nothing to return.
    frames(29);
    EXPECT_NEAR(game->pieces().back().block.y, placedY + 150, 3);

    openWithBase();
    game->setMovingX(80);
    game->CreateNew();
    const double startY = game->pieces().back().block.y;
    frames(15);
    // The base counts as a perfect placement, so its rising flash is piece 0 and the falling cut
    // is piece 1.
    ASSERT_EQ(game->pieces().size(), 2u);
    EXPECT_GT(game->pieces()[0].block.y, BuildingGame::kBottomY);
    EXPECT_LT(game->pieces()[1].block.y, startY);
    EXPECT_NEAR(game->pieces()[1].alpha, 0.5, 0.05);
    frames(16);
    EXPECT_TRUE(game->pieces().empty());
}

TEST_F(Stacking, TapsComeAQuarterSecondApartAndEachSpeedsTheBlocksUp)
{
    game->open({});
    game->pointerDown();
    frames(1);
    game->pointerDown();
    // Ten frames are about 0.17 s, so the second tap is dropped. The tap after five more frames
    // counts, and the one right behind it is dropped, not kept for later, or the final count would
    // be 4.
    frames(10);
    EXPECT_EQ(game->placedCount(), 1);
    frames(5);
    game->pointerDown();
    frames(1);
    game->pointerDown();
    frames(16);
    game->pointerDown();
    frames(1);
    EXPECT_EQ(game->placedCount(), 3);
    EXPECT_NEAR(game->speed(), 25 * std::pow(1.1, 3), 1e-4);
}

TEST_F(Stacking, TheBlockTurnsBackAtTheEdgesOfTheCanvas)
{
    game->open({});
    // Five seconds at this speed are 125 units, enough to reach the edge and turn. The spare unit
    // in the bounds covers the step that crosses it, about 0.42.
    frames(60 * 5);
    EXPECT_LT(game->currentSpeed(), 0);
    EXPECT_LE(game->moving().x, BuildingGame::kCanvasWidth - 400 + 1);
    frames(60 * 5);
    EXPECT_GT(game->currentSpeed(), 0);
    EXPECT_GE(game->moving().x, -1);
}

TEST_F(Stacking, ReachingTheLineWinsAndAReopenedGameStartsAfresh)
{
    variables["building game mod"] = "orta";
    game->open({});
    EXPECT_EQ(game->moving().y, BuildingGame::kCenterY);
    int placements = 0;
    // No frames run between placements, so each block stands exactly over the last. The limit of
    // 20 ends the loop if the win never comes.
    while (game->isOpen() && placements < 20) {
        game->CreateNew();
        ++placements;
    }
    // From the centre to the top line, a block of 75 at a time.
    EXPECT_EQ(placements, static_cast<int>(std::ceil((BuildingGame::kTopY - BuildingGame::kCenterY) / 75)));
    EXPECT_EQ(handedBack, QStringList{"kule tamam"});
    EXPECT_FALSE(paused);

    game->open({});
    EXPECT_EQ(game->placedCount(), 0);
    EXPECT_TRUE(game->pieces().empty());
    EXPECT_DOUBLE_EQ(game->moving().width, 400);
    EXPECT_DOUBLE_EQ(game->speed(), 25);
}

} // namespace
} // namespace lurova::test
