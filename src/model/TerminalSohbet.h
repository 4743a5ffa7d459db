// One authored entry of the onboarding interview.
#pragma once

#include "model/ChatDegiskeni.h"
#include "model/Record.h"
#include "platform/Text.h"

#include <QString>

namespace lurova {

struct TerminalSohbet {
    // The lines of the interface language; English falls back to the Turkish lines when it has none.
    const Array<QString>& AciklamaByLanguage(Language language) const
    {
        return language == Language::English && !aciklamaEn.empty() ? aciklamaEn : aciklama;
    }

    QString etiket;
    Array<QString> aciklama;
    Array<QString> aciklamaEn;
    QString aranacakEtiket;
    // The names "yasmin", "yasmax", "saatmin", "saatmax", "gunmin" and "gunmax" are ranges.
    Array<ChatDegiskeni> gerekenDegiskenler;
    int popUpIndex = 0;
    int popUpIntMin = 0;
    int popUpIntMax = 0;
    bool maxValueIsYear = false;
    bool maxMinDegerBelirle = false;
    int klavyeTipi = 0;
    bool isaretKoy = true;
    bool typeWritingAnimation = true;
    bool ucNokta = false;
    float metinGecikmeCarpani = 1;
    QString ozelKontrol;
    QString ayarlanacakDegisken;
};

} // namespace lurova

LUROVA_RECORD(lurova::TerminalSohbet, "TerminalSohbet", etiket, aciklama, aciklamaEn, aranacakEtiket,
              gerekenDegiskenler, popUpIndex, popUpIntMin, popUpIntMax, maxValueIsYear, maxMinDegerBelirle,
              klavyeTipi, isaretKoy, typeWritingAnimation, ucNokta, metinGecikmeCarpani, ozelKontrol,
              ayarlanacakDegisken)
