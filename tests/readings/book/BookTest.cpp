/*
 * Drives the book panel, its page controller, the page-turn animation and the page flipper on a
 * loop the tests step themselves, so durations are checked by running just under and just past
 * them. The panel tests start from a paused chat, open the book with the two texts of a message,
 * then turn, zoom or close it and look at both the book and the chat's pause. The later tests work
 * one level down, on the controller, the animation and the flipper directly, where no message
 * needs to be opened.
 */
#include "readings/book/BookManager.h"
#include "readings/book/Demo.h"

#include "readings/FakePanelChat.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace lurova::test {
namespace {

class Book : public ::testing::Test, protected FakePanelChat {
protected:
    // The mode has to be the book's own before it is opened: with another mode the book stays shut
    // and only releases the chat.
    Book() : book(loop, chat()) { variables["mod"] = "tefeul"; }

    // The chat pauses for the book when it makes the message's last bubble.
    void chatAsksForTheBook(const QString& first, const QString& second)
    {
        // Paused before the book opens, so that a test seeing false afterwards knows that the book
        // released the chat.
        paused = true;
        book.OpenTefeulBook(first, second);
    }

    BookManager book;
};

TEST_F(Book, OpensOnItsFirstPageAndTurnsToTheMessageByItself)
{
    chatAsksForTheBook("Fincanın dibinde bir kuş.", "");
    EXPECT_TRUE(book.shown());
    EXPECT_EQ(book.currentPage(), 0);
    EXPECT_EQ(book.camera(), BookManager::kDefaultPosition);
    EXPECT_EQ(book.secondPageText(), "") << "a message of one piece leaves the second page empty";
    // The turn by itself falls between 0.65 s and 0.75 s: the first run stops just short of it,
    // the next 0.1 s crosses it.
    run(0.65);
    EXPECT_EQ(book.currentPage(), 0);
    run(0.1);
    EXPECT_EQ(book.currentPage(), 1);
    EXPECT_FALSE(book.bookController()->raycastersEnabled()) << "no input while the sheet turns";
    // The turn began less than 0.1 s earlier, so 1.1 s more outlasts it; input comes back once the
    // sheet has settled.
    run(1.1);
    EXPECT_TRUE(book.bookController()->raycastersEnabled());
    EXPECT_EQ(book.shownPage(), 1);

    book.ClosePanel();
    // Closing takes time: the exit flag is up at once, but the chat stays paused at 0.4 s and is
    // released by 0.6 s, when the book is hidden too.
    EXPECT_TRUE(book.exit());
    run(0.4);
    EXPECT_TRUE(paused);
    run(0.2);
    EXPECT_FALSE(paused);
    EXPECT_FALSE(book.shown());
    // Closing lets the same message go on and hands no mode back.
    EXPECT_TRUE(handBacks.isEmpty());
}

TEST_F(Book, AModeThatMovedOnOpensNoBookAndLetsTheChatGoOn)
{
    variables["mod"] = "ana menu";
    chatAsksForTheBook("Bir.", "İki.");
    EXPECT_FALSE(book.shown());
    EXPECT_FALSE(paused);
}

TEST_F(Book, ASwipeLeftTurnsForwardAndAnyOtherTurnsBack)
{
    chatAsksForTheBook("Bir.", "İki.");
    // A drag that ends where it began turns back, which on the first page does nothing.
    book.BeginDrag(300, 500);
    // Only the horizontal way counts: x goes from 300 to 300, so the 20 down are ignored and this
    // is not a swipe left.
    book.EndDrag(300, 520);
    EXPECT_EQ(book.currentPage(), 0);
    book.BeginDrag(300, 500);
    // x falls from 300 to 200, a swipe left, which turns from page 0 to page 1.
    book.EndDrag(200, 500);
    EXPECT_EQ(book.currentPage(), 1);
    run(1);
    EXPECT_EQ(book.currentPage(), 1) << "a turn by hand stops the page turning by itself";
    book.BeginDrag(300, 500);
    book.EndDrag(100, 500);
    EXPECT_EQ(book.currentPage(), 1) << "there is no page after the last";
    book.BeginDrag(100, 500);
    book.EndDrag(300, 500);
    EXPECT_EQ(book.currentPage(), 0);
}

TEST_F(Book, TapsCycleTheCameraThroughBothZoomPointsAndTheTapThatEndsADragDoesNot)
{
    chatAsksForTheBook("Bir.", "İki.");
    // The stops in the order taps reach them; the third tap returns to the start, so the cycle can
    // begin again.
    const QVector3D stops[] = {BookManager::cameraZoomFirstPoint, BookManager::cameraZoomSecondPoint,
                               BookManager::kDefaultPosition};
    for (const QVector3D& stop : stops) {
        book.ZoomFirstPage();
        // A move takes more than 0.3 s and at most 0.7 s, so each pass sees the camera on its way
        // and then exactly on the stop.
        run(0.3);
        EXPECT_NE(book.camera(), stop) << "the camera eases there";
        run(0.4);
        EXPECT_EQ(book.camera(), stop);
    }
    EXPECT_FALSE(book.secondPreviousButton());
    book.BeginDrag(300, 500);
    // A drag to the right on the first page turns nothing, yet it still uses up the tap that
    // follows, so the camera stays at its default position. The tap after that one zooms again.
    book.EndDrag(320, 500);
    book.ZoomFirstPage();
    run(1);
    EXPECT_EQ(book.camera(), BookManager::kDefaultPosition);
    book.ZoomFirstPage();
    run(1);
    EXPECT_EQ(book.camera(), BookManager::cameraZoomFirstPoint);
    EXPECT_TRUE(book.secondPreviousButton());
}

TEST_F(Book, ATurnShowsEachFrameOnceInOrderAndEndsWithAllHidden)
{
    // Short, middling and very long frames: a step of 0.3 s may cover several pictures of the
    // sheet, and the order must still hold.
    for (const double frameLength : {1.0 / 60, 1.0 / 20, 0.3}) {
        PageTurnAnimation turn(loop, 9);
        QList<int> shown;
        QObject::connect(&turn, &PageTurnAnimation::frameChanged, [&] { shown << turn.frame(); });
        bool done = false;
        turn.Play([&] { done = true; });
        // The cap of 200 steps ends the loop if the turn never reports its end; at 1/60 s it
        // allows about 3.3 s.
        for (int i = 0; i < 200 && !done; ++i)
            loop.step(frameLength);
        ASSERT_TRUE(done);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.front(), 0);
        // -1 means that no picture is shown. The order check below leaves this last entry out,
        // since it would break the rising sequence.
        EXPECT_EQ(shown.back(), -1);
        for (int i = 1; i + 1 < shown.size(); ++i)
            EXPECT_GT(shown[i], shown[i - 1]) << frameLength;
        // Nine pictures run from 0 to 8, so 8 must come just before the closing -1, even when long
        // frames pass over some in between.
        EXPECT_EQ(shown[shown.size() - 2], 8) << frameLength;
    }
}

TEST_F(Book, TheTurningSheetShowsTheOldContentBesideTheNew)
{
    BookController& controller = *book.bookController();
    controller.NextPage();
    // While the sheet turns forward, the new content is drawn into the second texture and the old
    // stays in the first, so both can be seen at once.
    EXPECT_EQ(controller.cameraTarget(), BookController::nextPageTexture);
    EXPECT_EQ(controller.leftPage(), BookController::currentPageTexture);
    EXPECT_EQ(controller.rightPage(), BookController::nextPageTexture);
    EXPECT_EQ(controller.nextPageAnimation()->leftSideMaterial(), BookController::currentPageTexture);
    EXPECT_EQ(controller.nextPageAnimation()->rightSideMaterial(), BookController::nextPageTexture);
    run(1.1);
    // After the turn the drawing goes back to the first texture and the right page shows it, which
    // leaves the second free for the next turn.
    EXPECT_EQ(controller.cameraTarget(), BookController::currentPageTexture);
    EXPECT_EQ(controller.rightPage(), BookController::currentPageTexture);
    controller.PreviousPage();
    // Turning back mirrors this: the new content comes up on the left, the old stays on the right
    // of the sheet.
    EXPECT_EQ(controller.leftPage(), BookController::nextPageTexture);
    EXPECT_EQ(controller.previousPageAnimation()->leftSideMaterial(), BookController::nextPageTexture);
    EXPECT_EQ(controller.previousPageAnimation()->rightSideMaterial(), BookController::currentPageTexture);
}

TEST_F(Book, ThePageFlipperStaysOnItsLastPageButStillTurnsTheBook)
{
    BookController controller(loop);
    Demo demo(loop, controller, 3);
    EXPECT_FALSE(demo.previousButton);
    // Two calls in a row, with no frame between them, both count: three pages end on index 2,
    // where the next button goes away.
    demo.NextPage();
    demo.NextPage();
    run(0.1);
    EXPECT_EQ(demo.shownPage, 2);
    EXPECT_FALSE(demo.nextButton);
    run(1.1);
    // On the last page the sheet still turns, but the index stays at 2.
    demo.NextPage();
    EXPECT_TRUE(controller.nextPageAnimation()->playing());
    run(0.1);
    EXPECT_EQ(demo.currentPage, 2);
    demo.SetBook(false);
    EXPECT_TRUE(demo.notepadCover);

    // The book panel's cover follows its view, and tells only a change.
    QSignalSpy changed(&book, &BookManager::viewChanged);
    book.SetBook(true);
    // The book view is already the current one, so setting it again sends no signal. Of the three
    // calls, the change to the notepad is the one counted.
    EXPECT_EQ(changed.count(), 0);
    book.SetBook(false);
    EXPECT_EQ(book.currentView(), BookManager::Notepad);
    book.SetView(BookManager::Notepad);
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
} // namespace lurova::test
