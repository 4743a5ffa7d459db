// The book of omens: it opens over the message, turns to it by itself, its sheet shows the old page and the
// new at once, taps zoom in two steps and out again, and the close button lets the chat go on.
#include "journeys/PanelJourney.h"
#include "presentation/SpeechBubbleLeft.h"

namespace lurova::test {
namespace {

TEST(BookJourney, TheMessageIsReadInTheBookWhichZoomsAndCloses)
{
    for (const bool english : {false, true}) {
        PanelJourney app(english);
        app.openGame("Tefeül", "Book Of Omens", 0);
        app.tap("answer1");
        app.run(3);
        ASSERT_TRUE(app.waitFor("bookPanel", 30));
        BookManager& book = *app.panels().book();
        EXPECT_FALSE(book.firstPageText().isEmpty());
        EXPECT_FALSE(book.secondPageText().isEmpty());
        app.screenshot("book-opening" + app.suffix, 0.3);
        app.run(0.6);
        app.screenshot("book-turning" + app.suffix, 0);
        app.run(1.5);
        EXPECT_EQ(book.currentPage(), 1);
        app.screenshot("book-message" + app.suffix);

        app.tap("bookTouch");
        app.run(1);
        app.screenshot("book-zoomed" + app.suffix);
        app.tap("bookTouch");
        app.run(1);
        app.tap("bookTouch");
        app.run(1);
        EXPECT_EQ(book.camera(), BookManager::kDefaultPosition);

        app.drag({140, 540}, {360, 540}, 0.2);
        app.run(1.5);
        EXPECT_EQ(book.currentPage(), 0);

        app.tap("bookClose");
        app.run(2);
        EXPECT_FALSE(book.shown());
        EXPECT_FALSE(app.chat().otomatikOdak());
        app.run(3);
        app.screenshot("book-chat" + app.suffix);
    }
}

// The book's pages are the message's pieces as its bubbles say them, random choices and all.
TEST(BookJourney, ThePagesSayWhatTheBubblesSay)
{
    PanelJourney app(false);
    auto page = std::make_shared<OnlineSohbetData>();
    page->ID = "tefeul-secim";
    page->oncelik = Sohbet::SohbetOnceligi::ilk_1;
    page->otomatikOdak = true;
    page->gerekliDegiskenler = {{"mod", "tefeul"}};
    const QString pick = "{{kelime, bir | iki | üç | dört | beş | altı | yedi | sekiz | dokuz | on}}";
    page->aciklamalar = {"Kitap " + pick + " " + pick + " açıldı. || Sayfada " + pick + " " + pick +
                         " yazıyor."};
    app.run(1);
    ChatCollection chats = app.chat().modSohbetManager().onlineSohbetCache();
    chats.push_back(page);
    app.chat().modSohbetManager().replaceMods(chats);
    app.openGame("Tefeül", "Book Of Omens", 0);
    app.tap("answer1");
    ASSERT_TRUE(app.waitFor("bookPanel", 30));
    BookManager& book = *app.panels().book();
    QStringList said;
    for (const BubbleColumn::Bubble& bubble : app.chat().column()->bubbles())
        if (const auto* persona = qobject_cast<const SpeechBubbleLeft*>(bubble.view);
            persona && persona->sohbet() == page)
            said << persona->text();
    ASSERT_EQ(said.size(), 2);
    EXPECT_EQ(book.firstPageText(), said[0]);
    EXPECT_EQ(book.secondPageText(), said[1]);
}

} // namespace
} // namespace lurova::test
