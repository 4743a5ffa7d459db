// A plain page flipper over the book controller: next and previous buttons, one page object shown at a time,
// and a cover that shows the book or the notepad. Nothing in the app opens it; a screen may place one.
#pragma once

#include "platform/Routine.h"
#include "readings/book/BookController.h"

namespace lurova {

class FrameLoop;

class Demo {
public:
    enum class View { Book, Notepad };

    Demo(FrameLoop& loop, BookController& bookController, int pages);

    void NextPage();
    void PreviousPage();
    void UpdatePage();
    void SetBook(bool value) { SetView(value ? View::Book : View::Notepad); }
    void SetView(View view);

    int currentPage = 0;
    View currentView = View::Book;
    // What the screen shows: the page object on show and the two buttons.
    int shownPage = 0;
    bool nextButton = false;
    bool previousButton = false;
    // The cover picture: the book's or the notepad's.
    bool notepadCover = false;

private:
    Routine UpdatePageDelayed();

    FrameLoop& m_loop;
    BookController& m_book;
    int m_pages;
    RoutineSlot m_update;
};

} // namespace lurova
