/*
 * Plays a card-picking panel by synthetic drags: a sideways drag turns the fan, an upward one
 * pulls a card out to a slot. The panel reads its mode and reading kind from variables and its
 * cards from drawn, and each pulled card that reaches a slot hands back that slot's card mode with
 * " tepki" added. The hand-back callback writes the mode into variables, so the panel then sees
 * the mode it has just caused. Once the slots are full it hands back "tarot oku" and closes.
 */
#include "readings/tarot/TarotPanelManager.h"
#include "readings/tarot/TarotSettings.h"

#include "support/FakeBasics.h"

#include <gtest/gtest.h>

#include <QHash>

namespace lurova::test {
namespace {

// The mode sits in the required variable "mod", from which the hand-back is formed: "tarot geçmiş
// ay" becomes "tarot geçmiş ay tepki". The face travels as the image id.
SharedChat cardChat(const QString& mode, const QString& face)
{
    auto chat = std::make_shared<OnlineSohbetData>();
    chat->gerekliDegiskenler = {Sohbet::GerekenDegisken("mod", mode)};
    chat->imageID = face;
    return chat;
}

class TarotPanel : public ::testing::Test {
protected:
    TarotPanel()
    {
        variables["mod"] = modes.tarotTumuKartSecModu;
        variables["tarot modu"] = "tümü";
        // In slot order: card 0 belongs to the first slot, whichever card of the fan is dropped
        // there. A reading with a single slot uses card 0 alone.
        drawn = {cardChat("tarot geçmiş ay", "tarot/ay"), cardChat("tarot şimdi kule", "tarot/kule"),
                 cardChat("tarot gelecek gunes", "tarot/gunes")};
    }

    TarotPanelManager& openPanel()
    {
        // The reading kind must be in variables before this, as it decides the slots on opening.
        // drawn is passed by reference, so the panel can empty the test's own collection.
        panel = std::make_unique<TarotPanelManager>(
            loop, random,
            TarotPanelManager::Chat{[this]() -> const SpecialFunctions::TarotModes& { return modes; },
                                    [this](const QString& name) { return variables.value(name); },
                                    [this]() -> ChatCollection& { return drawn; },
                                    [](const OnlineSohbetData& card) { return card.imageID; },
                                    [this](const QString& mod) {
                                        clicks << mod;
                                        variables["mod"] = mod;
                                    }});
        panel->open(OnlineSohbetData{});
        // Drags are ignored while the panel opens, so the tests start after that.
        run(1.2);
        return *panel;
    }

    void run(double seconds)
    {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            loop.step(1.0 / 60);
    }

    // A press, a path of moves a frame apart, and a release at the last point.
    void drag(QPointF from, const std::vector<QPointF>& path)
    {
        // No frame runs after the release, so a caller sees the state at that very moment. The
        // path must hold at least one point, as its last one is the release.
        panel->dragStarted(from.x(), from.y());
        loop.step(1.0 / 60);
        for (const QPointF& point : path) {
            panel->dragMoved(point.x(), point.y());
            loop.step(1.0 / 60);
        }
        panel->dragEnded(path.back().x(), path.back().y());
    }

    // Pulls the top free card of the fan up and lets it go at a point.
    void pullCardTo(QPointF drop)
    {
        // Cards already used are skipped from the top down, so repeated calls take new cards; at
        // least one must be free. With y growing downwards, the path rises 10, 30 and 70 units
        // before it goes to the drop. The closing run gives the card time to settle and hand back.
        int card = TarotPanelManager::kFanCards - 1;
        while (panel->isUsed(card))
            --card;
        const QPointF at = panel->cardPosition(card);
        drag(at, {at - QPointF(0, 10), at - QPointF(0, 30), at - QPointF(0, 70), drop});
        run(1.2);
    }

    FrameLoop loop;
    FakeRandom random;
    SpecialFunctions::TarotModes modes = TarotSettings::defaultModes();
    QHash<QString, QString> variables;
    ChatCollection drawn;
    QStringList clicks;
    std::unique_ptr<TarotPanelManager> panel;
};

TEST_F(TarotPanel, TheReadingKindDecidesTheSlots)
{
    struct Case {
        QString kind;
        QStringList labels;
    };
    const Case cases[] = {
        {"tümü", {"Geçmiş", "Şimdi", "Gelecek"}},
        {"geçmiş", {"Geçmiş"}},
        {"şimdi", {"Şimdi"}},
        {"gelecek", {"Gelecek"}},
        {"günün kartı", {"Şans"}},
        {"aşk kartı", {"Aşk"}},
        {"dilek kartı", {" "}},
    };
    for (const Case& c : cases) {
        variables["tarot modu"] = c.kind;
        openPanel();
        QStringList labels;
        for (const auto& area : panel->cardMoveAreas())
            labels << area.text;
        EXPECT_EQ(labels, c.labels) << c.kind.toStdString();
        EXPECT_EQ(panel->selectingCount(), c.labels.size()) << c.kind.toStdString();
        if (c.labels.size() == 1) {
            EXPECT_EQ(panel->cardMoveAreas()[0].cardIndex, 0) << c.kind.toStdString();
        }
    }
}

TEST_F(TarotPanel, PickerModesAreThePickModesAndTheCardReactions)
{
    // A reaction mode needs both a reading kind and the ending: "tarot aşk kartı ay tepki" passes,
    // "tarot ay tepki" lacks the kind and "tarot aşk kartı ay" lacks the ending.
    const auto picker = [&](const QString& mod) { return TarotSettings::IsTarotCardPickerMod(modes, mod); };
    for (const QString& mod :
         {modes.tarotGecmisKartiSecModu, modes.tarotDilekKartiSecModu, modes.tarotTumuKartSecModu,
          QString("tarot aşk kartı ay tepki"), QString("tarot gelecek dunya tepki")})
        EXPECT_TRUE(picker(mod)) << mod.toStdString();
    for (const QString& mod : {QString("tarot aşk kartı ay"), QString("tarot oku"), QString("tarot ay tepki"),
                               QString("tarot falı")})
        EXPECT_FALSE(picker(mod)) << mod.toStdString();
}

TEST_F(TarotPanel, EveryListHoldsEachArcanumOnceAndNoCardFollowsItself)
{
    ASSERT_EQ(TarotSettings::majorArcana().size(), 22u);
    ASSERT_EQ(modes.tarotSimdiModlari.size(), 22u);
    for (size_t i = 0; i < modes.tarotSimdiModlari.size(); ++i) {
        // The same index means the same arcanum in the three lists, so entry i must exclude the
        // modes at i in the two other lists.
        const auto& excluded = modes.tarotGelecekModlari[i].excludedMods;
        EXPECT_NE(std::find(excluded.begin(), excluded.end(), modes.tarotGecmisModlari[i].mod),
                  excluded.end());
        EXPECT_NE(std::find(excluded.begin(), excluded.end(), modes.tarotSimdiModlari[i].mod),
                  excluded.end());
    }
}

TEST_F(TarotPanel, CardsPlacedInAnyOrderHandBackTheirSlotsCardsThenTheReading)
{
    openPanel();
    const auto& areas = panel->cardMoveAreas();
    // Slot 2 is filled before slot 0 to show that the card handed back follows from the slot and
    // not from the order of placing.
    pullCardTo(areas[2].position);
    pullCardTo(areas[0].position);
    EXPECT_EQ(clicks, (QStringList{"tarot gelecek gunes tepki", "tarot geçmiş ay tepki"}));
    EXPECT_EQ(areas[2].face, "tarot/gunes");
    EXPECT_TRUE(areas[0].isUsed && areas[2].isUsed && !areas[1].isUsed);
    EXPECT_EQ(panel->selectingCount(), 1);

    // Dropped on a filled slot, the card goes to the first free slot nearer than its own place.
    pullCardTo(areas[2].position + QPointF(-60, 0));
    EXPECT_EQ(clicks.last(), "tarot şimdi kule tepki");
    EXPECT_TRUE(areas[1].isUsed);

    // The reading is handed back between 8 and 9 s into this wait, so the full table stays on view
    // for a while first.
    run(8);
    EXPECT_EQ(clicks.size(), 3);
    EXPECT_TRUE(panel->isOpen());
    run(1);
    EXPECT_EQ(clicks.last(), "tarot oku");
    EXPECT_FALSE(panel->isOpen());
    for (const auto& area : areas)
        EXPECT_TRUE(area.loaded);
}

// The count and the input come back with the hand-back, while the card is still turning its face up.
TEST_F(TarotPanel, APlacedCardCountsAtItsHandBack)
{
    openPanel();
    const QPointF at = panel->cardPosition(TarotPanelManager::kFanCards - 1);
    drag(at,
         {at - QPointF(0, 10), at - QPointF(0, 30), at - QPointF(0, 70), panel->cardMoveAreas()[1].position});
    // Stops on the frame of the hand-back, or after 2 s if none comes. pullCardTo would not do,
    // since its closing run goes on past that moment.
    for (int frame = 0; frame < 120 && clicks.isEmpty(); ++frame)
        loop.step(1.0 / 60);
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(panel->selectingCount(), 2);
    EXPECT_GT(panel->cardMoveAreas()[1].turn, 45);
    const double angle = panel->fanAngle();
    drag({100, 300}, {{150, 300}, {250, 300}, {350, 300}});
    EXPECT_NE(panel->fanAngle(), angle);
}

TEST_F(TarotPanel, ACardDroppedNearItsOwnPlaceGoesBack)
{
    openPanel();
    pullCardTo(panel->cardPosition(TarotPanelManager::kFanCards - 1) - QPointF(0, 70));
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_FALSE(panel->isUsed(TarotPanelManager::kFanCards - 1));
    EXPECT_FALSE(panel->pulling());
    EXPECT_EQ(panel->selectingCount(), 3);
}

TEST_F(TarotPanel, AChosenCardLaidByCodeFillsTheFirstSlotWithoutAHandBack)
{
    openPanel();
    // Unlike a pulled card, this one neither lowers the count nor hands anything back; it is
    // marked used at once and lies in slot 0 within 0.6 s.
    panel->SelectThisCard(3);
    EXPECT_TRUE(panel->isUsed(3));
    run(0.6);
    EXPECT_TRUE(panel->cardMoveAreas()[0].holdsCard);
    EXPECT_FALSE(panel->pulling());
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(panel->selectingCount(), 3);
}

TEST_F(TarotPanel, InputWaitsForTheOpeningAndForADroppedCardToSettle)
{
    openPanel();
    // Opening again restarts the opening, so the drag a frame later must leave the fan alone.
    panel->open(OnlineSohbetData{});
    loop.step(1.0 / 60);
    const double start = panel->fanAngle();
    drag({100, 300}, {{150, 300}, {250, 300}, {350, 300}});
    EXPECT_EQ(panel->fanAngle(), start);

    run(1.2);
    const QPointF upright = panel->cardPosition(TarotPanelManager::kFanCards - 1);
    drag(upright, {upright - QPointF(0, 10), upright - QPointF(0, 30), upright - QPointF(0, 70),
                   panel->cardMoveAreas()[1].position});
    // Follows the release with no frame between, while the card is still on its way. The same drag
    // does turn the fan in APlacedCardCountsAtItsHandBack, so an unchanged angle here means that
    // input was ignored.
    drag({100, 300}, {{150, 300}, {250, 300}, {350, 300}});
    EXPECT_EQ(panel->fanAngle(), start);
}

TEST_F(TarotPanel, AFlingKeepsTheFanTurningUntilItSlowsToAStop)
{
    openPanel();
    const double start = panel->fanAngle();
    ASSERT_EQ(start, panel->firstLimit());
    // Dragged right the fan turns back from its limit; the fling carries it on.
    drag({100, 300}, {{130, 300}, {160, 300}, {190, 300}, {220, 300}, {250, 300}});
    const double released = panel->fanAngle();
    EXPECT_LT(released, start);
    EXPECT_LT(panel->speed(), 0);
    run(0.2);
    EXPECT_LT(panel->fanAngle(), released);
    run(3);
    const double rest = panel->fanAngle();
    run(0.5);
    EXPECT_EQ(panel->fanAngle(), rest);
}

TEST_F(TarotPanel, AFlingAtALimitLeavesTheFanStill)
{
    openPanel();
    const double start = panel->fanAngle();
    // The fan opens at its limit, and a drag to the left pushes against it, so no speed may build
    // up either.
    drag({250, 300}, {{220, 300}, {190, 300}, {160, 300}, {130, 300}});
    EXPECT_EQ(panel->fanAngle(), start);
    run(0.5);
    EXPECT_EQ(panel->fanAngle(), start);
    EXPECT_EQ(panel->speed(), 0);
}

TEST_F(TarotPanel, LeavingTheTarotModesClosesSilentlyAndForgetsTheCards)
{
    openPanel();
    variables["mod"] = "ana menu";
    // The cards are forgotten before the panel is gone: at 0.9 s drawn is already empty while the
    // panel is still open.
    run(0.9);
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(drawn.empty());
    run(0.2);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(TarotPanel, AReactionModeKeepsThePanelOpen)
{
    variables["tarot modu"] = "aşk kartı";
    variables["mod"] = modes.tarotAskKartiSecModu;
    drawn = {cardChat("tarot aşk kartı asiklar", "tarot/asiklar")};
    openPanel();
    pullCardTo(panel->cardMoveAreas()[0].position);
    EXPECT_EQ(clicks, QStringList{"tarot aşk kartı asiklar tepki"});
    // The hand-back has put a reaction mode into variables. If the panel took that for leaving the
    // tarot modes, it would close quietly and "tarot oku" would never come.
    run(8.6);
    EXPECT_EQ(clicks.last(), "tarot oku");
}

} // namespace
} // namespace lurova::test
