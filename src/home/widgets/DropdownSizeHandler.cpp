/*
 * Keeps the place and size of a dropdown list in step with its open state. setOpen only flips the
 * flag; tick picks the target for that state on each frame and moves the list toward it until it
 * rests.
 */
#include "home/widgets/DropdownSizeHandler.h"

#include "platform/FrameLoop.h"

#include <cmath>

namespace lurova {
namespace {

double glide(double current, double target, double deltaTime, double speed)
{
    // The step is a share of the remaining distance, so the list slows as it nears: 100 away at
    // speed 20 and a frame of 0.02 seconds moves it by 40. Within kSnap it lands exactly on the
    // target, which lets tick come to rest.
    if (std::abs(current - target) > DropdownSizeHandler::kSnap)
        return current + deltaTime * (target - current) * speed;
    return target;
}

} // namespace

DropdownSizeHandler::DropdownSizeHandler(FrameLoop& loop, QPointF start, QSizeF size, QPointF canvas,
                                         double canvasWidth)
    : m_loop(loop), m_firstPosition(start), m_firstSize(size), m_canvas(canvas), m_canvasWidth(canvasWidth),
      m_position(start), m_size(size)
{
    connect(&m_loop, &FrameLoop::ticked, this, &DropdownSizeHandler::tick);
}

void DropdownSizeHandler::restart(QPointF start, QSizeF size, QPointF canvas)
{
    m_firstPosition = start;
    m_firstSize = size;
    m_canvas = canvas;
    // The current place is set along with the first one, so a closed list has nothing to glide
    // back from.
    m_position = start;
    m_size = size;
    emit changed();
}

void DropdownSizeHandler::setOpen(bool open)
{
    if (std::exchange(m_open, open) != open)
        emit changed();
}

void DropdownSizeHandler::tick(double deltaTime)
{
    // Only the place glides; the width changes in one frame, to 360 on a canvas of 400, and the
    // height stays.
    const QSizeF size = m_open ? QSizeF(kWidthShare * m_canvasWidth, m_size.height()) : m_firstSize;
    const QPointF target = m_open ? m_canvas : m_firstPosition;
    const QPointF position(glide(m_position.x(), target.x(), deltaTime, kHorizontalSpeed),
                           glide(m_position.y(), target.y(), deltaTime, kVerticalSpeed));
    // At rest nothing changes, and nothing is redrawn.
    if (size == m_size && position == m_position)
        return;
    m_size = size;
    m_position = position;
    emit changed();
}

} // namespace lurova
