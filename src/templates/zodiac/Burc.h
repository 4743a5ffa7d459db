// The twelve zodiac signs: the sign of a birth day, the names in both languages and the ruling planets.
// Signs are plain lower-case names compared exactly; "kova" is what every lookup gives when it has no answer.
#pragma once

#include "platform/Text.h"

#include <QStringList>

namespace lurova {

class Burc {
public:
    enum class BurcDili { eng = 0, tur = 1 };

    // The sign of day `gun` of month `ay` in the language; the length of the month plays no part.
    static QString BurcHesapla(int gun, int ay, Language language);
    static QString TranslateEngToTr(const QString& eng, BurcDili burcDili);
    static QString TranslateTrToEng(const QString& tr, BurcDili burcDili);
    // The ruling planet of a Turkish sign name; "Venüs" or "Venus" for anything else.
    static QString GezegeniAl(const QString& burc, bool isTurkish);
    // A new list of the twelve names, Aquarius first.
    static QStringList TumBurclarListe(Language language);

    static constexpr const char* kFailure = "kova";
};

} // namespace lurova
