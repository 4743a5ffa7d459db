// Letters and letter counts of the user's names, and the seven numerology numbers.
#include "templates/Numerology.h"
#include "templates/Stages.h"

namespace lurova {
namespace {

using namespace numerology;

// The text comes by value, so calls can be nested and the caller's input stays unchanged.
QString replaced(QString text, const QString& key, const QString& value)
{
    return text.replace(key, value);
}

// The letter at `at`, or the one after it when that is a space; "" when there is none.
QString letterAt(const QString& name, qsizetype at, int step)
{
    if (at < 0 || at >= name.size())
        return {};
    if (name.at(at) != u' ')
        return name.at(at);
    // One step only, forwards from the start of a name or backwards from its end. For the second
    // letter of "A BC", index 1 is a blank and step 1 gives "B"; in "ABC " the last index moves
    // back to "C".
    const qsizetype next = at + step;
    return next >= 0 && next < name.size() ? QString(name.at(next)) : QString();
}

} // namespace

QString isimdekiHarfSayisi(const Pass& pass, const QString& input)
{
    // The order matters: the replacements below address the keys by index, two spellings for each
    // count.
    static const QStringList kKeys{"{{isim harf}}",     "{{isimharf}}",         "{{isim sesli harf}}",
                                   "{{isimsesliharf}}", "{{isim sessiz harf}}", "{{isimsessizharf}}"};
    if (std::none_of(kKeys.begin(), kKeys.end(), [&](const QString& key) { return input.contains(key); }))
        return input;
    const QString name = pass.value("isim");
    auto countOf = [&](QStringView set) {
        return QString::number(
            std::count_if(name.begin(), name.end(), [&](QChar c) { return set.contains(c); }));
    };
    QString text = input;
    // The length includes blanks, so it can exceed vowels plus consonants: "su naz" gives 6, with
    // 2 vowels and 3 consonants. Both letter sets are lower-case and are compared with the stored
    // value as it is.
    const QString all = QString::number(name.size());
    const QString vowels = countOf(u"aeıioöuü");
    const QString consonants = countOf(u"bcçdfgğhjklmnprsştvyzqwx");
    for (const QString& key : {kKeys[0], kKeys[1]})
        text.replace(key, all);
    for (const QString& key : {kKeys[2], kKeys[3]})
        text.replace(key, vowels);
    for (const QString& key : {kKeys[4], kKeys[5]})
        text.replace(key, consonants);
    return text;
}

StageRun nameLetterStage(QString variable, QString prefix)
{
    return [variable, prefix](const Pass& pass, const QString& input) {
        QString text = input;
        // Upper-casing follows the interface language, which decides what a Turkish "i" turns
        // into.
        const QString name = pass.upper(pass.value(variable));
        const std::pair<const char*, QString> letters[] = {
            {"ilk", name.isEmpty() ? QString() : letterAt(name, 0, 1)},
            {"son", name.isEmpty() ? QString() : letterAt(name, name.size() - 1, -1)},
            {"iki", name.size() < 2 ? QString() : letterAt(name, 1, 1)},
        };
        // Kept apart from the letters because an empty letter has two meanings. A name that is too
        // short leaves its placeholder standing, while a name of one blank has a letter of "" and
        // its placeholder is removed.
        const bool given[] = {!name.isEmpty(), !name.isEmpty(), name.size() >= 2};
        for (size_t which = 0; which < std::size(letters); ++which) {
            if (!given[which])
                continue;
            // Each placeholder is accepted with and without a blank after the prefix: for prefix
            // "x", both "{{xilk}}" and "{{x ilk}}".
            for (const QString& gap : {QString(), QStringLiteral(" ")}) {
                const QString key = "{{" + prefix + gap + QLatin1String(letters[which].first) + "}}";
                text.replace(key, pass.inserted(letters[which].second));
            }
        }
        return text;
    };
}

StageRun numerologyStage(QString key, Numerology number)
{
    return [key, number](const Pass& pass, const QString& input) {
        // The closing braces are part of each key, so the plain key never matches inside the
        // longer ones and the order of replacement does not matter.
        const QString plainKey = "{{" + key + "}}";
        const QString todayKey = "{{" + key + "bugun}}";
        const QString yearKey = "{{" + key + "yil}}";
        if (!input.contains(plainKey) && !input.contains(todayKey) && !input.contains(yearKey))
            return input;

        const QDate date = pass.now().date();
        const int y = SumDigitsAll(date.year());
        const int m = SumDigitsAll(date.month());
        const int d = SumDigitsAll(date.day());
        // No blank is needed between the names, since characters outside the letter table count as
        // 0.
        const QString fullName = pass.value("isim") + pass.value("soyisim");
        // For a birth date of 15.7.1990 the parts are 1, 7 and 6, so birth is 14 and the life path
        // 5. On 9.3.2024 (y 8, m 3, d 9) today's value is 34, reduced to 7, and the year's is 22,
        // reduced to 4.
        const int birth = SumDigitsAll(pass.number("dogum yili")) + SumDigitsAll(pass.number("dogum ayi")) +
                          SumDigitsAll(pass.number("dogum gunu"));
        const int lifePath = SumDigitsAll(birth);
        const int lifePathToday = SumDigitsAll(birth + y + m + d);
        const int lifePathYear = SumDigitsAll(birth + y);
        // The three variants of a number made from a letter table.
        auto ofName = [&](std::optional<bool> sesli) {
            // The test asks whether `sesli` holds a value at all. An empty optional takes every
            // letter, true the vowels and false the consonants; `*sesli` is read only in the first
            // branch.
            return sesli ? std::array{TextNumeroljiDegeri(fullName, *sesli),
                                      TextNumeroljiBugunDegeri(fullName, *sesli, date),
                                      TextNumeroljiYilDegeri(fullName, *sesli, date)}
                         : std::array{TextNumeroljiDegeri(fullName), TextNumeroljiBugunDegeri(fullName, date),
                                      TextNumeroljiYilDegeri(fullName, date)};
        };

        std::array<int, 3> values{};
        switch (number) {
        case Numerology::expression:
            values = ofName(std::nullopt);
            break;
        case Numerology::soul:
            values = ofName(true);
            break;
        case Numerology::quietSelf:
            values = ofName(false);
            break;
        case Numerology::lifePath:
        case Numerology::birthday:
            values = {lifePath, lifePathToday, lifePathYear};
            break;
        case Numerology::maturity: {
            const auto expression = ofName(std::nullopt);
            // Combined position by position, so plain goes with plain, today with today and year
            // with year; 5 and 8 make 13, reduced to 4.
            values = {SumDigitsAll(lifePath + expression[0]), SumDigitsAll(lifePathToday + expression[1]),
                      SumDigitsAll(lifePathYear + expression[2])};
            break;
        }
        case Numerology::karmicDebt: {
            constexpr int kKarmicBase = 125;
            // The absent values add up to 45 at most, so the difference stays between 80 and 125
            // and its root is positive. An absent sum of 10 leaves 115, reduced to 7.
            const int debt = SumDigitsAll(kKarmicBase - absentValueSum(fullName));
            values = {debt, SumDigitsAll(debt + d + m + y), SumDigitsAll(debt + y)};
            break;
        }
        }
        return replaced(replaced(replaced(input, plainKey, QString::number(values[0])), todayKey,
                                 QString::number(values[1])),
                        yearKey, QString::number(values[2]));
    };
}

} // namespace lurova
