/*
 * Scrolls a small, fixed set of item views over a list of any length. Dragging changes m_contentY,
 * and once the middle view is more than half a height off centre, UpdateContent moves the view at
 * one end to the other and selects the new middle one. Brake starts a routine that coasts, centres
 * the middle view and selects it again. FiniteWheel changes only which entry a view gets and
 * whether views may shift.
 */
#include "home/onboarding/EndlessWheel.h"

#include "platform/FrameLoop.h"

#include <QDebug>

#include <cmath>

namespace lurova {

EndlessWheel::EndlessWheel(FrameLoop& loop, double templateHeight, int itemCount)
    : m_loop(loop), m_templateHeight(templateHeight), m_itemCount(itemCount)
{
    // An odd count is needed for a single middle view: 4 becomes 5.
    if (m_itemCount % 2 == 0) {
        ++m_itemCount;
        qWarning().noquote() << "Warning: itemCount can not be even. Changing it to " +
                                    QString::number(m_itemCount);
    }
}

int EndlessWheel::getDataIndex(int i) const
{
    const int n = static_cast<int>(m_itemData.size());
    if (n == 0)
        return 0;
    // Rounding down wraps negative indexes too: with n = 5, -1 gives -1 - 5 * -1 = 4, where %
    // would give -1.
    return i - n * static_cast<int>(std::floor(double(i) / double(n)));
}

EndlessWheel::WheelItem EndlessWheel::entryAt(int index) const
{
    const int wrapped = getDataIndex(index);
    return {m_itemData.value(wrapped), wrapped, 0};
}

FiniteWheel::WheelItem FiniteWheel::entryAt(int index) const
{
    if (index < 0 || index >= m_itemData.size())
        return {QString(), -1, 0};
    return {m_itemData[index], index, 0};
}

bool EndlessWheel::mayShift(bool) const
{
    return true;
}

bool FiniteWheel::mayShift(bool later) const
{
    // The middle view decides, so the views must exist before this is asked.
    const int middle = m_items[m_items.size() / 2].ItemIndex;
    return later ? middle < m_itemData.size() - 1 : middle > 0;
}

void EndlessWheel::Init(const QStringList& choices)
{
    m_items.clear();
    const int half = (m_itemCount - 1) / 2;
    // Five views of height 40 get y from -80 to 80. They must be in place before SetData, which
    // would otherwise call Init again without end.
    for (int offset = -half; offset <= half; ++offset)
        m_items.push_back({QString(), -1, offset * m_templateHeight});
    m_contentY = 0;
    SetData(choices);
}

void EndlessWheel::SetData(const QStringList& choices)
{
    m_itemData = choices;
    if (m_items.empty()) {
        Init(choices);
        return;
    }
    // A shorter list pulls the selection to its last entry: 30 becomes 27 when 28 entries remain.
    // An empty list gives 0.
    if (m_curSelection > m_itemData.size() - 1)
        m_curSelection = std::max(0, static_cast<int>(m_itemData.size()) - 1);
    fill();
}

// Every view from the selection outwards, the middle view holding the selection.
void EndlessWheel::fill()
{
    const int half = static_cast<int>(m_items.size()) / 2;
    for (int k = 0; k < std::ssize(m_items); ++k) {
        const WheelItem entry = entryAt(m_curSelection + k - half);
        m_items[k].ItemText = entry.ItemText;
        m_items[k].ItemIndex = entry.ItemIndex;
    }
    emit itemsChanged();
}

void EndlessWheel::Select(int index)
{
    if (m_itemData.isEmpty() || m_items.empty())
        return;
    m_curSelection = getDataIndex(index);
    // Both kinds wrap here: the index is already within the list.
    const int half = static_cast<int>(m_items.size()) / 2;
    // The views keep their places and only their entries change, so the scroll position is
    // untouched.
    for (int k = 0; k < std::ssize(m_items); ++k) {
        const WheelItem entry = entryAt(m_curSelection + k - half);
        m_items[k].ItemText = entry.ItemText;
        m_items[k].ItemIndex = entry.ItemIndex;
    }
    emit itemsChanged();
    raise(false);
}

void EndlessWheel::Select(const WheelItem& item)
{
    // An empty view of a finite wheel cannot be selected.
    if (item.ItemIndex < 0)
        return;
    m_curSelection = item.ItemIndex;
    raise(true);
}

void EndlessWheel::raise(bool)
{
    emit ValueChange(m_curSelection, CurrentValue());
}

void EndlessWheel::UpdateContent()
{
    if (std::ssize(m_items) < m_itemCount)
        return;
    const int half = m_itemCount / 2;
    // How far the middle view stands from the centre. View positions are never reset; m_contentY
    // makes up for their drift.
    const double d = m_contentY + m_items[half].y;
    const double span = m_templateHeight * m_itemCount;
    if (d < -m_templateHeight / 2 && mayShift(true)) {
        // The content moved up: the top view goes below the bottom one with the entry after it.
        WheelItem moved = m_items.front();
        // After an empty view (-1), adding 1 would give 0 and bring the first entry back below the
        // last, so the index is counted from the middle view instead.
        const WheelItem entry = entryAt(m_items.back().ItemIndex < 0 ? m_items[half].ItemIndex + half + 1
                                                                     : m_items.back().ItemIndex + 1);
        // With five views of height 40 the top one goes from -80 to 120.
        moved.y += span;
        moved.ItemText = entry.ItemText;
        moved.ItemIndex = entry.ItemIndex;
        m_items.erase(m_items.begin());
        m_items.push_back(moved);
        Select(m_items[half]);
    } else if (d > m_templateHeight / 2 && mayShift(false)) {
        WheelItem moved = m_items.back();
        const WheelItem entry = entryAt(m_items.front().ItemIndex < 0 ? m_items[half].ItemIndex - half - 1
                                                                      : m_items.front().ItemIndex - 1);
        moved.y -= span;
        moved.ItemText = entry.ItemText;
        moved.ItemIndex = entry.ItemIndex;
        m_items.pop_back();
        m_items.insert(m_items.begin(), moved);
        Select(m_items[half]);
    }
    emit itemsChanged();
}

void EndlessWheel::CancelBrake()
{
    m_braking = false;
    m_snap.stop();
}

void EndlessWheel::drag(double dy)
{
    if (m_items.empty())
        return;
    double moved = m_contentY + dy;
    // A finite wheel goes no further than half a view past its ends.
    const int half = m_itemCount / 2;
    // At an end the limit is exactly half a height, which does not pass the strict test in
    // UpdateContent, so no view shifts.
    if (!mayShift(true))
        moved = std::max(moved, -m_items[half].y - m_templateHeight / 2);
    if (!mayShift(false))
        moved = std::min(moved, -m_items[half].y + m_templateHeight / 2);
    m_contentY = moved;
    UpdateContent();
}

void EndlessWheel::stepBy(int steps)
{
    if (m_items.empty())
        return;
    CancelBrake();
    // UpdateContent shifts at most one view per call, so several steps must be dragged one height
    // at a time.
    for (int i = 0; i < std::abs(steps); ++i)
        drag(steps > 0 ? -m_templateHeight : m_templateHeight);
    Brake();
}

void EndlessWheel::Brake(double speed)
{
    // Set before the routine starts, because both of its loops run only while this flag holds.
    m_braking = true;
    m_snap.start(snap(speed));
}

Routine EndlessWheel::snap(double speed)
{
    // Coasting, until the wheel is slow enough to snap.
    while (m_braking && std::abs(speed) >= kSnapSpeed) {
        co_await m_loop.frame();
        const double dt = m_loop.deltaTime();
        drag(speed * dt);
        // The power of dt makes the slowdown independent of the frame rate: 1000 falls to 50 in
        // about 0.77 seconds.
        speed *= std::pow(kCoastKeep, dt);
    }
    const int half = m_itemCount / 2;
    const double start = m_contentY;
    // The offset at which the middle view is exactly centred.
    const double target = -m_items[half].y;
    double timer = kSnapTime;
    while (m_braking && timer > 0) {
        m_contentY = start + (target - start) * (1 - timer / kSnapTime);
        emit itemsChanged();
        co_await m_loop.frame();
        timer -= m_loop.deltaTime();
    }
    if (!m_braking)
        co_return;
    m_contentY = target;
    emit itemsChanged();
    // Raises ValueChange once the wheel has settled, even if the selection is the same as before.
    Select(m_items[half]);
    m_braking = false;
}

QVariantList EndlessWheel::itemsForView() const
{
    QVariantList list;
    for (const WheelItem& item : m_items)
        list << QVariantMap{{"text", item.ItemText}, {"index", item.ItemIndex}, {"y", item.y}};
    return list;
}

} // namespace lurova
