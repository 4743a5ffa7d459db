// The kinds of placeholder stage. Each kind is written once here and the pipeline's table makes its rows from
// them, one row for every written form of a key.
#pragma once

#include "templates/Pass.h"

namespace lurova {

using StageRun = std::function<QString(const Pass&, const QString&)>;

// Chat variables, balances, line breaks and sentence capitals.
QString changeTheVariablesInText(const Pass& pass, const QString& text);
enum class Balance { gold, diamonds };
StageRun balanceStage(QString key, Balance balance);
QString altSatiraGec(const Pass& pass, const QString& text);
QString buyukHarfKontrol(const Pass& pass, const QString& text);

// Turkish case endings and forms of address.
enum class Subject { name, city, birthCity, sign };
enum class Ending {
    dative,
    ablative,
    locative,
    accusative,
    genitive,
    pastCopula,
    copula,
    endearment,
    origin,
    sign
};
StageRun suffixStage(QString key, Subject subject, Ending ending);
StageRun addressStage(QString key);

// Letters of the names and numerology.
QString isimdekiHarfSayisi(const Pass& pass, const QString& text);
StageRun nameLetterStage(QString variable, QString prefix);
enum class Numerology { expression, soul, quietSelf, lifePath, maturity, birthday, karmicDebt };
StageRun numerologyStage(QString key, Numerology number);

// Random choices.
QString rastgeleButonlar(const Pass& pass, const QString& text);
QString rastgeleButonlarSabit(const Pass& pass, const QString& text);
QString harfSec(const Pass& pass, const QString& text);
StageRun fixedLetterStage(QString key);
StageRun choiceStage(QString prefix, bool fixed);
StageRun numberStage(QString prefix, bool fixed);
QString randomDate(const Pass& pass, const QString& text);
StageRun randomSignStage(QString key);

// The clock.
enum class ClockValue { hourDigits, time, hourWords };
StageRun clockStage(QString key, ClockValue value);
QString saateGoreKelimeGrubuSec(const Pass& pass, const QString& text);
QString gecenSimdikiGelecekAy(const Pass& pass, const QString& text);
enum class Offset { monthName, monthNumber, year, weekdayName, dayNumber };
StageRun offsetStage(QString key, Offset offset);

// Birth data, season and age.
QString xGundurHayatta(const Pass& pass, const QString& text);
enum class BirthOffset { month, monthWords, weekday, weekdayName, year };
StageRun birthStage(QString key, BirthOffset offset);
StageRun seasonStage(QString key);
StageRun ageStage(QString key);

// Conditional text and recall.
QString datayaGoreKelimeGrubuSec(const Pass& pass, const QString& text);
QString getRenderedText(const Pass& pass, const QString& text);

} // namespace lurova
