/*
 * Checks the card deck panel, from the chat variable that picks the deck, through the swipes, to
 * the mode handed back after the last card. Opening pauses the chat, and both ways out of the deck
 * release it. During a swipe two cards are in play: the card already carries the new text while a
 * copy carries the old one away.
 */
#include "readings/cardswipe/CardSwipeMenu.h"

#include "platform/FrameLoop.h"
#include "support/FakeBasics.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

namespace lurova::test {
namespace {

class CardDeck : public ::testing::Test {
protected:
    CardDeck()
    {
        CardSwipeData data;
        data.mod = "kart destesi";
        CardSwipeData::Data deck;
        deck.swipeMod = "günün kartları";
        deck.endMod = "kart destesi bitti";
        deck.texts = {"bir {{isim}}", "iki", "üç"};
        data.swipeModes = {deck};
        menu = std::make_unique<CardSwipeMenu>(
            loop, audio,
            PanelChat{[this](const QString& name) { return variables.value(name); },
                      {},
                      [this](bool paused) { this->paused = paused; },
                      [this](const QString& mod) { handedBack << mod; }},
            data);
    }

    void run(double seconds)
    {
        // The small margin keeps rounding from adding a frame: 0.2 s is 12 frames, even if twelve
        // sixtieths add up to slightly less.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            loop.step(1.0 / 60);
    }

    FrameLoop loop;
    FakeAudio audio;
    QHash<QString, QString> variables;
    bool paused = false;
    QStringList handedBack;
    std::unique_ptr<CardSwipeMenu> menu;
};

TEST_F(CardDeck, EachSwipeShowsTheNextCardAndTheOneAfterTheLastHandsBack)
{
    variables["card swipe mod"] = "günün kartları";
    menu->open({});
    EXPECT_TRUE(paused);
    // Shown as written, placeholders and all.
    EXPECT_EQ(menu->text(), "bir {{isim}}");
    EXPECT_EQ(menu->variant().cardColor, "#FFFFFF");

    menu->ChangeCard();
    // The new text is set before the slide begins, so index and text change at once and only the
    // positions take time.
    EXPECT_EQ(menu->text(), "iki");
    EXPECT_EQ(menu->copyText(), "bir {{isim}}");
    // The card starts half a canvas beyond the place where it would just be out of sight, (canvas
    // + card) / 2, and slides in to 0.
    EXPECT_DOUBLE_EQ(menu->cardX(), CardSwipeMenu::kCanvasWidth + CardSwipeMenu::kCardWidth / 2);
    // A swipe during the slide is not heard: no card is skipped.
    run(0.2);
    menu->ChangeCard();
    EXPECT_EQ(menu->currentIndex(), 1);
    // With the 0.2 s before it this makes 0.55 s, after which the slide is over and swipes are
    // heard again.
    run(0.35);
    EXPECT_DOUBLE_EQ(menu->cardX(), 0);
    EXPECT_DOUBLE_EQ(menu->copyX(), -(CardSwipeMenu::kCanvasWidth + CardSwipeMenu::kCardWidth) / 2);
    EXPECT_FALSE(menu->copyShown());

    menu->ChangeCard();
    run(0.6);
    EXPECT_EQ(menu->text(), "üç");
    EXPECT_TRUE(handedBack.isEmpty());
    // The swipe past the third card hands back the deck's end mode and closes within the same
    // call.
    menu->ChangeCard();
    EXPECT_EQ(handedBack, QStringList{"kart destesi bitti"});
    EXPECT_FALSE(menu->isOpen());
    EXPECT_FALSE(paused);
}

TEST_F(CardDeck, ADeckWithoutCardsGoesStraightBack)
{
    // The capital letter makes this a different name: decks are matched exactly, so none is found.
    variables["card swipe mod"] = "Günün kartları";
    menu->open({});
    EXPECT_EQ(menu->count(), 0);
    menu->ChangeCard();
    run(0.1);
    // Without a deck there is no end mode to use, so the main menu is handed back, and just once.
    EXPECT_EQ(handedBack, QStringList{"ana menu"});
    EXPECT_FALSE(menu->isOpen());
    EXPECT_FALSE(paused);
}

} // namespace
} // namespace lurova::test
