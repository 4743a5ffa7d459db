// The authored settings of the shell game: the mode that opens it and its variants, which the chat variable
// "bardak mod" chooses by key.
#pragma once

#include "model/Record.h"

#include <QString>

#include <vector>

namespace lurova {

struct CupPanelData {
    struct CupMod {
        QString cupMod;
        QString correctMod;
        QString wrongMod;
        // Seconds of one move of a cup, and of its lowering and lifting.
        float shuffleDuration = 0.35f;
        // How much a moving cup grows or shrinks, as a share of its size.
        float depth = 0.1f;
        // The game makes from ten to fifty times this many swaps.
        float shuffleAmount = 1;
        QString cupSprite = QStringLiteral("cup-upturned");
        QString objectSprite = QStringLiteral("cup-ring");
    };

    QString mod;
    std::vector<CupMod> cupMods;
    CupMod defaultMod;

    bool IsCupMod(const QString& mode) const { return !mod.isEmpty() && mode == mod; }
};

} // namespace lurova

LUROVA_RECORD(lurova::CupPanelData::CupMod, "CupPanelData+CupMod", cupMod, correctMod, wrongMod,
              shuffleDuration, depth, shuffleAmount, cupSprite, objectSprite)
LUROVA_RECORD(lurova::CupPanelData, "CupPanelData", mod, cupMods, defaultMod)
