/*
 * Splits a moment into the record's six numbers and ties the cached calendar texts to one month.
 */
#include "model/PlayerData.h"

namespace lurova {

// An invalid `moment` gives 0 for the date parts but -1 for the time parts.
PlayerData::Date::Date(const QDateTime& moment)
    : day(moment.date().day()), month(moment.date().month()), year(moment.date().year()),
      hour(moment.time().hour()), minute(moment.time().minute()), second(moment.time().second())
{}

void PlayerData::FortuneClenderSave::ResetData()
{
    for (auto* days : {&transitData, &ayData, &guzellikData, &saglikData, &aktiviteData}) {
        *days = Array<QString>(kDays, QStringLiteral(" "));
    }
}

void PlayerData::FortuneClenderSave::CheckMonth(int month)
{
    // One array of 30 slots is enough to reset all five, even within the same month.
    const bool whole =
        std::ranges::all_of(std::array{&transitData, &ayData, &guzellikData, &saglikData, &aktiviteData},
                            [](const Array<QString>* days) { return days->size() >= kDays; });
    if (month == lastMonth && whole) {
        return;
    }
    lastMonth = month;
    ResetData();
}

} // namespace lurova
