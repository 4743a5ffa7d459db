// The user's birth month, weekday and year with offsets, the days alive, the season and the age.
#include "templates/Calendar.h"
#include "templates/Stages.h"
#include "templates/TemplateText.h"

namespace lurova {
namespace {

// The birth date of the stored parts; a user without them was born on 1 January 1950.
QDate birthDate(const Pass& pass)
{
    constexpr int kDefaultYear = 1950;
    const int day = pass.number("dogum gunu");
    const int month = pass.number("dogum ayi");
    const int year = pass.number("dogum yili");
    return calendar::clamped(year > 0 ? year : kDefaultYear, month > 0 ? month : 1, day > 0 ? day : 1);
}

QString seasonOf(const QString& month, bool turkish)
{
    static const std::pair<const char16_t*, std::pair<const char16_t*, const char16_t*>> kSeasons[] = {
        {u"aralık ocak şubat", {u"kış", u"winter"}},
        {u"mart nisan mayıs", {u"ilkbahar", u"spring"}},
        {u"haziran temmuz ağustos", {u"yaz", u"summer"}},
        {u"eylül ekim kasım", {u"sonbahar", u"autumn"}},
    };
    for (const auto& [months, names] : kSeasons) {
        if (QString::fromUtf16(months).split(u' ').contains(month))
            return QString::fromUtf16(turkish ? names.first : names.second);
    }
    return QStringLiteral(" ");
}

} // namespace

QString ChatVariables::AyiMevsimeCevir(const QString& ay, const QString& mod) const
{
    const Language language = m_state.language();
    // Only Turkish month names are known, so they are lowered by Turkish rules.
    const QString season = seasonOf(toLower(ay, Language::Turkish), language == Language::Turkish);
    if (mod == u"lower")
        return season;
    if (mod == u"upper")
        return toUpper(season, language);
    return upperFirst(season, language);
}

QString xGundurHayatta(const Pass& pass, const QString& input)
{
    QString text = input;
    for (const char* key : {"{{xgundur}}", "{{x gundur}}"}) {
        const QString written = QString::fromLatin1(key);
        if (!text.contains(written))
            continue;
        const QDate birth = birthDate(pass);
        if (written == u"{{xgundur}}") {
            qCDebug(lcTemplates) << "birth year" << pass.value("dogum yili");
            qCDebug(lcTemplates) << "birth month" << pass.value("dogum ayi");
            qCDebug(lcTemplates) << "birth day" << pass.value("dogum gunu");
        }
        text.replace(written, QString::number(std::max<qint64>(0, birth.daysTo(pass.now().date()))));
    }
    return text;
}

StageRun birthStage(QString key, BirthOffset offset)
{
    return [key, offset](const Pass& pass, const QString& text) {
        if (!text.contains(key))
            return text;
        return replaceWithArgument(text, key, [&](const QString& argument, qsizetype) {
            const qint64 n = toInt(argument);
            const QDate birth = birthDate(pass);
            switch (offset) {
            case BirthOffset::month:
                return QString::number(calendar::addMonths(birth, n).month());
            case BirthOffset::monthWords:
                return pass.engine().SayiyiAyaCevir(calendar::addMonths(birth, n).month());
            case BirthOffset::weekday:
                return QString::number(calendar::addDays(birth, n).dayOfWeek());
            case BirthOffset::weekdayName:
                return calendar::weekdayName(calendar::addDays(birth, n), pass.language());
            case BirthOffset::year: {
                const int stored = pass.number("dogum yili");
                return QString::number((stored > 0 ? stored : 1950) + n);
            }
            }
            return QString();
        });
    };
}

StageRun seasonStage(QString key)
{
    return [key](const Pass& pass, const QString& text) {
        if (!text.contains(key))
            return text;
        constexpr int kMonthsPerSeason = 3;
        return replaceWithArgument(
            text, key,
            [&](const QString& argument, qsizetype at) {
                const QDate then =
                    calendar::addMonths(pass.now().date(), kMonthsPerSeason * qint64(toInt(argument)));
                // A season that opens the text starts its sentence.
                return pass.engine().AyiMevsimeCevir(calendar::turkishMonth(then.month()),
                                                     at == 0 ? QStringLiteral("firstLetter")
                                                             : QStringLiteral("lower"));
            },
            true);
    };
}

StageRun ageStage(QString key)
{
    return [key](const Pass& pass, const QString& text) {
        if (!text.contains(key))
            return text;
        return replaceWithArgument(text, key, [&](const QString& argument, qsizetype) {
            return QString::number(qint64(pass.number("yas")) + toInt(argument));
        });
    };
}

} // namespace lurova
