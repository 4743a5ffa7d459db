/*
 * Keeps the state of one full-screen photo: opening it resets the zoom, pinch and wheel multiply
 * that zoom, and closing leaves the picture in place.
 */
#include "presentation/PinchToZoomPanel.h"

#include <algorithm>

namespace lurova {

void PinchToZoomPanel::SetActive(const QUrl& picture)
{
    if (picture.isEmpty())
        return;
    m_picture = picture;
    m_zoom = 1;
    m_open = true;
    emit changed();
    emit zoomChanged();
}

void PinchToZoomPanel::Close()
{
    if (!m_open)
        return;
    m_open = false;
    emit changed();
}

void PinchToZoomPanel::pinch(double now, double before)
{
    // Spreading by 10 units gives the factor 1.5: zoom 1 becomes 1.5, while 2.5 would reach 3.75
    // and stops at 3.
    m_zoom = std::clamp(m_zoom * ((now - before) * zoomSpeed + 1), minScale, maxScale);
    emit zoomChanged();
}

void PinchToZoomPanel::wheel(int notches)
{
    // One notch multiplies the zoom by 1.1, one notch back by 0.9.
    pinch(notches * 2.0, 0);
}

void PinchToZoomPanel::release(double distance)
{
    if (distance < kReleaseCloses * m_zoom)
        Close();
}

} // namespace lurova
