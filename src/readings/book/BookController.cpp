/*
 * Each turn switches the drawing target and one page surface to the next picture, then plays the
 * matching sheet animation. Its completion puts the drawing and both surfaces back on the current
 * picture and lets input in again.
 */
#include "readings/book/BookController.h"

namespace lurova {

BookController::BookController(FrameLoop& loop, QObject* parent)
    : QObject(parent), m_next(loop, kTurnFrames), m_previous(loop, kTurnFrames)
{
    OnTurnPageComplete();
}

BookController::~BookController() = default;

void BookController::EnableRaycasters(bool enabled)
{
    m_raycasters = enabled;
    emit changed();
}

void BookController::NextPage()
{
    if (playEffect)
        playEffect(QStringLiteral("page-turn"));
    EnableRaycasters(false);
    m_camera = nextPageTexture;
    // Only the right surface changes here; the left one keeps the old content until the turn
    // completes. PreviousPage() mirrors this.
    m_right = nextPageTexture;
    m_next.setSides(currentPageTexture, nextPageTexture);
    emit changed();
    m_next.Play([this] { OnTurnPageComplete(); });
}

void BookController::PreviousPage()
{
    if (playEffect)
        playEffect(QStringLiteral("page-turn"));
    EnableRaycasters(false);
    m_camera = nextPageTexture;
    m_left = nextPageTexture;
    m_previous.setSides(nextPageTexture, currentPageTexture);
    emit changed();
    m_previous.Play([this] { OnTurnPageComplete(); });
}

void BookController::OnTurnPageComplete()
{
    m_raycasters = true;
    m_camera = currentPageTexture;
    m_left = m_right = currentPageTexture;
    emit changed();
}

} // namespace lurova
