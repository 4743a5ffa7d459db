// The chat-variable records that carry a comparison: conditions of the onboarding, the mode picker's items
// and the groups that the template engine's conditional text builds.
#pragma once

#include "model/Record.h"

#include <QString>

#include <utility>
#include <vector>

namespace lurova {

struct ChatDegiskeni {
    enum class OperatorEnum { esit, esitDegil, buyuk, kucuk, buyukEsit, kucukEsit };
    enum class OperatorAyarlanacakEnum { esitlik, toplama, cikartma, carpma, bolme };

    ChatDegiskeni() = default;
    ChatDegiskeni(QString ad, QString deger) : degiskenAdi(std::move(ad)), degiskenDegeri(std::move(deger)) {}

    QString degiskenAdi;
    QString degiskenDegeri;
    OperatorEnum kontrolOperatoru = OperatorEnum::esit;
    OperatorAyarlanacakEnum ayarlamaOperatoru = OperatorAyarlanacakEnum::esitlik;
};

// A group of conditions that hold together. A new group holds one empty condition.
struct DataDegiskeni {
    std::vector<ChatDegiskeni> degisken{ChatDegiskeni()};
};

} // namespace lurova

LUROVA_ENUM(lurova::ChatDegiskeni::OperatorEnum, "ChatDegiskeni+OperatorEnum", esit, esitDegil, buyuk, kucuk,
            buyukEsit, kucukEsit)
LUROVA_ENUM(lurova::ChatDegiskeni::OperatorAyarlanacakEnum, "ChatDegiskeni+OperatorAyarlanacakEnum", esitlik,
            toplama, cikartma, carpma, bolme)
LUROVA_RECORD(lurova::ChatDegiskeni, "ChatDegiskeni", degiskenAdi, degiskenDegeri, kontrolOperatoru,
              ayarlamaOperatoru)
LUROVA_RECORD(lurova::DataDegiskeni, "DataDegiskeni", degisken)
