/*
 * Finds, counts, splits and escapes pieces of template text. Except for AddToList, which changes
 * the caller's list, the functions leave their arguments alone and return their result.
 * replaceWithArgument does the most: it cuts each argument out of the text, asks the caller's
 * function for the replacement, and uses GetWordCountInString to limit its rounds.
 * withoutTemplateBraces, asPlainWords and escapedForJson prepare a value before it goes into a
 * template or a JSON string.
 */
#include "templates/TemplateText.h"

namespace lurova {

QString ReplaceOneTime(const QString& oldValue, const QString& newValue, const QString& text)
{
    const qsizetype at = text.indexOf(oldValue);
    if (at < 0)
        return text;
    QString result = text;
    return result.replace(at, oldValue.size(), newValue);
}

int GetWordCountInString(const QString& word, const QString& text)
{
    if (text.isEmpty() || word.isEmpty())
        return 0;
    int count = 0;
    // Moving on by one character, not by the word's length, is what finds overlapping hits: "aa"
    // in "aaa" counts 2.
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1))
        ++count;
    return count;
}

QStringList& AddToList(QStringList& list, const QStringList& addingElements)
{
    list.append(addingElements);
    return list;
}

QStringList splitOptions(const QString& body)
{
    return body.split(QStringLiteral(" | "));
}

QString replaceWithArgument(const QString& text, const QString& key, const ArgumentValue& value,
                            bool oneAtATime)
{
    QString result = text;
    // A replacement may bring the key back in, so the limit is taken from the incoming text: three
    // keys allow at most four passes, and the loop ends even if keys are left.
    const int passes = GetWordCountInString(key, text) + 1;
    for (int pass = 0; pass < passes; ++pass) {
        const qsizetype at = result.indexOf(key);
        if (at < 0)
            break;
        const qsizetype close = result.indexOf(QStringLiteral("}}"), at + key.size());
        if (close < 0)
            break;
        // With key "{{x " and text "{{x a}}", `at` is 0 and `close` is 5, so the argument is "a"
        // and the token all 7 characters.
        const QString argument = result.mid(at + key.size(), close - at - key.size());
        const QString token = result.mid(at, close + 2 - at);
        // The position counts in the text as earlier passes have left it, not in the input.
        const QString replacement = value(argument, at);
        if (oneAtATime)
            result.replace(at, token.size(), replacement);
        else
            result.replace(token, replacement);
    }
    return result;
}

QString withoutTemplateBraces(QString typed)
{
    // One removal can push single braces together: "{}}{" first becomes "{{", which only another
    // round takes out.
    while (typed.contains(QStringLiteral("{{")) || typed.contains(QStringLiteral("}}")))
        typed.remove(QStringLiteral("{{")).remove(QStringLiteral("}}"));
    return typed;
}

QString asPlainWords(const QString& outside)
{
    static const QChar kWordJoiner(0x2060);
    // DIVIDES, drawn as a bar.
    static const QChar kBar(0x2223);
    QString result;
    result.reserve(outside.size());
    for (const QChar c : outside) {
        if (c == u'|') {
            result += kBar;
            continue;
        }
        result += c;
        if (c == u'{' || c == u'}')
            result += kWordJoiner;
    }
    return result;
}

QString escapedForJson(const QString& value)
{
    QString result;
    result.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'"':
            result += QStringLiteral("\\\"");
            break;
        case u'\\':
            result += QStringLiteral("\\\\");
            break;
        case u'\n':
            result += QStringLiteral("\\n");
            break;
        case u'\r':
            result += QStringLiteral("\\r");
            break;
        case u'\t':
            result += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                result += c;
        }
    }
    return result;
}

} // namespace lurova
