// The user's birth as the astrology requests take it, read from the stored chat variables.
#pragma once

#include <QString>

namespace lurova {

class CurrentPlayerData;

struct BirthValues {
    // Numbers that do not parse count as 0; coordinates keep their sign, so western and southern births
    // are placed where they are.
    static BirthValues stored(const CurrentPlayerData& player);
    static BirthValues of(const QString& year, const QString& month, const QString& day, const QString& hour,
                          const QString& minute, const QString& latitude, const QString& longitude);
    // A decimal number with "." as its only mark and an optional sign; 0 when it does not parse.
    static double coordinate(const QString& text);

    // The offset from UTC, in hours, that this device's zone had at the moment of birth.
    double localOffsetHours() const;

    int day = 0;
    int month = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    double latitude = 0;
    double longitude = 0;
};

} // namespace lurova
