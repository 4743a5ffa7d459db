// Which saved readings open behind a lock, and what opening one costs: gold, or a rewarded advert instead.
// The configuration lives online, so that it can change without a release.
#pragma once

#include "model/Record.h"

#include <QString>

#include <vector>

namespace lurova {

struct ReadingLocks {
    struct Lock {
        // Matched exactly against the mode that the reading opens in.
        QString mod;
        // Gold that opens it; 0 offers only the advert.
        int gold = 0;
        // A rewarded advert opens it too.
        bool advert = true;
    };

    // The lock of the mode; null when its readings open freely.
    const Lock* lockOf(const QString& mod) const
    {
        for (const Lock& lock : locks)
            if (lock.mod == mod)
                return lock.gold > 0 || lock.advert ? &lock : nullptr;
        return nullptr;
    }

    std::vector<Lock> locks;
};

} // namespace lurova

LUROVA_RECORD(lurova::ReadingLocks::Lock, "ReadingLocks+Lock", mod, gold, advert)
LUROVA_RECORD(lurova::ReadingLocks, "ReadingLocks", locks)
