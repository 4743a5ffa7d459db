// The authored settings of the stacking game: the mode that opens it and its variants, which the chat
// variable "building game mod" chooses by key.
#pragma once

#include "model/Record.h"
#include "readings/panels/Variants.h"

#include <QString>

#include <vector>

namespace lurova {

// The three reference heights of the play area.
enum class WinPosition { top, center, bottom };
enum class StartPosition { top, center, bottom };

struct BuildingGameData {
    struct BuildingGameMod {
        QString gameMod;
        // Handed back when the tower reaches the target line, and when a block would be too narrow.
        QString windMod = kDefaultHandBack;
        QString loseMod = kDefaultHandBack;
        QString color = QStringLiteral("#00FFFF");
        QString failColror = QStringLiteral("#FF0000");
        QString perfectColor = QStringLiteral("#00FF00");
        // Canvas units a second at the start; each placement multiplies it by 1 + placementSpeedMult.
        float speed = 25;
        float placementSpeedMult = 0.1f;
        float startWidth = 400;
        float minWidth = 25;
        float singleHeight = 75;
        // An offset of at most this much counts as a perfect placement.
        float perfectPlacementTolerance = 10;
        WinPosition winPosition = WinPosition::top;
        StartPosition startPosition = StartPosition::bottom;
    };

    QString mod;
    std::vector<BuildingGameMod> gameModes;

    bool IsGameMode(const QString& mode) const { return !mod.isEmpty() && mode == mod; }
};

} // namespace lurova

LUROVA_ENUM(lurova::WinPosition, "BuildingGame+WinPosition", top, center, bottom)
LUROVA_ENUM(lurova::StartPosition, "BuildingGame+StartPosition", top, center, bottom)
LUROVA_RECORD(lurova::BuildingGameData::BuildingGameMod, "BuildingGameData+BuildingGameMod", gameMod, windMod,
              loseMod, color, failColror, perfectColor, speed, placementSpeedMult, startWidth, minWidth,
              singleHeight, perfectPlacementTolerance, winPosition, startPosition)
LUROVA_RECORD(lurova::BuildingGameData, "BuildingGameData", mod, gameModes)
