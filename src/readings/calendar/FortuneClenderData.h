// The authored modes of the fortune calendar: where the home screen starts its chat, the mode it is open in,
// and the one it hands back when it closes.
#pragma once

#include "model/Record.h"

#include <QString>

namespace lurova {

struct FortuneClenderData {
    QString modStart;
    QString mod;
    QString exitMod;

    bool IsClenderMod(const QString& mode) const { return !mod.isEmpty() && mode == mod; }
};

} // namespace lurova

LUROVA_RECORD(lurova::FortuneClenderData, "FortuneClenderData", modStart, mod, exitMod)
