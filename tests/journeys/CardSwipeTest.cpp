// The card deck as the user meets it: from the quick menu into the chat, a deck chosen, its cards swiped
// and tapped through, and the persona's word after the last one.
#include "PanelJourney.h"

namespace lurova::test {
namespace {

void swipeThroughTheDeck(bool english)
{
    PanelJourney app(english);
    app.openGame("Kart Destesi", "Card Deck", 2);
    app.screenshot("cardswipe-chat" + app.suffix);
    app.answer("Sevgi kartları", "Cards of love");
    ASSERT_TRUE(app.waitFor("cardSwipePanel", 20));
    EXPECT_TRUE(app.chat().otomatikOdak());
    CardSwipeMenu& deck = *app.panels().cardSwipe();
    EXPECT_EQ(deck.text(), english ? "Love begins with the kindness you show yourself."
                                   : QString::fromUtf8("Sevgi önce kendine gösterdiğin şefkatle başlar."));
    app.screenshot("cardswipe-first" + app.suffix);

    // A swipe to the left, caught mid-slide, then taps for the rest.
    app.drag({400, 520}, {120, 520}, 0.15);
    app.run(0.2);
    app.screenshot("cardswipe-sliding" + app.suffix, 0);
    app.run(0.6);
    EXPECT_EQ(deck.currentIndex(), 1);
    while (deck.isOpen() && deck.currentIndex() < deck.count() - 1) {
        app.tap("swipeCard");
        app.run(0.8);
    }
    app.screenshot("cardswipe-last" + app.suffix);
    app.tap("swipeCard");
    app.run(0.5);
    EXPECT_FALSE(deck.isOpen());
    EXPECT_FALSE(app.chat().otomatikOdak());
    EXPECT_EQ(app.mod(), "kart destesi bitti");
    app.run(4);
    app.screenshot("cardswipe-end" + app.suffix);
}

TEST(CardSwipeJourney, TheCardsOfADeckAreSwipedThroughToTheEnd)
{
    swipeThroughTheDeck(false);
}

TEST(CardSwipeJourney, TheEnglishDeckSpeaksEnglish)
{
    swipeThroughTheDeck(true);
}

} // namespace
} // namespace lurova::test
