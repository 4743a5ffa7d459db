/*
 * Finds a tracked mode's entry by exact name, pointing into `mods` without copying.
 */
#include "model/LevelData.h"

#include <algorithm>

namespace lurova {

const ModUsageStat::ModStat* ModUsageStat::statOf(const QString& mod) const
{
    const auto found = std::ranges::find(mods, mod, &ModStat::mod);
    return found == mods.end() ? nullptr : &*found;
}

} // namespace lurova
