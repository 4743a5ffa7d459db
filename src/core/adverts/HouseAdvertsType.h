// Lets the screens bind to the house adverts of the platform layer.
#pragma once

#include "platform/HouseAdverts.h"

#include <QtQml/qqmlregistration.h>

namespace lurova {

struct HouseAdvertsType {
    Q_GADGET
    QML_FOREIGN(lurova::HouseAdverts)
    QML_NAMED_ELEMENT(HouseAdverts)
    QML_UNCREATABLE("")
};

} // namespace lurova
