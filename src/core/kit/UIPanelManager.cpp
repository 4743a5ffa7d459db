/*
 * Applies a panel index as visibility, and does so again even when the index stays the same, which
 * only skips the signal.
 */
#include "core/kit/UIPanelManager.h"

namespace lurova {

void UIPanelManager::SetActivePanelIndex(int index)
{
    const bool changed = index != _activePanelIndex;
    _activePanelIndex = index;
    for (QObject* panel : std::as_const(panels))
        panel->setProperty("visible", false);
    if (QObject* shown = panels.value(index))
        shown->setProperty("visible", true);
    if (changed)
        emit activePanelChanged();
}

} // namespace lurova
