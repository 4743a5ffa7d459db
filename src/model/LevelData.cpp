#include "model/LevelData.h"

#include <algorithm>

namespace lurova {

const LevelData* reachedLevel(const std::vector<LevelData>& table, int score)
{
    const LevelData* reached = nullptr;
    for (const auto& level : table) {
        if (score >= level.score) {
            reached = &level;
        }
    }
    return reached;
}

const ModUsageStat::ModStat* ModUsageStat::statOf(const QString& mod) const
{
    const auto found = std::ranges::find(mods, mod, &ModStat::mod);
    return found == mods.end() ? nullptr : &*found;
}

} // namespace lurova
