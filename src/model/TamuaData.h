// The authored data of the pointer board: the board's edges, how often the pointer bounces, how long the
// board waits before it hands over, and the mode that each edge stands for.
#pragma once

#include "model/Record.h"

#include <QString>

#include <vector>

namespace lurova {

struct TamuaData {
    int edgeCount = 6;
    float closeDelay = 1;
    // The number of bounces is drawn from the minimum up to, but not including, the maximum.
    int minimumCollisionCount = 5;
    int maximumCollisionCount = 7;
    // The result mode of each edge, by edge number.
    std::vector<QString> mods;
};

} // namespace lurova

LUROVA_RECORD(lurova::TamuaData, "TamuaData", edgeCount, closeDelay, minimumCollisionCount,
              maximumCollisionCount, mods)
