// Random choices: list entries, letters, written options, numbers, dates and signs. A free key draws anew for
// every occurrence; a fixed one ("sabit") draws once for all occurrences of the same placeholder in a text.
#include "templates/Calendar.h"
#include "templates/Stages.h"
#include "templates/TemplateText.h"
#include "templates/zodiac/Burc.h"

namespace lurova {
namespace {

const QString kClose = QStringLiteral("}}");

// The eighteen consonants that the letter keys draw from.
const QStringList& consonants()
{
    static const QStringList letters = QStringLiteral("b c d f g h k l m n p r s ş t v y z").split(u' ');
    return letters;
}

// A number or date block: where its minimum and maximum are written.
struct Range {
    qint64 low = 0;
    qint64 high = 0;
    qsizetype firstSeparator = -1;
};

Range rangeOf(const QString& block, bool fixed)
{
    QList<qsizetype> separators;
    const qsizetype end = block.size() - kClose.size();
    for (qsizetype at = 0; at < end; ++at) {
        const QChar c = block.at(at);
        const bool underscore =
            c == u'_' && (!fixed || (at + 1 < block.size() && block.at(at + 1).isDigit()));
        if (c == u',' || underscore)
            separators << at;
    }
    Range range;
    if (separators.isEmpty())
        return range;
    range.firstSeparator = separators.first();
    if (separators.size() < 2)
        return range;
    const qsizetype last = separators.last();
    range.low = toInt(QStringView(block).mid(separators.first() + 1, last - separators.first() - 1));
    range.high = toInt(QStringView(block).mid(last + 1, end - last - 1));
    if (range.high < range.low)
        std::swap(range.low, range.high);
    return range;
}

// Uniform from the minimum to the maximum, both included; the span may exceed what an int holds.
qint64 draw(const Pass& pass, const Range& range)
{
    const qint64 span = range.high - range.low + 1;
    return range.low + std::min(span - 1, qint64(pass.random().unit() * double(span)));
}

// Replaces the block and its twin, the same text with its first separator written the other way.
void replaceWithTwin(QString& text, const QString& block, const Range& range, const QString& value)
{
    text.replace(block, value);
    if (range.firstSeparator < 0)
        return;
    QString twin = block;
    twin[range.firstSeparator] = block.at(range.firstSeparator) == u',' ? u'_' : u',';
    text.replace(twin, value);
}

// Runs `handle(block, at)` on the first block of each pass, the block reaching from the prefix to its first
// "}}". Stops at a block that is never closed.
template <class Handle>
QString forEachBlock(const QString& input, const QString& prefix, Handle handle)
{
    QString text = input;
    const int passes = GetWordCountInString(prefix, text) + 1;
    for (int pass = 0; pass < passes; ++pass) {
        const qsizetype at = text.indexOf(prefix);
        if (at < 0)
            break;
        const qsizetype close = text.indexOf(kClose, at + prefix.size());
        if (close < 0)
            break;
        handle(text, text.mid(at, close + kClose.size() - at), at);
    }
    return text;
}

} // namespace

QString rastgeleButonlar(const Pass& pass, const QString& input)
{
    QString text = input;
    for (const TemplateDefaults::RandomList& list : pass.defaults().randomLists) {
        const QString key = "{{" + list.name + kClose;
        // An alternative that holds its own key would otherwise never run out.
        for (int left = GetWordCountInString(key, text); left > 0 && text.contains(key); --left)
            text = ReplaceOneTime(key, pass.random().pick(list.alternatives), text);
    }
    return text;
}

QString rastgeleButonlarSabit(const Pass& pass, const QString& input)
{
    QString text = input;
    for (const TemplateDefaults::RandomList& list : pass.defaults().randomLists) {
        const QString key = "{{sabit_" + list.name + kClose;
        if (text.contains(key))
            text.replace(key, pass.random().pick(list.alternatives));
    }
    return text;
}

QString harfSec(const Pass& pass, const QString& input)
{
    const QString key = QStringLiteral("{{harf}}");
    QString text = input;
    QStringList left = consonants();
    while (text.contains(key)) {
        if (left.isEmpty())
            return text.remove(key);
        const int at = pass.random().integer(0, left.size());
        text = ReplaceOneTime(key, pass.upper(left.takeAt(at)), text);
    }
    return text;
}

StageRun fixedLetterStage(QString key)
{
    return [key](const Pass& pass, const QString& text) {
        if (!text.contains(key))
            return text;
        return QString(text).replace(key, pass.upper(pass.random().pick(consonants())));
    };
}

StageRun choiceStage(QString prefix, bool fixed)
{
    return [prefix, fixed](const Pass& pass, const QString& input) {
        return forEachBlock(input, prefix, [&](QString& text, const QString& block, qsizetype at) {
            const QString body = block.mid(prefix.size(), block.size() - prefix.size() - kClose.size());
            const QString chosen = pass.random().pick(splitOptions(body));
            if (fixed)
                text.replace(block, chosen);
            else
                text.replace(at, block.size(), chosen);
        });
    };
}

StageRun numberStage(QString prefix, bool fixed)
{
    return [prefix, fixed](const Pass& pass, const QString& input) {
        return forEachBlock(input, prefix, [&](QString& text, const QString& block, qsizetype at) {
            const Range range = rangeOf(block, fixed);
            const QString value = QString::number(draw(pass, range));
            if (fixed)
                replaceWithTwin(text, block, range, value);
            else
                text.replace(at, block.size(), value);
        });
    };
}

QString randomDate(const Pass& pass, const QString& input)
{
    return forEachBlock(
        input, QStringLiteral("{{randomtarih"), [&](QString& text, const QString& block, qsizetype) {
            const Range range = rangeOf(block, true);
            const QDate date = calendar::addDays(pass.now().date(), draw(pass, range));
            const QString value =
                pass.turkish()
                    ? QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year())
                    : QStringLiteral("%1.%2.%3").arg(date.month()).arg(date.day()).arg(date.year());
            replaceWithTwin(text, block, range, value);
        });
}

StageRun randomSignStage(QString key)
{
    return [key](const Pass& pass, const QString& text) {
        if (!text.contains(key))
            return text;
        QStringList candidates = Burc::TumBurclarListe(pass.language());
        candidates.removeAll(
            Burc::BurcHesapla(pass.number("dogum gunu"), pass.number("dogum ayi"), pass.language()));
        return QString(text).replace(key, pass.random().pick(candidates));
    };
}

} // namespace lurova
