#include "core/kit/AdvancedGraph.h"

#include "platform/FrameLoop.h"

#include <algorithm>

namespace lurova {
namespace {

constexpr double kFullTurn = 360;

} // namespace

AdvancedGraph::AdvancedGraph(FrameLoop& loop)
{
    connect(&loop, &FrameLoop::ticked, this, &AdvancedGraph::grow);
}

void AdvancedGraph::setValues(const QList<double>& values)
{
    elements.clear();
    for (const double value : values)
        elements.append(Element{.value = value});
}

void AdvancedGraph::Initialaze(bool update)
{
    for (Element& element : elements)
        element.fill = 0;
    isAnimationCompleted = !update;
    Draw();
}

QList<double> AdvancedGraph::starts() const
{
    QList<double> angles;
    double angle = spaceBetweenEachElement;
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
        angles.append(kFullTurn * element.fill);
    return angles;
}

void AdvancedGraph::grow(double deltaTime)
{
    if (isAnimationCompleted)
        return;
    const auto isFull = [this](const Element& element) { return element.fill >= targetOf(element); };
    if (const auto growing = std::ranges::find_if_not(elements, isFull); growing != elements.end())
        growing->fill = std::min(targetOf(*growing), growing->fill + deltaTime / animationDuration);
    isAnimationCompleted = std::ranges::all_of(elements, isFull);
    Draw();
}

double AdvancedGraph::targetOf(const Element& element) const
{
    return element.value - spaceBetweenEachElement / kFullTurn;
}

} // namespace lurova
