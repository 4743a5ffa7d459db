// Where the Sun, the Moon, the planets and the rising point of the ecliptic stand at a birth: tropical
// longitudes of the date, geocentric and apparent, in degrees.
#pragma once

#include <QString>

#include <vector>

namespace lurova::server::astrology {

struct BirthMoment {
    int day = 1;
    int month = 1;
    int year = 2000;
    int hour = 0;
    int minute = 0;
    double latitude = 0;
    // East positive.
    double longitude = 0;
    // Hours east of universal time at the birth place on that date.
    double zoneHours = 0;
};

struct BodyPosition {
    QString name;
    double longitude = 0;
    // Degrees a day; negative while retrograde.
    double speed = 0;
};

// The twelve signs in zodiac order, from Aries.
extern const char* const kSignNames[12];

// The universal Julian day of the local moment.
double julianDay(const BirthMoment& moment);
// Degrees of the ecliptic rising in the east.
double ascendant(double julianDayUt, double latitude, double longitude);
// Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune and Pluto, in that order.
std::vector<BodyPosition> planets(double julianDayUt);

int signIndex(double longitude);
double normalized(double degrees);
// Equal houses counted from the ascendant: 1 to 12.
int houseOf(double longitude, double ascendant);

} // namespace lurova::server::astrology
