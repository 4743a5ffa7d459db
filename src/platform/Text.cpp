/*
 * Changes letter case and converts numbers by Turkish or English rules. The case functions settle
 * the dotted and dotless i themselves and leave the other letters to Qt's locale-independent
 * conversion; titleCase works word by word through upperFirst, which relies on toUpper.
 */
#include "platform/Text.h"

#include <cmath>

namespace lurova {

const QLocale& localeOf(Language language)
{
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return language == Language::Turkish ? turkish : english;
}

QString toLower(const QString& text, Language language)
{
    QString result = text;
    if (language == Language::Turkish)
        result.replace(u'I', u'ı');
    // İ is replaced before the general conversion, which would turn it into two characters, an i
    // and a combining dot.
    return result.replace(u'İ', u'i').toLower();
}

QString toUpper(const QString& text, Language language)
{
    QString result = text;
    if (language == Language::Turkish)
        result.replace(u'i', u'İ');
    return result.toUpper();
}

QString upperFirst(const QString& text, Language language)
{
    // A leading surrogate is half a character, so such text comes back unchanged.
    return text.isEmpty() || text.front().isSurrogate() ? text
                                                        : toUpper(text.left(1), language) + text.mid(1);
}

QString titleCase(const QString& text, Language language)
{
    // Empty words are kept, so runs of spaces survive the join.
    QStringList words = text.split(u' ');
    for (QString& word : words)
        word = upperFirst(word, language);
    return words.join(u' ');
}

std::optional<int> parseInt(QStringView text)
{
    bool valid = false;
    const int value = text.trimmed().toInt(&valid);
    return valid ? std::optional(value) : std::nullopt;
}

double roundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // The default rounding mode sends halves to even: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value * scale) / scale;
}

QString formatNumber(float value, Language language)
{
    // Seven digits hide the widening to double: 0.1F gives 0.1, not 0.1000000015.
    constexpr int kSinglePrecisionDigits = 7;
    // Adding zero turns -0 into 0.
    return QString::number(value + 0.0F, 'G', kSinglePrecisionDigits)
        .replace(u'.', localeOf(language).decimalPoint());
}

} // namespace lurova
