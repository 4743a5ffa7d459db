// Dates for the clock and birth placeholders, kept inside the calendar whatever the offset or stored value.
#pragma once

#include "platform/Text.h"

#include <QDate>
#include <QString>

namespace lurova::calendar {

// The nearest real date: the year within 1 to 9999, the month within 1 to 12, the day within its month.
QDate clamped(qint64 year, qint64 month, qint64 day);
// Calendar months later (or earlier), the day cut to the length of the month reached.
QDate addMonths(QDate date, qint64 months);
QDate addDays(QDate date, qint64 days);

// The full names of the calendar, in the interface language.
QString monthName(int month, Language language);
QString weekdayName(QDate date, Language language);
// "ocak" to "aralık".
QString turkishMonth(int month);

} // namespace lurova::calendar
