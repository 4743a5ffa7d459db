#include "home/welcome/SummaryGlanceableInfoManager.h"

#include "platform/FrameLoop.h"

namespace lurova {

SummaryGlanceableInfoManager::SummaryGlanceableInfoManager(FrameLoop& loop, int pages)
    : m_loop(loop), m_offsets(pages, 1.0)
{
    SetActivePage(0, false);
}

void SummaryGlanceableInfoManager::SetActivePage(int index, bool animate)
{
    if (index < 0 || index >= std::ssize(m_offsets))
        return;
    if (!animate) {
        m_slide.stop();
        DeactivateAllPages();
        m_offsets[index] = 0;
        m_currentIndex = index;
        emit changed();
        return;
    }
    if (index == m_currentIndex)
        return;
    // A page to the left comes in from the left and pushes the shown one out to the right.
    const double direction = index < m_currentIndex ? 1 : -1;
    m_slide.start(slide(m_currentIndex, index, direction));
    m_currentIndex = index;
    emit changed();
}

void SummaryGlanceableInfoManager::DeactivateAllPages()
{
    std::fill(m_offsets.begin(), m_offsets.end(), 1.0);
}

QVariantList SummaryGlanceableInfoManager::offsets() const
{
    QVariantList list;
    for (double offset : m_offsets)
        list << offset;
    return list;
}

Routine SummaryGlanceableInfoManager::slide(int from, int to, double direction)
{
    // A slide that was cut short leaves other pages where they stood: park them first.
    for (int page = 0; page < std::ssize(m_offsets); ++page)
        if (page != from && page != to)
            m_offsets[page] = 1;
    const double start = m_offsets[from];
    co_await m_loop.over(animationDuration, [this, from, to, direction, start](double t) {
        const double eased = 1 - (1 - t) * (1 - t);
        m_offsets[from] = start + (direction - start) * eased;
        m_offsets[to] = -direction * (1 - eased);
        emit changed();
    });
    m_offsets[from] = 1;
    emit changed();
}

} // namespace lurova
