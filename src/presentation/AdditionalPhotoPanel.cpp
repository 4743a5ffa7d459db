/*
 * Holds the state of the photo pager: its pages, the current one and the zoom. Activation fills it
 * and switches the stage's setOtomatikOdak on, and closing empties it and switches that off.
 * Swipes only compute a page number; the caller applies it through setCurrentPage.
 */
#include "presentation/AdditionalPhotoPanel.h"

#include "presentation/ChatStage.h"
#include "presentation/PhotoManager.h"

#include <algorithm>

namespace lurova {

AdditionalPhotoPanel::AdditionalPhotoPanel(ChatStage& stage, PhotoManager& photos)
    : m_stage(stage), m_photos(photos)
{}

QList<QUrl> AdditionalPhotoPanel::pagesOf(const PhotoManager& photos, const QStringList& photoIds)
{
    QList<QUrl> pages;
    for (const QString& id : photoIds)
        pages << photos.GetSprite(id);
    return pages;
}

void AdditionalPhotoPanel::ActivateWithBubble(const QStringList& photoIds, int activeIndex,
                                              bool firstAnimation, QPointF origin)
{
    m_stage.setOtomatikOdak(true);
    m_flyIn = firstAnimation;
    m_origin = origin;
    m_pages = pagesOf(m_photos, photoIds);
    // With no pages the upper bound is held at 0, because std::clamp needs a low bound no greater
    // than the high one.
    m_currentPage = std::clamp(activeIndex, 0, std::max(0, int(m_pages.size()) - 1));
    m_zoom = 1;
    m_open = true;
    emit changed();
    emit zoomChanged();
}

void AdditionalPhotoPanel::ClosePanel()
{
    // A second close must not reach the stage, whose setting this panel no longer holds.
    if (!m_open)
        return;
    m_open = false;
    m_pages.clear();
    m_stage.setOtomatikOdak(false);
    emit changed();
}

// From page 2, a delta of 6 gives page 1 and -6 gives page 3 if there is one; exactly 5 stays.
int AdditionalPhotoPanel::pageAfterSwipe(int page, double delta, int count)
{
    if (delta > kSwipe)
        return std::max(0, page - 1);
    if (delta < -kSwipe)
        return std::max(0, std::min(count - 1, page + 1));
    return page;
}

int AdditionalPhotoPanel::pageAfterRelease(int pressedPage, int centredPage, double delta) const
{
    if (centredPage != pressedPage)
        return std::clamp(centredPage, 0, std::max(0, int(m_pages.size()) - 1));
    return pageAfterSwipe(pressedPage, delta, int(m_pages.size()));
}

// Turning to another page drops the zoom, while setting the same page again keeps it.
void AdditionalPhotoPanel::setCurrentPage(int page)
{
    page = std::clamp(page, 0, std::max(0, int(m_pages.size()) - 1));
    if (page == m_currentPage)
        return;
    m_currentPage = page;
    m_zoom = 1;
    emit changed();
    emit zoomChanged();
}

// Scales by the change in distance: fingers 20 further apart give 20 * 0.05 + 1 = 2, so the zoom
// doubles, within its limits.
void AdditionalPhotoPanel::pinch(double now, double before)
{
    m_zoom = std::clamp(m_zoom * ((now - before) * zoomSpeed + 1), minScale, maxScale);
    emit zoomChanged();
}

// One notch up multiplies the zoom by 1.1, one down by 0.9.
void AdditionalPhotoPanel::wheel(int notches)
{
    pinch(notches * 2.0, 0);
}

} // namespace lurova
