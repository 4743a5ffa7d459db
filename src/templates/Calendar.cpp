#include "templates/Calendar.h"

#include <algorithm>
#include <array>

namespace lurova::calendar {
namespace {

constexpr qint64 kFirstYear = 1;
constexpr qint64 kLastYear = 9999;
constexpr int kMonths = 12;

constexpr std::array<const char16_t*, kMonths> kTurkishMonths{u"Ocak",  u"Şubat",   u"Mart",   u"Nisan",
                                                              u"Mayıs", u"Haziran", u"Temmuz", u"Ağustos",
                                                              u"Eylül", u"Ekim",    u"Kasım",  u"Aralık"};
constexpr std::array<const char16_t*, kMonths> kEnglishMonths{
    u"January", u"February", u"March",     u"April",   u"May",      u"June",
    u"July",    u"August",   u"September", u"October", u"November", u"December"};
// Monday first, as QDate counts them.
constexpr std::array<const char16_t*, 7> kTurkishDays{u"Pazartesi", u"Salı",      u"Çarşamba", u"Perşembe",
                                                      u"Cuma",      u"Cumartesi", u"Pazar"};
constexpr std::array<const char16_t*, 7> kEnglishDays{u"Monday", u"Tuesday",  u"Wednesday", u"Thursday",
                                                      u"Friday", u"Saturday", u"Sunday"};

} // namespace

QDate clamped(qint64 year, qint64 month, qint64 day)
{
    const int y = static_cast<int>(std::clamp(year, kFirstYear, kLastYear));
    const int m = static_cast<int>(std::clamp<qint64>(month, 1, kMonths));
    const int length = QDate(y, m, 1).daysInMonth();
    return {y, m, static_cast<int>(std::clamp<qint64>(day, 1, length))};
}

QDate addMonths(QDate date, qint64 months)
{
    constexpr qint64 kFirst = kFirstYear * kMonths;
    constexpr qint64 kLast = kLastYear * kMonths + kMonths - 1;
    // Beyond a few thousand years the sum below could not overflow, but the calendar would end.
    const qint64 bounded = std::clamp<qint64>(months, -kLast, kLast);
    const qint64 index =
        std::clamp<qint64>(date.year() * qint64(kMonths) + date.month() - 1 + bounded, kFirst, kLast);
    return clamped(index / kMonths, index % kMonths + 1, date.day());
}

QDate addDays(QDate date, qint64 days)
{
    const qint64 first = QDate(kFirstYear, 1, 1).toJulianDay();
    const qint64 last = QDate(kLastYear, 12, 31).toJulianDay();
    const qint64 bounded = std::clamp(days, first - last, last - first);
    return QDate::fromJulianDay(std::clamp(date.toJulianDay() + bounded, first, last));
}

QString monthName(int month, Language language)
{
    if (month < 1 || month > kMonths)
        return {};
    return QString::fromUtf16((language == Language::Turkish ? kTurkishMonths : kEnglishMonths)[month - 1]);
}

QString weekdayName(QDate date, Language language)
{
    if (!date.isValid())
        return {};
    return QString::fromUtf16(
        (language == Language::Turkish ? kTurkishDays : kEnglishDays)[date.dayOfWeek() - 1]);
}

QString turkishMonth(int month)
{
    return toLower(monthName(month, Language::Turkish), Language::Turkish);
}

} // namespace lurova::calendar
