// The tarot reading as the user meets it: the spread is chosen in the chat, the fan opens under it, three
// cards are pulled into their slots, turn over and are commented on, and the spread is read out.
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/ReadingWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "model/Inbox.h"
#include "readings/tarot/TarotSettings.h"

#include "support/WindowHarness.h"

#include "Profile.h"
#include <QQuickItem>

namespace lurova::test {
namespace {

// The panel sits at the foot of the canvas.
constexpr double kPanelTop = 1080 - TarotPanelManager::kHeight;

struct TarotJourney : WindowHarness {
    TarotPanelManager& picker() { return *tree().readings->tarot(); }

    QPointF onCanvas(QPointF inPanel) { return inPanel + QPointF(0, kPanelTop); }

    // Pulls the top free card of the fan straight up, then carries it to a slot and lets go.
    void pullInto(int slot)
    {
        int card = TarotPanelManager::kFanCards - 1;
        while (picker().isUsed(card))
            --card;
        const QPointF from = onCanvas(picker().cardPosition(card));
        const QPointF to = onCanvas(picker().cardMoveAreas()[slot].position);
        press(from);
        for (double lift : {8.0, 20.0, 40.0, 70.0})
            moveTo(from - QPointF(0, lift));
        const QPointF start = from - QPointF(0, 70);
        for (double t = 0.2; t <= 1.0; t += 0.2)
            moveTo(start + (to - start) * t);
        release(to);
    }
};

void readThreeCards(bool english)
{
    const QString suffix = english ? "-en" : "-tr";
    TarotJourney app;
    app.startAtHome([&] {
        CurrentPlayerData& player = *app.tree().state->playerData();
        giveProfile(player);
        player.AddElementToChatVariableList("language", english ? "1" : "0");
        player.datas().energy = 8;
    });
    app.run(2);
    // The home screen's tarot tile opens the chat in the tarot mode; when the suggestions hold other
    // readings, the whole menu has it.
    QQuickItem* tile = app.findText("Tarot");
    if (!tile) {
        app.tap("openQuickMenu");
        app.run(1);
        tile = app.findText("Tarot");
    }
    ASSERT_TRUE(tile);
    app.tap(tile);
    app.run(4);
    app.tree().chat->manager()->ClickVirtualButton("tarot seçimi");
    app.run(4);
    app.screenshot("tarot-choice" + suffix);
    app.tap("answer1");
    app.run(4);
    ASSERT_TRUE(app.waitFor("tarotPanel", 60));
    EXPECT_EQ(app.tree().chat->manager()->specialFunctions().tarotSohbetleri.size(), 3u);
    app.run(2);
    app.screenshot("tarot-fan" + suffix);

    // A turn of the fan by a fling.
    app.drag({80, 740}, {400, 740}, 0.2);
    app.run(1.5);
    app.screenshot("tarot-fan-turned" + suffix);

    app.pullInto(0);
    app.run(0.3);
    app.screenshot("tarot-first-card-settling" + suffix, 0);
    app.run(3);
    EXPECT_TRUE(app.picker().cardMoveAreas()[0].isUsed);
    app.screenshot("tarot-past-card" + suffix);

    app.pullInto(1);
    app.run(3);
    app.pullInto(2);
    app.run(1.2);
    for (const auto& area : app.picker().cardMoveAreas())
        EXPECT_TRUE(area.isUsed);
    app.screenshot("tarot-three-cards" + suffix, 0);
    app.run(4);
    app.screenshot("tarot-reading" + suffix);
    app.run(6);
    EXPECT_FALSE(app.picker().isOpen());
    app.screenshot("tarot-read-out" + suffix);
    // The whole spread waits in the inbox, under the tarot's own title.
    const RenderedText* inbox = findInbox(app.tree().state->playerData()->datas());
    ASSERT_TRUE(inbox && !inbox->renderedTexts.empty());
    const RenderedText::Entry reading = inbox->renderedTexts.back();
    EXPECT_EQ(reading->mod, "tarot oku");
    EXPECT_EQ(reading->photoId.split(u',').size(), 3) << reading->photoId.toStdString();

    // The inbox button under the chat opens the inbox, where the saved spread opens with its three cards.
    app.tap("bottomButton1");
    app.waitFor("inboxPage");
    app.run(1);
    app.tap("inboxRow0");
    ASSERT_TRUE(app.waitFor("focusCards", 5));
    app.screenshot("tarot-reading-from-the-inbox" + suffix);
}

TEST(TarotJourney, ThreeCardsAreDraggedIntoTheirSlotsTurnOverAndAreRead)
{
    readThreeCards(false);
}

TEST(TarotJourney, TheEnglishReadingSpeaksEnglish)
{
    readThreeCards(true);
}

TEST(TarotJourney, EveryMajorArcanumHasAFaceOfItsOwn)
{
    WindowHarness app;
    app.tree();
    QStringList names;
    for (const TarotArcanum& card : TarotSettings::majorArcana())
        names << "tarot-" + card.key;
    QQuickItem* sheet = app.show(R"(
import QtQuick
import Lurova.Kit
Rectangle {
    required property var names
    width: 500; height: 1080
    color: Theme.night
    Grid {
        x: 10; y: 100
        columns: 5; spacing: 8
        Repeater {
            model: names
            Art { required property string modelData; objectName: "face"; name: modelData; width: 88; height: 137 }
        }
    }
}
)",
                                 {{"names", names}});
    ASSERT_TRUE(sheet);
    app.run(0.5);
    const QList<QQuickItem*> faces = app.findAll("face");
    ASSERT_EQ(faces.size(), 22);
    for (QQuickItem* face : faces)
        EXPECT_EQ(face->property("status").toInt(), 1) << face->property("name").toString().toStdString();
    app.screenshot("tarot-faces");
}

} // namespace
} // namespace lurova::test
