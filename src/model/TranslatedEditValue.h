// A stored value in Turkish beside the English one that is shown and typed on an English interface.
#pragma once

#include "model/Record.h"

#include <QString>

namespace lurova {

struct TranslatedEditValue {
    QString trValue;
    QString enValue;
};

} // namespace lurova

LUROVA_RECORD(lurova::TranslatedEditValue, "CurrentPlayerData+TranslatedEditValue", trValue, enValue)
