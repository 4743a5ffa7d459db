// The authored ticker texts of the top bar, in both languages, as they are published to the online texts.
#pragma once

#include "model/Record.h"

#include <QString>

#include <vector>

namespace lurova {

struct TopBarSlideData {
    std::vector<QString> texts;
    std::vector<QString> textsEn;
};

} // namespace lurova

LUROVA_RECORD(lurova::TopBarSlideData, "TopBarSlideData", texts, textsEn)
