/*
 * Turns the text of the stored chat variables into birth numbers and works out the UTC offset that
 * goes with them. Text that does not parse becomes 0 on the way in, so the offset has to cope with
 * dates that do not exist.
 */
#include "home/welcome/BirthValues.h"

#include "core/CurrentPlayerData.h"

#include <QDateTime>
#include <QRegularExpression>

namespace lurova {

namespace {

int integerOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

double BirthValues::coordinate(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+(\.\d*)?|\.\d+)\s*$)"));
    if (!number.match(text).hasMatch())
        return 0;
    return text.trimmed().toDouble();
}

BirthValues BirthValues::of(const QString& year, const QString& month, const QString& day,
                            const QString& hour, const QString& minute, const QString& latitude,
                            const QString& longitude)
{
    return {.day = integerOf(day),
            .month = integerOf(month),
            .year = integerOf(year),
            .hour = integerOf(hour),
            .minute = integerOf(minute),
            .latitude = coordinate(latitude),
            .longitude = coordinate(longitude)};
}

BirthValues BirthValues::stored(const CurrentPlayerData& player)
{
    return of(player.GetChatVariableValue("dogum yili"), player.GetChatVariableValue("dogum ayi"),
              player.GetChatVariableValue("dogum gunu"), player.GetChatVariableValue("dogum saati"),
              player.GetChatVariableValue("dogum dakikasi"), player.GetChatVariableValue("dogum sehri enlem"),
              player.GetChatVariableValue("dogum sehri boylam"));
}

double BirthValues::localOffsetHours() const
{
    const QDate date(year, month, day);
    // A date that does not exist, such as day 0 of month 0, falls back to 1 January 2000, and an
    // hour of 24 wraps to 0.
    const QDateTime moment(date.isValid() ? date : QDate(2000, 1, 1), QTime(hour % 24, minute % 60));
    // Qt gives the offset in seconds: 10800 becomes 3.
    return moment.offsetFromUtc() / 3600.0;
}

} // namespace lurova
