// The current time and calendar: the hour in digits and words, an option chosen by the hour, month names and
// the offset placeholders that name a month, year, weekday or day a given distance from now.
#include "templates/Calendar.h"
#include "templates/Stages.h"
#include "templates/TemplateText.h"

#include <array>

namespace lurova {
namespace {

// Pads with a leading zero to two digits, so 7 gives "07" and 12 stays "12".
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The option of a five-part "{{saat, " block for each hour of the day, counted from 0.
int optionForHour(int hour)
{
    // Hours 6 to 10 pick option 0, 11 to 13 option 1, 14 to 17 option 2, 18 and 19 option 3; 20 to
    // 23 and 0 to 5 share option 4, so the last option runs across midnight.
    constexpr std::array<int, 24> kOptions{4, 4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 1,
                                           1, 1, 2, 2, 2, 2, 3, 3, 4, 4, 4, 4};
    // The clamp keeps the index inside the table: an invalid QTime reports hour -1, which is read
    // as hour 0.
    return kOptions[static_cast<size_t>(std::clamp(hour, 0, 23))];
}

} // namespace

// Hours 0 and 12 share one word, while 13 to 23 keep their 24-hour names. Languages other than
// Turkish get the English words.
QString ChatVariables::SaatiYaziyaCevir(int saat) const
{
    static const std::array<const char16_t*, 24> kTurkish{
        u"on iki",  u"bir",     u"iki",      u"üç",       u"dört",   u"beş",       u"altı",      u"yedi",
        u"sekiz",   u"dokuz",   u"on",       u"on bir",   u"on iki", u"on üç",     u"on dört",   u"on beş",
        u"on altı", u"on yedi", u"on sekiz", u"on dokuz", u"yirmi",  u"yirmi bir", u"yirmi iki", u"yirmi üç"};
    static const std::array<const char16_t*, 24> kEnglish{
        u"twelve",   u"one",      u"two",      u"three",      u"four",       u"five",
        u"six",      u"seven",    u"eight",    u"nine",       u"ten",        u"eleven",
        u"twelve",   u"thirteen", u"fourteen", u"fifteen",    u"sixteen",    u"seventeen",
        u"eighteen", u"nineteen", u"twenty",   u"twenty one", u"twenty two", u"twenty three"};
    // The array index below is unchecked, so an hour outside 0 to 23 has to leave here, with an
    // empty string.
    if (saat < 0 || saat > 23)
        return {};
    return QString::fromUtf16((m_state.language() == Language::Turkish ? kTurkish : kEnglish)[saat]);
}

QString ChatVariables::SayiyiAyaCevir(int sayi) const
{
    const QString name = calendar::monthName(sayi, m_state.language());
    // A number without a month name becomes one blank, not an empty string.
    return name.isEmpty() ? QStringLiteral(" ") : name;
}

// Text that matches none of the twelve names gives 1, the same result as the first month.
int ChatVariables::AyiSayiyaCevir(const QString& ay)
{
    // Month names are Turkish, so they are lowered by Turkish rules: "MAYIS" is "mayıs".
    const QString lowered = toLower(ay, Language::Turkish);
    for (int month = 1; month <= 12; ++month) {
        if (lowered == calendar::turkishMonth(month))
            return month;
    }
    return 1;
}

// The key and the kind are captured by copy, so the returned stage stays usable after this call
// ends.
StageRun clockStage(QString key, ClockValue value)
{
    return [key, value](const Pass& pass, const QString& text) {
        if (!text.contains(key))
            return text;
        // Read once, so that hour and minute belong to the same moment; two readings around 09:59
        // could give "09:00".
        const QTime time = pass.now().time();
        const QString shown = value == ClockValue::hourDigits ? twoDigits(time.hour())
                              : value == ClockValue::time
                                  ? twoDigits(time.hour()) + u':' + twoDigits(time.minute())
                                  : pass.engine().SaatiYaziyaCevir(time.hour());
        return QString(text).replace(key, shown);
    };
}

QString saateGoreKelimeGrubuSec(const Pass& pass, const QString& input)
{
    const QString key = QStringLiteral("{{saat, ");
    QString text = input;
    // The number of rounds is fixed before anything is replaced. Each round searches from the
    // start again, because a replacement shifts all later positions.
    const int passes = GetWordCountInString(key, text) + 1;
    for (int round = 0; round < passes; ++round) {
        const qsizetype at = text.indexOf(key);
        if (at < 0)
            break;
        // The first "}}" after the key ends the block, so an option that still holds a placeholder
        // in braces would cut the block short.
        const qsizetype close = text.indexOf(QStringLiteral("}}"), at + key.size());
        // With no "}}" after this key, no later block can be closed either, so the loop can stop.
        if (close < 0)
            break;
        const QStringList options = splitOptions(text.mid(at + key.size(), close - at - key.size()));
        // A block with fewer options than the hour asks for shows nothing.
        const QString chosen = options.value(optionForHour(pass.now().time().hour()));
        text.replace(at, close + 2 - at, chosen);
    }
    return text;
}

QString gecenSimdikiGelecekAy(const Pass& pass, const QString& input)
{
    const int month = pass.now().date().month();
    // Both sums wrap within 1 to 12. For January the previous month is (1 + 10) % 12 + 1 = 12; for
    // December the next is 12 % 12 + 1 = 1.
    const std::pair<const char*, int> keys[] = {
        {"{{simdiki_ay}}", month},
        {"{{simdiki ay}}", month},
        {"{{gecen_ay}}", (month + 10) % 12 + 1},
        {"{{gecen ay}}", (month + 10) % 12 + 1},
        {"{{gelecek_ay}}", month % 12 + 1},
        {"{{gelecek ay}}", month % 12 + 1},
    };
    QString text = input;
    for (const auto& [key, which] : keys) {
        const QString written = QString::fromLatin1(key);
        if (text.contains(written))
            text.replace(written, pass.engine().SayiyiAyaCevir(which));
    }
    return text;
}

StageRun offsetStage(QString key, Offset offset)
{
    return [key, offset](const Pass& pass, const QString& text) {
        if (!text.contains(key))
            return text;
        const QDate today = pass.now().date();
        return replaceWithArgument(text, key, [&](const QString& argument, qsizetype) {
            // The 64-bit type lets the year sum below take a very large argument without
            // overflowing int. A negative argument counts back from today.
            const qint64 n = toInt(argument);
            switch (offset) {
            case Offset::monthName:
                return calendar::monthName(calendar::addMonths(today, n).month(), pass.language());
            case Offset::monthNumber:
                return QString::number(calendar::addMonths(today, n).month());
            case Offset::year:
                if (key.endsWith(u','))
                    qCDebug(lcTemplates) << "year placeholder" << key + argument + "}}";
                return QString::number(today.year() + n);
            case Offset::weekdayName:
                return calendar::weekdayName(calendar::addDays(today, n), pass.language());
            case Offset::dayNumber:
                return QString::number(calendar::addDays(today, n).day());
            }
            // Closes the path for a value outside the listed cases. The lambda's return type is
            // deduced, so each return must be a QString.
            return QString();
        });
    };
}

} // namespace lurova
