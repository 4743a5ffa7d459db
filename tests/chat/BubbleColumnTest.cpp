// The column's geometry: how far each bubble lifts it, the room that removed answers leave, the panel shift
// and its easing, and the messages that go straight into that room.
#include "chat/BubbleColumn.h"
#include "ConversationFixture.h"
#include "chat/BubbleViews.h"
#include "chat/ChatFlow.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

using Column = BubbleColumn;

// Bubbles of one height, and what the column asked of them.
class FixedViews final : public BubbleViews {
public:
    // One height for every bubble keeps the expected offsets simple: at 60, an answer takes 90.
    explicit FixedViews(double height) : m_height(height) {}

    QObject* createPersona(const SharedChat&, int, int, double) override { return make(); }
    QObject* createReply(const SharedChat&, int, int, bool) override { return make(); }
    QObject* createAnswer(const SharedChat&, int, int, int, bool) override { return make(); }
    void relate(const std::vector<QObject*>&) override {}
    QString textOf(const QObject*) const override { return {}; }
    void setText(QObject*, const QString&) override {}
    double heightOf(const QObject*) const override { return m_height; }
    void show(QObject*, double) override {}
    void remove(QObject* bubble) override
    {
        // Counts over the whole life of the object, so a test with two removals sees their sum.
        ++removed;
        delete bubble;
    }
    void setAnswersEnabled(bool) override {}
    void hideTopBar() override {}
    void updateButtons(const SharedChat&) override {}
    bool openWholeMessage(QObject*, const std::vector<SharedChat>&) override { return false; }

    int removed = 0;

private:
    // m_owner is the parent, so bubbles that are never removed go with this object, and one
    // deleted in remove() leaves its parent's list by itself.
    QObject* make() { return new QObject(&m_owner); }

    double m_height;
    QObject m_owner;
};

// flow is declared before column because members are built in that order and column is built from
// it.
struct ColumnTest : testing::Test, FakePlatform {
    ChatFlow flow;
    Column column{flow, loop};

    quint64 answerShown(FixedViews& views)
    {
        Column::Bubble answer;
        answer.kind = Column::Kind::answer;
        answer.view = views.createAnswer(nullptr, 1, 1, 1, false);
        const quint64 id = column.add(answer);
        column.show(id);
        return id;
    }
};

TEST(BubbleColumnLift, OnlyTheFirstTileOfEachRowLiftsAndOnlyTheFirstAnswerCarriesTheBar)
{
    constexpr double kHeight = 60;
    const double row = Column::answerOffset(kHeight);
    const double bar = Column::kTimerBarHeight + Column::kTimerBarGap;
    // A height of 60 gives a row of 90, the unit behind the sums in the tests below.
    EXPECT_DOUBLE_EQ(row, kHeight + 20 + 10);

    // Stacked answers each lift by their own room; the bar adds to the first.
    EXPECT_DOUBLE_EQ(Column::answerLift(1, 2, false, false, kHeight), row);
    EXPECT_DOUBLE_EQ(Column::answerLift(2, 2, false, false, kHeight), row);
    // The timer bar stands above the answers once, so its height and gap are added to the first
    // lift alone.
    EXPECT_DOUBLE_EQ(Column::answerLift(1, 2, false, true, kHeight), row + bar);
    EXPECT_DOUBLE_EQ(Column::answerLift(2, 2, false, true, kHeight), row);

    // Four photo answers with a bar: the first of each row lifts.
    EXPECT_DOUBLE_EQ(Column::answerLift(1, 4, true, true, kHeight), row + 19.4163 + 5);
    // Four tiles stand two to a row, so the third opens the second row. In the larger grids below
    // a row holds three, and the fourth tile opens it.
    EXPECT_DOUBLE_EQ(Column::answerLift(3, 4, true, true, kHeight), row);
    // Tiles 2 and 4 stand beside one that has already made the room, so they add nothing.
    EXPECT_EQ(Column::answerLift(2, 4, true, true, kHeight), 0);
    EXPECT_EQ(Column::answerLift(4, 4, true, true, kHeight), 0);

    // The tiles that lift, for every size of grid.
    const std::vector<std::pair<int, std::vector<int>>> grids = {
        {1, {1}},
        {3, {1}},
        {5, {1, 4}},
        {6, {1, 4}},
        {9, {1, 4, 7}},
        {12, {1, 4, 7, 10}},
        {15, {1, 4, 7, 10, 13}},
        {16, {}},
    };
    for (const auto& [tiles, lifting] : grids) {
        std::vector<int> found;
        // Positions count from 1. No bar is passed, so a lift above 0 can only come from a tile
        // that opens a row.
        for (int position = 1; position <= tiles; ++position)
            if (Column::answerLift(position, tiles, true, false, kHeight) > 0)
                found.push_back(position);
        EXPECT_EQ(found, lifting) << tiles << " tiles";
    }
}

TEST(BubbleColumnLift, TheAnswersThatGoFreeTheRoomOfTheirRows)
{
    const std::vector<std::pair<int, std::vector<int>>> grids = {
        {2, {0}}, {5, {0, 2}}, {6, {0, 2}}, {8, {0, 1, 2}}, {10, {0, 1, 2, 3}}, {15, {0, 1, 2, 3}}, {16, {}},
    };
    for (const auto& [tiles, freeing] : grids) {
        std::vector<int> found;
        // Here the tiles count from 0, unlike the positions in answerLift. For 5 tiles indices 0
        // and 2 free room while positions 1 and 4 lifted: the number of rows agrees, not the
        // tiles.
        for (int index = 0; index < tiles; ++index)
            if (Column::freesRoom(index, tiles, true))
                found.push_back(index);
        EXPECT_EQ(found, freeing) << tiles << " tiles";
    }
    // Stacked answers hold a row each, so even the last of six frees its own.
    EXPECT_TRUE(Column::freesRoom(5, 6, false));
}

TEST_F(ColumnTest, LiftsFillTheRoomOfRemovedAnswersBeforeTheHistoryMoves)
{
    // A persona bubble of 100 takes 100 + 10 + 13.
    EXPECT_DOUBLE_EQ(Column::personaOffset(100), 123);

    FixedViews views(60);
    column.setViews(&views);
    answerShown(views);
    answerShown(views);
    column.removeAnswers(false);
    EXPECT_EQ(views.removed, 2);
    // Two rows of 90 are given back. A negative moveAmount is room still open below the history,
    // and room() gives the same amount as a positive number.
    EXPECT_FLOAT_EQ(flow.moveAmount, -180);
    EXPECT_DOUBLE_EQ(column.room(), 180);

    // The lift of 123 fits into the 180, so 57 stay open and the history does not move.
    column.MoveAllBubbles(123);
    EXPECT_FLOAT_EQ(flow.moveAmount, -57);
    EXPECT_DOUBLE_EQ(column.columnRise(), 0);
    EXPECT_DOUBLE_EQ(column.room(), 57);

    // The first 57 fill what is left and only the other 66 raise the history.
    column.MoveAllBubbles(123);
    EXPECT_FLOAT_EQ(flow.moveAmount, 66);
    EXPECT_DOUBLE_EQ(column.columnRise(), 66);
    EXPECT_DOUBLE_EQ(column.room(), 0);

    // Once the room is full every lift moves the history by all of it.
    column.MoveAllBubbles(50);
    // moveAmount stays at 66 while the rise grows to 116, so from here on only columnRise tells
    // how far the history has moved.
    EXPECT_FLOAT_EQ(flow.moveAmount, 66);
    EXPECT_DOUBLE_EQ(column.columnRise(), 116);
}

TEST_F(ColumnTest, RoomThatNoBubbleFilledClosesWhenTheChatSettles)
{
    FixedViews views(60);
    column.setViews(&views);
    answerShown(views);
    column.removeAnswers(false);
    column.MoveAllBubbles(40);
    ASSERT_FLOAT_EQ(flow.moveAmount, -50);
    // Of the 90 that one answer freed, 40 were filled. Settling lowers the history by the
    // remaining 50, and the rise becomes negative.
    column.settle();
    EXPECT_DOUBLE_EQ(column.columnRise(), -50);
    EXPECT_DOUBLE_EQ(column.room(), 0);
}

TEST_F(ColumnTest, SixPhotoAnswersFreeTwoRowsAndSixteenNone)
{
    FixedViews views(60);
    column.setViews(&views);
    for (int tile = 0; tile < 6; ++tile)
        answerShown(views);
    column.removeAnswers(true);
    // Six tiles make two rows of three, so 180 comes free and not six times 90.
    EXPECT_FLOAT_EQ(flow.moveAmount, -2 * 90);
    EXPECT_TRUE(column.answerIds().empty());

    // Starting again from 0 lets the second removal be measured by itself.
    flow.moveAmount = 0;
    for (int tile = 0; tile < 16; ++tile)
        answerShown(views);
    column.removeAnswers(true);
    EXPECT_FLOAT_EQ(flow.moveAmount, 0);
    // The views of the sixteen tiles go as well, although they free no room: 6 and 16 make 22.
    EXPECT_EQ(views.removed, 22);
}

TEST_F(ColumnTest, ASecondPanelShiftsOnlyByTheDifferenceAndTheShiftEasesIn)
{
    column.SlideScreenUp(550, "cark");
    EXPECT_DOUBLE_EQ(column.columnRise(), 550);
    // The column already stands at 550, so only 70 are added; adding the whole shift would end at
    // 1170.
    column.SlideScreenUp(620, "tarot");
    EXPECT_DOUBLE_EQ(column.columnRise(), 620);
    EXPECT_EQ(flow.lastScreenShiftedMod, "tarot");
    EXPECT_EQ(flow.writingAnimationType, 1);

    // The second shift eases the pivot from where it stood (nowhere yet) to 620, smoothly over 0.2 s.
    int changes = 0;
    QObject::connect(&column, &Column::pivotChanged, [&] { ++changes; });
    // A quarter of the 0.2 s has passed. The smooth curve 3t² - 2t³ gives 0.15625 at t = 0.25 and
    // exactly one half at t = 0.5, hence the 310 below.
    loop.step(0.05);
    column.frame();
    EXPECT_NEAR(column.pivotShift(), 620 * 0.15625, 1e-6);
    loop.step(0.05);
    column.frame();
    EXPECT_NEAR(column.pivotShift(), 310, 1e-6);
    // The steps now add up to 0.25 s, past the end of the ease, and the pivot must stop at 620
    // without overshooting.
    loop.step(0.15);
    column.frame();
    EXPECT_DOUBLE_EQ(column.pivotShift(), 620);
    // Arrived, it touches nothing more.
    const int arrived = changes;
    loop.step(0.05);
    column.frame();
    // A frame after the arrival must not emit pivotChanged again.
    EXPECT_EQ(changes, arrived);

    // Takes back the whole 620, not just the last difference, and forgets which panel caused it.
    column.SlideScreenDown();
    EXPECT_DOUBLE_EQ(column.columnRise(), 0);
    EXPECT_FALSE(column.screenShifted());
    EXPECT_EQ(flow.lastScreenShiftedMod, "");
    column.setScrollOfftet(0);
    column.easePivot();
    // One step longer than the ease brings the pivot home in a single frame.
    loop.step(0.25);
    column.frame();
    EXPECT_DOUBLE_EQ(column.pivotShift(), 0);
}

TEST_F(Conversation, AMessageThatFitsTheRoomOfRemovedAnswersGoesStraightIntoTheHistory)
{
    // The first answer sets the mode "sonra", which is the mode of the chat that follows.
    auto asked = withAnswers(chatOf("soru", "m"), {answerOf("Bir", {{"mod", "sonra"}}), answerOf("İki"),
                                                   answerOf("Üç"), answerOf("Dört")});
    auto told = chatOf("cevap", "sonra");
    // The "||" splits the message into two bubbles, the two pieces counted below.
    told->aciklamalar = {"Fincanında bir yol var.||Sonunda bir kuş."};
    told->cevaplar = {answerOf("Tamam")};
    open({asked, told}, "m");
    answer(1);
    ASSERT_TRUE(waitForChat("cevap"));
    ASSERT_TRUE(waitForAnswers());

    // Four removed answers left more room than the two pieces need: both went straight in, tagged as history.
    std::vector<const BubbleColumn::Bubble*> pieces;
    for (const auto& bubble : column().bubbles())
        if (bubble.kind == BubbleColumn::Kind::persona && bubble.fast)
            pieces.push_back(&bubble);
    ASSERT_EQ(pieces.size(), 2u);
    for (const auto* piece : pieces)
        EXPECT_EQ(piece->tag, "ChatBubble");
    // The flag must not outlast the message, or the next one would go straight in as well.
    EXPECT_FALSE(flow().fastBubble);

    // The same message after a single answer finds too little room.
    const quint64 before = column().bubbles().back().id;
    answer(1);
    ASSERT_TRUE(
        runUntil([&] { return column().bubbles().back().id > before + 2 && !flow().isCreatingBubbles; }));
    // Later bubbles have higher ids, so this looks only at those that the second answer brought
    // and skips the fast pieces from before.
    for (const auto& bubble : column().bubbles()) {
        if (bubble.id > before) {
            EXPECT_FALSE(bubble.fast) << bubble.id;
        }
    }
}

TEST_F(Conversation, AMessageThatRecallsAReadingShowsItsPhotos)
{
    // One photo becomes the chat's picture, three are a tarot reading's cards, any other count changes
    // nothing.
    struct Case {
        QString photos;
        QString image;
        QStringList cards;
    };
    const std::vector<Case> cases = {
        {"fincan-1", "fincan-1", {}},
        {"ay,yildiz,gunes", "", {"ay", "yildiz", "gunes"}},
        {"ay,yildiz", "", {}},
        {"", "", {}},
    };
    startAtHome();
    for (const Case& recalled : cases) {
        // The name "kahve" is the one that the placeholder in the message below asks for.
        RenderedText list("kahve");
        auto entry = std::make_shared<RenderedText::Text>();
        entry->text = "Fincanında bir yol var.";
        entry->photoId = recalled.photos;
        list.renderedTexts = {entry};
        // Replacing all the stored texts leaves this round's entry as the only one that can be
        // recalled.
        store().datas().renderedTexts = {list};
        auto shown = chatOf("hatirlat", "m");
        shown->aciklamalar = {"Geçen sefer şöyle demiştim: {{hafiza, kahve=yeni}}"};
        // The flow shares this chat object, so a picture set through the flow shows up in `shown`.
        flow().sohbet = shown;
        // Cards from the round before would otherwise be counted in this one.
        chat().specialFunctions().tarotSohbetleri.clear();

        chat().GetSpriteWithContentPhotoId();
        EXPECT_EQ(shown->imageID, recalled.image) << recalled.photos.toStdString();
        QStringList cards;
        // The cards must come in the order of the comma-separated ids.
        for (const SharedChat& card : chat().specialFunctions().tarotSohbetleri)
            cards << card->imageID;
        EXPECT_EQ(cards, recalled.cards) << recalled.photos.toStdString();
    }
}

} // namespace
} // namespace lurova::test
