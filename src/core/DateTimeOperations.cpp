#include "core/DateTimeOperations.h"

#include "platform/Clock.h"

#include <QDebug>

#include <array>
#include <optional>

namespace lurova {
namespace {

// Tried in this order; the first that matches the whole text wins.
constexpr std::array kTextFormats{
    u"M/d/yyyy h:mm:ss tt", u"M/d/yyyy h:mm tt",    u"MM/dd/yyyy hh:mm:ss", u"M/d/yyyy h:mm:ss",
    u"M/d/yyyy hh:mm tt",   u"M/d/yyyy hh tt",      u"M/d/yyyy h:mm",       u"MM/dd/yyyy hh:mm",
    u"M/dd/yyyy hh:mm",     u"M.d.yyyy h:mm:ss tt", u"M.d.yyyy h:mm tt",    u"MM.dd.yyyy hh:mm:ss",
    u"M.d.yyyy h:mm:ss",    u"M.d.yyyy hh:mm tt",   u"M.d.yyyy hh tt",      u"M.d.yyyy h:mm",
    u"MM.dd.yyyy hh:mm",    u"M.dd.yyyy hh:mm",
};

// The dates of the .NET-style range that the saved records come from.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
constexpr int kNoon = 12;

bool validMoment(int year, int month, int day, int hour, int minute, int second)
{
    return year >= kFirstYear && year <= kLastYear && QDate::isValid(year, month, day) &&
           QTime::isValid(hour, minute, second);
}

// Reads one numeric field: a single letter takes one or two digits, a doubled one exactly its length.
std::optional<int> takeNumber(QStringView& text, qsizetype letters)
{
    const qsizetype least = letters == 1 ? 1 : letters;
    const qsizetype most = letters == 1 ? 2 : letters;
    qsizetype length = 0;
    while (length < most && length < text.size() && text[length].isDigit() && text[length].unicode() < 128)
        ++length;
    if (length < least)
        return std::nullopt;
    const int value = text.left(length).toInt();
    text = text.mid(length);
    return value;
}

// Parses `text` exactly against one month-first pattern, in the invariant culture.
std::optional<QDateTime> parseExactly(QStringView text, QStringView format)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::optional<bool> afternoon;
    while (!format.isEmpty()) {
        const QChar letter = format.front();
        qsizetype letters = 1;
        while (letters < format.size() && format[letters] == letter)
            ++letters;
        format = format.mid(letters);

        if (letter == u't') {
            const QStringView designator = text.left(2);
            if (designator.compare(u"AM", Qt::CaseInsensitive) == 0)
                afternoon = false;
            else if (designator.compare(u"PM", Qt::CaseInsensitive) == 0)
                afternoon = true;
            else
                return std::nullopt;
            text = text.mid(2);
            continue;
        }
        int* target = letter == u'y'   ? &year
                      : letter == u'M' ? &month
                      : letter == u'd' ? &day
                      : letter == u'h' ? &hour
                      : letter == u'm' ? &minute
                      : letter == u's' ? &second
                                       : nullptr;
        if (!target) {
            // A separator or a space stands for itself, once per letter.
            for (qsizetype i = 0; i < letters; ++i) {
                if (text.isEmpty() || text.front() != letter)
                    return std::nullopt;
                text = text.mid(1);
            }
            continue;
        }
        const auto value = takeNumber(text, letters);
        if (!value)
            return std::nullopt;
        *target = *value;
    }
    if (!text.isEmpty())
        return std::nullopt;
    // Every pattern reads the hour on the twelve-hour clock, before noon when no designator says otherwise.
    if (hour > kNoon)
        return std::nullopt;
    hour = hour % kNoon + (afternoon.value_or(false) ? kNoon : 0);
    if (!validMoment(year, month, day, hour, minute, second))
        return std::nullopt;
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

} // namespace

DateTimeOperations::DateTimeOperations(const Clock& clock) : m_clock(clock), m_serverDate(clock.now()) {}

QDateTime DateTimeOperations::ToDateTime(const PlayerData::Date& value) const
{
    const auto [day, month, year, hour, minute, second] = value;
    // A date never set, as a new user's are, counts from now too, but nothing failed.
    if (value == PlayerData::Date())
        return m_clock.now();
    if (!validMoment(year, month, day, hour, minute, second)) {
        qWarning().noquote() << "Verilen değer 'PlayerData.Date' türünden 'System.DateTime' türüne "
                                "çevrilemedi. Bu nedenle Datetime.Now değerine göre hesap yapılacak!";
        return m_clock.now();
    }
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

QDateTime DateTimeOperations::ToDateTime(const QString& value) const
{
    if (value.isEmpty()) {
        qWarning().noquote() << "'string' türünden 'System.DateTime' türüne çevrilebilecek bir değer "
                                "verilemdi. HATA: NULL VEYA BOŞ DEĞER";
        return m_clock.now();
    }
    for (const QStringView format : kTextFormats) {
        if (const auto parsed = parseExactly(value, format)) {
            qInfo().noquote() << "'string' türünden 'System.DateTime' türüne çevirme işlemi başarılı.";
            return *parsed;
        }
    }
    qWarning().noquote() << "Verilen değer 'string' türünden 'System.DateTime' türüne çevrilemedi";
    return m_clock.now();
}

QDateTime DateTimeOperations::UnixTimeStampToDateTime(qint64 miliseconds)
{
    // Whole seconds, the division truncating toward zero.
    return QDateTime::fromSecsSinceEpoch(miliseconds / 1000).toLocalTime();
}

qint64 DateTimeOperations::DateTimeToUnixTimeStamp(const QDateTime& date)
{
    const qint64 milliseconds = date.toMSecsSinceEpoch();
    return milliseconds / 1000 - (milliseconds % 1000 < 0 ? 1 : 0);
}

void DateTimeOperations::setServerTime(qint64 miliseconds)
{
    m_serverUnixTimeStamp = miliseconds;
    m_serverDate = UnixTimeStampToDateTime(miliseconds);
}

} // namespace lurova
