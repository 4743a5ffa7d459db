/*
 * The controller plays the turn, while the page index stays between 0 and the last page and
 * reaches the screen's fields at the end of the frame.
 */
#include "readings/book/Demo.h"

#include "platform/FrameLoop.h"

#include <algorithm>

namespace lurova {

Demo::Demo(FrameLoop& loop, BookController& bookController, int pages)
    : m_loop(loop), m_book(bookController), m_pages(pages)
{
    UpdatePage();
}

void Demo::UpdatePage()
{
    shownPage = currentPage;
    // With three pages, page 0 offers only next, page 1 both buttons and page 2 only previous.
    nextButton = currentPage < m_pages - 1;
    previousButton = currentPage > 0;
}

void Demo::NextPage()
{
    m_book.NextPage();
    currentPage = std::min(currentPage + 1, m_pages - 1);
    m_update.start(UpdatePageDelayed());
}

void Demo::PreviousPage()
{
    m_book.PreviousPage();
    currentPage = std::max(currentPage - 1, 0);
    m_update.start(UpdatePageDelayed());
}

Routine Demo::UpdatePageDelayed()
{
    co_await m_loop.endOfFrame();
    UpdatePage();
}

void Demo::SetView(View view)
{
    if (view == currentView)
        return;
    currentView = view;
    notepadCover = view == View::Notepad;
}

} // namespace lurova
