// The authored settings of the dice panel: the mode that opens it and its variants, which the chat variable
// "zar mod" chooses by key. Each variant names the mode that each face hands back.
#pragma once

#include "model/Record.h"
#include "readings/panels/Variants.h"

#include <QString>

#include <vector>

namespace lurova {

struct DiceData {
    struct DiceMod {
        QString diceMod;
        QString endMod1 = kDefaultHandBack;
        QString endMod2 = kDefaultHandBack;
        QString endMod3 = kDefaultHandBack;
        QString endMod4 = kDefaultHandBack;
        QString endMod5 = kDefaultHandBack;
        QString endMod6 = kDefaultHandBack;

        // The mode of a face; any number outside 2 to 6 counts as 1.
        const QString& GetEndMod(int diceValue) const
        {
            switch (diceValue) {
            case 2:
                return endMod2;
            case 3:
                return endMod3;
            case 4:
                return endMod4;
            case 5:
                return endMod5;
            case 6:
                return endMod6;
            default:
                return endMod1;
            }
        }
    };

    QString mod;
    std::vector<DiceMod> diceMods;

    bool IsDiceMod(const QString& mode) const { return !mod.isEmpty() && mode == mod; }
};

} // namespace lurova

LUROVA_RECORD(lurova::DiceData::DiceMod, "DiceData+DiceMod", diceMod, endMod1, endMod2, endMod3, endMod4,
              endMod5, endMod6)
LUROVA_RECORD(lurova::DiceData, "DiceData", mod, diceMods)
