/*
 * Fills ring segments on frame ticks and tells the view through drawn to read their angles again.
 * Initialaze empties the segments and, with update, clears isAnimationCompleted, which lets grow
 * run until each segment reaches its target. setValues only replaces the segments: it neither
 * emits drawn nor restarts the filling, so a later change of values needs Initialaze after it.
 */
#include "core/kit/AdvancedGraph.h"

#include "platform/FrameLoop.h"

#include <algorithm>

namespace lurova {
namespace {

constexpr double kFullTurn = 360;

} // namespace

AdvancedGraph::AdvancedGraph(FrameLoop& loop, const QList<double>& values, bool initiliazeOnStart)
    : initiliazeOnStart(initiliazeOnStart), m_loop(loop)
{
    setValues(values);
    if (initiliazeOnStart) {
        Initialaze(false);
        isAnimationCompleted = true;
    } else {
        // The count of segments stays, but a zero value has a target below 0 and counts as full,
        // so the first tick ends the animation with nothing filled.
        for (Element& element : elements)
            element = {};
    }
    connect(&loop, &FrameLoop::ticked, this, &AdvancedGraph::grow);
    m_firstFrame.start(firstFrame());
}

Routine AdvancedGraph::firstFrame()
{
    co_await m_loop.frame();
    isActive = true;
}

void AdvancedGraph::setValues(const QList<double>& values)
{
    elements.clear();
    for (const double value : values)
        elements.append(Element{.value = value});
}

QList<double> AdvancedGraph::shares() const
{
    QList<double> shares;
    for (const Element& element : elements)
        shares << element.value;
    return shares;
}

void AdvancedGraph::Initialaze(bool update)
{
    for (Element& element : elements)
        element.fill = 0;
    totalUsableAngle = kFullTurn - spaceBetweenEachElement * static_cast<double>(elements.size());
    isAnimationCompleted = !update;
    Draw();
}

void AdvancedGraph::enable()
{
    if (isActive)
        Initialaze(true);
}

QList<double> AdvancedGraph::starts() const
{
    QList<double> angles;
    double angle = spaceBetweenEachElement;
    // Shares of 0.25 and 0.75 start at 5 and 95 degrees; the first one sweeps 85 degrees when full
    // and ends at 90, which leaves the gap.
    for (const Element& element : elements) {
        angles.append(angle);
        angle += kFullTurn * element.value;
    }
    return angles;
}

QList<double> AdvancedGraph::sweeps() const
{
    QList<double> angles;
    for (const Element& element : elements)
        angles.append(kFullTurn * std::max(0.0, element.fill));
    return angles;
}

void AdvancedGraph::grow(double deltaTime)
{
    if (isAnimationCompleted)
        return;
    const auto full = [this](const Element& element) { return isFull(element); };
    // Only the first segment short of its target grows in a frame, which is what makes them fill
    // in turn.
    if (const auto growing = std::ranges::find_if_not(elements, full); growing != elements.end())
        growing->fill = std::min(targetOf(*growing), growing->fill + deltaTime / animationDuration);
    if (std::ranges::all_of(elements, full)) {
        // A share narrower than the gap has a negative target; the floor shows it as empty.
        for (Element& element : elements)
            element.fill = std::max(0.0, targetOf(element));
        isAnimationCompleted = true;
    }
    Draw();
}

double AdvancedGraph::targetOf(const Element& element) const
{
    return element.value - spaceBetweenEachElement / kFullTurn;
}

} // namespace lurova
