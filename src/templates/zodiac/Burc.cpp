/*
 * Answers questions about zodiac signs from one constant table of names, date ranges and ruling
 * planets. Each lookup scans the table from the top and returns at the first matching row, and
 * TumBurclarListe lists the names in the same order. The sign and translation lookups fall back to
 * kFailure, which is also the Turkish name of the first sign, so a caller that must tell the two
 * apart has to check its input first, as changeTheVariablesInText does.
 */
#include "templates/zodiac/Burc.h"

#include <array>

namespace lurova {
namespace {

struct Sign {
    const char16_t* turkish;
    const char16_t* english;
    // The sign runs from day `startDay` of `startMonth` to day `endDay` of the month after it.
    int startMonth;
    int startDay;
    int endDay;
    const char16_t* planetTurkish;
    const char16_t* planetEnglish;
};

// Each endDay is one less than the startDay of the next row, and the last row joins up with the
// first, so every day belongs to exactly one sign. Changing one bound means changing its neighbour
// too.
constexpr std::array<Sign, 12> kSigns{{
    {u"kova", u"aquarius", 1, 21, 18, u"Uranüs", u"Uranus"},
    {u"balık", u"pisces", 2, 19, 20, u"Neptün", u"Neptune"},
    {u"koç", u"aries", 3, 21, 20, u"Mars", u"Mars"},
    {u"boğa", u"taurus", 4, 21, 20, u"Venüs", u"Venus"},
    {u"ikizler", u"gemini", 5, 21, 21, u"Merkür", u"Mercury"},
    {u"yengeç", u"cancer", 6, 22, 22, u"Ay", u"The Moon"},
    {u"aslan", u"leo", 7, 23, 22, u"Güneş", u"Sun"},
    {u"başak", u"virgo", 8, 23, 22, u"Merkür", u"Mercury"},
    {u"terazi", u"libra", 9, 23, 23, u"Venüs", u"Venus"},
    {u"akrep", u"scorpio", 10, 24, 22, u"Plüton", u"Pluto"},
    {u"yay", u"sagittarius", 11, 23, 21, u"Jüpiter", u"Jupiter"},
    {u"oğlak", u"capricorn", 12, 22, 20, u"Satürn", u"Saturn"},
}};

constexpr int kLastDay = 31;

QString nameOf(const Sign& sign, Language language)
{
    return QString::fromUtf16(language == Language::Turkish ? sign.turkish : sign.english);
}

} // namespace

QString Burc::BurcHesapla(int gun, int ay, Language language)
{
    if (gun >= 1 && gun <= kLastDay) {
        for (const Sign& sign : kSigns) {
            // The remainder wraps December to January: 5 January misses the first row, which
            // starts on the 21st, and matches the last, which runs to 20 January.
            const int endMonth = sign.startMonth % 12 + 1;
            if ((ay == sign.startMonth && gun >= sign.startDay) || (ay == endMonth && gun <= sign.endDay))
                return nameOf(sign, language);
        }
    }
    // Reached for a day outside 1 to 31 or a month outside 1 to 12.
    return QString::fromLatin1(kFailure);
}

QString Burc::TranslateEngToTr(const QString& eng, BurcDili burcDili)
{
    for (const Sign& sign : kSigns) {
        if (eng == QStringView(sign.english)) {
            // burcDili is the language wanted back; asking for the input's own language returns a
            // known name unchanged.
            if (burcDili == BurcDili::tur)
                return QString::fromUtf16(sign.turkish);
            if (burcDili == BurcDili::eng)
                return eng;
            break;
        }
    }
    return QString::fromLatin1(kFailure);
}

QString Burc::TranslateTrToEng(const QString& tr, BurcDili burcDili)
{
    for (const Sign& sign : kSigns) {
        if (tr == QStringView(sign.turkish)) {
            if (burcDili == BurcDili::eng)
                return QString::fromUtf16(sign.english);
            if (burcDili == BurcDili::tur)
                return tr;
            break;
        }
    }
    return QString::fromLatin1(kFailure);
}

QString Burc::GezegeniAl(const QString& burc, bool isTurkish)
{
    for (const Sign& sign : kSigns) {
        // Only Turkish names are compared, whatever isTurkish says: "leo" finds no row and gets
        // the fallback.
        if (burc == QStringView(sign.turkish))
            return QString::fromUtf16(isTurkish ? sign.planetTurkish : sign.planetEnglish);
    }
    return isTurkish ? QStringLiteral("Venüs") : QStringLiteral("Venus");
}

QStringList Burc::TumBurclarListe(Language language)
{
    QStringList names;
    for (const Sign& sign : kSigns)
        names << nameOf(sign, language);
    return names;
}

} // namespace lurova
