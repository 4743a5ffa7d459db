// Letter case, numbers and dates as the interface language writes them.
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace lurova {

enum class Language { Turkish, English };

const QLocale& localeOf(Language language);

// In Turkish I pairs with ı and İ with i. In English İ lowers to a plain i, so lengths never change.
QString toLower(const QString& text, Language language);
QString toUpper(const QString& text, Language language);
QString upperFirst(const QString& text, Language language);
// Upper-cases the first character and each one that follows a space; keeps the others.
QString titleCase(const QString& text, Language language);

// A signed decimal 32-bit integer, with white space allowed around it.
std::optional<int> parseInt(QStringView text);
inline int toInt(QStringView text)
{
    return parseInt(text).value_or(0);
}

// Rounds to the nearest, a half going to the even neighbour.
double roundHalfEven(double value, int decimals = 0);

// The shortest text of a single-precision number, with the language's decimal separator: "12", "2,5".
QString formatNumber(float value, Language language);

} // namespace lurova
