/*
 * Turns text into single digits: each letter has a value from 1 to 9, the values are added up, and
 * the digits of the sum are added until one is left. Text is upper-cased by Turkish rules before
 * the look-up, because the tables hold capitals only. The today and year variants reduce the sum
 * and each date part first, then add them and reduce again. The functions keep no state, and dates
 * come from the caller.
 */
#include "templates/Numerology.h"

#include "platform/Text.h"

#include <array>

namespace lurova::numerology {
namespace {

// The letters of each value, 1 to 9.
constexpr std::array<const char16_t*, 9> kGroups{u"AJSŞ", u"BKT",  u"CÇLUÜ", u"DMV", u"ENW",
                                                 u"FOÖX", u"GĞPY", u"HQZ",   u"IİR"};
// Only marks which letters are vowels; their values still come from kGroups.
constexpr const char16_t* kVowels = u"AEIİOÖUÜ";

int sum(const QString& text, int (*value)(QChar))
{
    int total = 0;
    for (const QChar c : toUpper(text, Language::Turkish))
        total += value(c);
    return total;
}

} // namespace

int GetCharValue(QChar harf)
{
    // The value is the group's position plus one: "M" stands in the fourth group and gives 4.
    // Lower-case letters, blanks and digits give 0.
    for (size_t group = 0; group < kGroups.size(); ++group) {
        if (QStringView(kGroups[group]).contains(harf))
            return static_cast<int>(group) + 1;
    }
    return 0;
}

int GetCharValueSesli(QChar harf)
{
    return QStringView(kVowels).contains(harf) ? GetCharValue(harf) : 0;
}

int GetCharValueSessiz(QChar harf)
{
    return QStringView(kVowels).contains(harf) ? 0 : GetCharValue(harf);
}

QList<QChar> RemoveIsimHarfleri(QList<QChar> liste, const QString& upperCasedName)
{
    // Takes out one entry for each occurrence in the name; a letter that is not in the list
    // changes nothing.
    for (const QChar c : upperCasedName)
        liste.removeOne(c);
    return liste;
}

int GetCharValueOlmayan(QChar harf, const QString& upperCasedName)
{
    return upperCasedName.contains(harf) ? 0 : GetCharValue(harf);
}

int NumerolojiDegeriHesapla(const QString& textValue)
{
    return sum(textValue, GetCharValue);
}

int NumerolojiDegeriHesapla(const QString& textValue, bool sesli)
{
    return sum(textValue, sesli ? GetCharValueSesli : GetCharValueSessiz);
}

// Only the text is upper-cased here; the name must arrive in capitals or its letters count as
// absent.
int NumerolojiDegeriHesaplaOlmayan(const QString& textValue, const QString& upperCasedName)
{
    int total = 0;
    for (const QChar c : toUpper(textValue, Language::Turkish))
        total += GetCharValueOlmayan(c, upperCasedName);
    return total;
}

int absentValueSum(const QString& name)
{
    std::array<bool, 10> carried{};
    // Characters without a value mark slot 0, which the sum below skips. "AB" carries 1 and 2,
    // leaving 42.
    for (const QChar c : toUpper(name, Language::Turkish))
        carried[static_cast<size_t>(GetCharValue(c))] = true;
    int total = 0;
    for (int value = 1; value <= 9; ++value)
        total += carried[static_cast<size_t>(value)] ? 0 : value;
    return total;
}

namespace {

int withToday(int sum, QDate today)
{
    return SumDigitsAll(SumDigitsAll(sum) + SumDigitsAll(today.year()) + SumDigitsAll(today.month()) +
                        SumDigitsAll(today.day()));
}

int withYear(int sum, QDate today)
{
    return SumDigitsAll(SumDigitsAll(sum) + SumDigitsAll(today.year()));
}

} // namespace

int TextNumeroljiDegeri(const QString& textValue)
{
    return SumDigitsAll(NumerolojiDegeriHesapla(textValue));
}

int TextNumeroljiDegeri(const QString& textValue, bool sesli)
{
    return SumDigitsAll(NumerolojiDegeriHesapla(textValue, sesli));
}

int TextNumeroljiBugunDegeri(const QString& textValue, QDate today)
{
    return withToday(NumerolojiDegeriHesapla(textValue), today);
}

int TextNumeroljiBugunDegeri(const QString& textValue, bool sesli, QDate today)
{
    return withToday(NumerolojiDegeriHesapla(textValue, sesli), today);
}

int TextNumeroljiYilDegeri(const QString& textValue, QDate today)
{
    return withYear(NumerolojiDegeriHesapla(textValue), today);
}

int TextNumeroljiYilDegeri(const QString& textValue, bool sesli, QDate today)
{
    return withYear(NumerolojiDegeriHesapla(textValue, sesli), today);
}

int SumDigist(int value)
{
    int total = 0;
    for (int v = value; v != 0; v /= 10) {
        total += v % 10;
        // A single digit left means that its value is already in the total.
        if (v >= -9 && v <= 9)
            break;
    }
    return total;
}

int SumDigitsAll(int value)
{
    int s = SumDigist(value);
    // 199 goes to 19, then 10, then 1; zero stays 0.
    while (s >= 10)
        s = SumDigist(s);
    return s;
}

} // namespace lurova::numerology
