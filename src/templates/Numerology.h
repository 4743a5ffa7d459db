// Numerology of the user's name and birth date: letter values, digit sums and digit roots.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace lurova::numerology {

// The value of one upper-case letter in the full, vowel or consonant table; 0 when it is not listed.
int GetCharValue(QChar harf);
int GetCharValueSesli(QChar harf);
int GetCharValueSessiz(QChar harf);

// The letters of the full table, with those of the name taken out (one for each letter of the name).
QList<QChar> RemoveIsimHarfleri(QList<QChar> liste, const QString& upperCasedName);
// A letter's value in the table of letters the name lacks.
int GetCharValueOlmayan(QChar harf, const QString& upperCasedName);

// Sums of a text upper-cased under Turkish rules: every letter, the vowels only (`sesli`), or the consonants.
int NumerolojiDegeriHesapla(const QString& textValue);
int NumerolojiDegeriHesapla(const QString& textValue, bool sesli);
int NumerolojiDegeriHesaplaOlmayan(const QString& textValue, const QString& upperCasedName);
// The values from 1 to 9 that no letter of the name carries, added up.
int absentValueSum(const QString& name);

// The number of a text: its digit root, and that root mixed with today's year, month and day, or the year.
int TextNumeroljiDegeri(const QString& textValue);
int TextNumeroljiDegeri(const QString& textValue, bool sesli);
int TextNumeroljiBugunDegeri(const QString& textValue, QDate today);
int TextNumeroljiBugunDegeri(const QString& textValue, bool sesli, QDate today);
int TextNumeroljiYilDegeri(const QString& textValue, QDate today);
int TextNumeroljiYilDegeri(const QString& textValue, bool sesli, QDate today);

int SumDigist(int value);
// The single digit that repeated digit sums reach; a negative value keeps its one (negative) digit sum.
int SumDigitsAll(int value);

} // namespace lurova::numerology
