// The conversions between the saved six-field dates, local date-times and Unix times, and the server's clock.
#pragma once

#include "model/PlayerData.h"

#include <QDateTime>
#include <QString>

namespace lurova {

class Clock;

class DateTimeOperations {
public:
    explicit DateTimeOperations(const Clock& clock);

    // A saved date; the local now, with a warning, when its fields name no moment.
    QDateTime ToDateTime(const PlayerData::Date& value) const;
    // A month-first text on the twelve-hour clock, such as "3/4/2024 1:05:09 PM" or "3.4.2024 1:05"; the
    // local now when none fits.
    QDateTime ToDateTime(const QString& value) const;

    // Milliseconds since the epoch, in whole seconds, as local time.
    static QDateTime UnixTimeStampToDateTime(qint64 miliseconds);
    // Whole seconds since the epoch, rounded down. Seconds, not milliseconds.
    static qint64 DateTimeToUnixTimeStamp(const QDateTime& date);

    // The server's clock as last read; the local time of creation and 0 until then.
    const QDateTime& serverDate() const { return m_serverDate; }
    qint64 serverUnixTimeStamp() const { return m_serverUnixTimeStamp; }
    void setServerTime(qint64 miliseconds);

private:
    const Clock& m_clock;
    QDateTime m_serverDate;
    qint64 m_serverUnixTimeStamp = 0;
};

} // namespace lurova
