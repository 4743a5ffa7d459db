// The refund table of reading flows that a closed app can cut off: the mode that starts one, the modes that
// end it, what it gives back and how the refund is explained.
#pragma once

#include "model/Record.h"

#include <QString>

#include <vector>

namespace lurova {

struct CrashHandleData {
    struct Data {
        QString startMod;
        std::vector<QString> endMods;
        QString explanation;
        QString explanationEn;
        qint32 altin = 0;
        qint32 elmas = 0;

        const QString& Explanation(bool turkish) const { return turkish ? explanation : explanationEn; }
    };

    std::vector<Data> modDatas;
};

} // namespace lurova

LUROVA_RECORD(lurova::CrashHandleData::Data, "CrashHandleData+Data", startMod, endMods, explanation,
              explanationEn, altin, elmas)
LUROVA_RECORD(lurova::CrashHandleData, "CrashHandleData", modDatas)
