// One level of a mini-game's reward table, and the tracked modes of the usage statistics.
#pragma once

#include "model/Record.h"

#include <QString>

#include <vector>

namespace lurova {

struct LevelData {
    int score = 0;
    // The mode handed back when the level is newly reached; empty means the game's end mode.
    QString mod;
    int gold = 0;
    int diamond = 0;
};

// The modes whose uses are counted, with the key each count is uploaded under.
struct ModUsageStat {
    struct ModStat {
        QString mod;
        QString onlineKey;
        QString UITitle;
    };

    // The entry of a tracked mode; null when the mode is not tracked.
    const ModStat* statOf(const QString& mod) const;

    std::vector<ModStat> mods;
};

} // namespace lurova

LUROVA_RECORD(lurova::LevelData, "LevelData", score, mod, gold, diamond)
LUROVA_RECORD(lurova::ModUsageStat::ModStat, "ModUsageStat+ModStat", mod, onlineKey, UITitle)
LUROVA_RECORD(lurova::ModUsageStat, "ModUsageStat", mods)
