/*
 * Page turns and camera moves run side by side here, both paced by the frame loop. A turn starts
 * the controller's animation and moves m_currentPage at once, while m_shownPage follows at the end
 * of the frame. The camera is worked out anew on each tick from a start point, a target and a
 * start time, so a move needs no routine of its own. The tick is connected only while the panel is
 * open.
 */
#include "readings/book/BookManager.h"

#include "platform/FrameLoop.h"
#include "readings/Easing.h"

#include <algorithm>

namespace lurova {
namespace {

const QString kBookMode = QStringLiteral("tefeul");
constexpr float kSamePoint = 1e-10f;

// Compares squared lengths, so points closer than about 0.00001 count as the same.
bool samePoint(QVector3D a, QVector3D b)
{
    return (a - b).lengthSquared() < kSamePoint;
}

} // namespace

BookManager::BookManager(FrameLoop& loop, PanelChat chat, QObject* parent)
    : QObject(parent), m_loop(loop), m_session(loop, std::move(chat), PanelSession::Kind::wholeScreen),
      m_controller(loop)
{
    // No camera move runs at start.
    m_cameraStart = m_loop.time() - cameraAnimationDuration;
    m_session.setOnClose([this] {
        disconnect(m_tick);
        m_shown = false;
        emit shownChanged();
    });
}

BookManager::~BookManager()
{
    disconnect(m_tick);
}

void BookManager::OpenTefeulBook(const QString& text1, const QString& text2)
{
    // The chat paused for the book when it made the bubble; a mode that has moved on meanwhile opens no book,
    // and must not leave the chat waiting for it.
    if (m_session.chat().mod() != kBookMode) {
        m_session.close();
        return;
    }
    OpenPanel(text1, text2);
}

void BookManager::OpenPanel(const QString& text1, const QString& text2)
{
    // A close still waiting out its delay would otherwise shut the newly opened book.
    m_closing.stop();
    m_first = text1;
    m_second = text2;
    emit textsChanged();
    m_camera = m_cameraFrom = m_cameraTo = kDefaultPosition;
    // A start one whole duration back makes frame() clamp s to 1, so the camera rests at the
    // default position.
    m_cameraStart = m_loop.time() - cameraAnimationDuration;
    m_secondPrevious = false;
    m_zoomClickIsActive = true;
    emit cameraChanged();
    m_currentPage = 0;
    UpdatePage();
    m_changeFirsPage.start(changeFirstPage());
    m_exit = false;
    m_shown = true;
    disconnect(m_tick);
    m_tick = connect(&m_loop, &FrameLoop::ticked, this, [this] { frame(); });
    m_session.open();
    emit shownChanged();
}

Routine BookManager::changeFirstPage()
{
    co_await m_loop.seconds(kFirstPageDelay);
    NextPage();
}

void BookManager::ClosePanel()
{
    // The book still counts as shown during the exit delay, so a second press is stopped by the
    // running routine.
    if (!m_shown || m_closing.running())
        return;
    m_exit = true;
    emit shownChanged();
    m_closing.start(closeLater());
}

Routine BookManager::closeLater()
{
    co_await m_loop.seconds(kCloseDelay);
    m_session.close();
}

void BookManager::NextPage()
{
    if (m_currentPage >= kPages - 1)
        return;
    // Without this, swiping forward and back within the first 0.7 s would be followed by the
    // automatic turn as well.
    m_changeFirsPage.stop();
    // The controller goes first: it points the drawing at the other picture before the page object
    // changes, so the old page stays frozen in its own.
    m_controller.NextPage();
    m_currentPage = std::min(m_currentPage + 1, kPages - 1);
    emit pageChanged();
    UpdatePageDelayed();
}

void BookManager::PreviousPage()
{
    if (m_currentPage <= 0)
        return;
    m_controller.PreviousPage();
    m_currentPage = std::max(m_currentPage - 1, 0);
    emit pageChanged();
    UpdatePageDelayed();
}

void BookManager::UpdatePage()
{
    m_shownPage = m_currentPage;
    emit pageChanged();
}

void BookManager::UpdatePageDelayed()
{
    m_update.start(updateLater());
}

Routine BookManager::updateLater()
{
    co_await m_loop.endOfFrame();
    UpdatePage();
}

void BookManager::BeginDrag(double x, double y)
{
    m_dragFirstPos = {x, y};
    // ZoomFirstPage() uses this to ignore the first tap after a drag, so that a swipe does not
    // also zoom.
    m_zoomClickIsActive = false;
}

void BookManager::EndDrag(double x, double)
{
    // Only the direction along x counts: from 300 to 200 turns forward, while an equal or larger x
    // turns back.
    if (x < m_dragFirstPos.x())
        NextPage();
    else
        PreviousPage();
}

void BookManager::ZoomFirstPage()
{
    if (!m_zoomClickIsActive) {
        m_zoomClickIsActive = true;
        return;
    }
    // The choice goes by the target, not by where the camera is, so a tap during a move already
    // leads on to the next place.
    const QVector3D previousEnd = m_cameraTo;
    if (samePoint(previousEnd, cameraZoomSecondPoint)) {
        moveCamera(kDefaultPosition);
        m_secondPrevious = false;
    } else if (samePoint(previousEnd, cameraZoomFirstPoint)) {
        moveCamera(cameraZoomSecondPoint);
        m_secondPrevious = true;
    } else {
        moveCamera(cameraZoomFirstPoint);
        m_secondPrevious = true;
    }
    emit cameraChanged();
}

void BookManager::moveCamera(QVector3D to)
{
    // Starting from the present position keeps the camera from jumping when a move is interrupted.
    m_cameraFrom = m_camera;
    m_cameraTo = to;
    m_cameraStart = m_loop.time();
}

void BookManager::frame()
{
    // With the duration at 0.6 s, 0.15 s into a move gives s = 0.25; past the end s stays 1 and
    // the camera rests on its target.
    const double s = std::clamp((m_loop.time() - m_cameraStart) / cameraAnimationDuration, 0.0, 1.0);
    const float eased = float(easing::smoothstep(s));
    const QVector3D camera = m_cameraFrom * (1 - eased) + m_cameraTo * eased;
    if (camera != m_camera) {
        m_camera = camera;
        emit cameraChanged();
    }
}

void BookManager::SetView(int view)
{
    if (view == m_view)
        return;
    m_view = view;
    emit viewChanged();
}

} // namespace lurova
