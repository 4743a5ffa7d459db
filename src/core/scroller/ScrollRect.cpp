/*
 * Turns drags, flings and wheel steps into one offset, which moveTo keeps within limits and
 * contentY converts for the view. A drag runs through beginDrag, drag and endDrag, while frame
 * samples the finger's position; endDrag makes a speed from those samples, and later frames apply
 * it and slow it down. Disabling the scroller ends the drag and holds all of this still.
 */
#include "core/scroller/ScrollRect.h"

#include "platform/FrameLoop.h"

#include <algorithm>
#include <cmath>

namespace lurova {
namespace {

// A vertical drag this far hides or shows the top bar; a swipe is this wide, and this quick.
constexpr double kTopBarTravel = 50;
constexpr double kSwipeTravel = 50;
constexpr double kSwipeSeconds = 0.35;
// How close to its end the content counts as at the end.
constexpr double kEndSlack = 10;
constexpr double kReferenceWidth = 1080;

} // namespace

ScrollRect::ScrollRect(FrameLoop& loop) : m_loop(loop)
{
    connect(&loop, &FrameLoop::ticked, this, &ScrollRect::frame);
}

void ScrollRect::setScreen(double scale, double width)
{
    m_scale = scale > 0 ? scale : 1;
    m_screenWidth = width;
    // The limits grow with the scale, so the old offset may now lie outside them.
    moveTo(m_offset);
}

void ScrollRect::setSpeed(double speed)
{
    m_speed = std::clamp(speed, -maxSpeed, maxSpeed);
}

double ScrollRect::limit() const
{
    // With a view of 1000, content of 3000 and scale 2 this is 2000. Offset 2000 then gives
    // contentY 0, the top, and offset -2000 gives contentY -2000, the bottom. The absolute value
    // keeps the range valid for clamp when the content is the shorter one.
    return std::abs(m_viewHeight - m_contentHeight) * 0.5 * m_scale;
}

void ScrollRect::moveTo(double offset)
{
    const double bounded = std::clamp(offset, -limit(), limit());
    if (bounded != m_offset) {
        m_offset = bounded;
        emit contentYChanged();
    }
}

double ScrollRect::contentY() const
{
    return (m_viewHeight - m_contentHeight) * 0.5 + m_offset / m_scale;
}

void ScrollRect::setViewHeight(double height)
{
    if (height == m_viewHeight)
        return;
    m_viewHeight = height;
    emit limitsChanged();
    moveTo(m_offset);
    // contentY depends on the heights as well, so it changes even where moveTo leaves the offset
    // alone.
    emit contentYChanged();
}

void ScrollRect::setContentHeight(double height)
{
    if (height == m_contentHeight)
        return;
    m_contentHeight = height;
    emit limitsChanged();
    moveTo(m_offset);
    emit contentYChanged();
}

void ScrollRect::scrollToEnd()
{
    moveTo(-limit());
}

void ScrollRect::scrollBy(double units)
{
    if (m_enabled)
        moveTo(m_offset + units * m_scale);
}

void ScrollRect::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        setSpeed(0);
        m_lastDragPositions.clear();
    } else {
        m_canDrag = false;
    }
    emit enabledChanged();
}

void ScrollRect::setTopBar(bool shown)
{
    if (m_chrome && m_chrome->topBarShown() != shown)
        m_chrome->setTopBarShown(shown);
}

// The content's top edge scrolled to its end, where the newest bubbles are.
bool ScrollRect::nearTheEnd() const
{
    // In that example the offset must be below -1980, which is within 10 canvas units of the end.
    // Content shorter than the view by any amount passes at every offset.
    return -m_offset / m_scale > (m_contentHeight - m_viewHeight) * 0.5 - kEndSlack;
}

void ScrollRect::beginDrag(QPointF position)
{
    if (!m_enabled)
        return;
    m_beginDragPos = position;
    m_pointer = position;
    // Chosen so that a drag to this same position gives back the present offset; without it the
    // content would jump to the finger.
    m_touchOffset = m_offset - position.y() * m_scale;
    m_lastDragPositions.clear();
    m_canDrag = true;
    setSpeed(0);
    m_beginDragTime = m_loop.realTime();
    m_isSwipped = false;
}

void ScrollRect::drag(QPointF position)
{
    if (!m_enabled || !m_canDrag)
        return;
    m_pointer = position;
    moveTo(position.y() * m_scale + m_touchOffset);

    if (m_contentHeight < m_viewHeight)
        setTopBar(true);
    const QPointF travel = position - m_beginDragPos;
    const double up = -travel.y();
    if (up > kTopBarTravel)
        setTopBar(false);
    else if (up < -kTopBarTravel)
        setTopBar(true);

    // One press for each drag, however far the finger goes on.
    if (m_isSwipped)
        return;
    const bool quick = m_loop.realTime() - m_beginDragTime < kSwipeSeconds;
    const bool wide = std::abs(travel.x()) * m_scale * m_scale >= kSwipeTravel;
    if (quick && wide && std::abs(travel.x()) > std::abs(travel.y()) && m_chrome &&
        m_chrome->sideButtonsShown()) {
        m_chrome->pressBottomButton(travel.x() >= 0 ? 2 : 3);
        m_isSwipped = true;
    }
}

void ScrollRect::endDrag(QPointF position)
{
    if (!m_enabled || !m_canDrag)
        return;
    double fling = 0;
    if (!m_lastDragPositions.empty()) {
        double sum = 0;
        // The fling measures how far the finger left its recent average. With an average y of 500,
        // a release at 460, scale 1 and a screen 1080 wide, the speed is 0.25 * -40 = -10.
        for (const QPointF& point : m_lastDragPositions)
            sum += point.y();
        const double average = sum / static_cast<double>(m_lastDragPositions.size());
        fling = acceleration * (position.y() - average) * m_scale * (m_screenWidth / kReferenceWidth);
    }
    setSpeed(fling);
    m_canDrag = false;
    m_speedDirection = m_speed > 0 ? 1 : -1;
    if (nearTheEnd())
        setTopBar(false);
}

// A finger moving up gives a negative speed: the content goes on up, towards the newest bubbles.
void ScrollRect::frame(double deltaTime)
{
    if (!m_enabled)
        return;
    if (m_canDrag) {
        // Sampled once a frame and not once a move, so a finger held still fills the list with one
        // position and its release gives no fling.
        while (m_lastDragPositions.size() >= kRecentPositions)
            m_lastDragPositions.pop_front();
        m_lastDragPositions.push_back(m_pointer);
    }

    // The direction is fixed at release. Once braking carries the speed to zero or past it,
    // neither test holds and the content rests.
    const bool down = m_speedDirection == 1 && m_speed > 0;
    const bool up = m_speedDirection != 1 && m_speed < 0;
    if (!down && !up)
        return;
    // From -10 with frames of 0.02 s the speed loses 2 a frame and reaches zero on the fifth.
    setSpeed(m_speed + (down ? -1 : 1) * deltaTime * deceleration);
    moveTo(m_offset + m_speed);
    if (up && m_speed <= 0 && nearTheEnd())
        setTopBar(false);
}

} // namespace lurova
