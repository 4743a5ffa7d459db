/*
 * Turns a civil birth moment into a universal Julian day and, from that, into ecliptic longitudes
 * in degrees, with libnova's theories behind them. A caller runs julianDay first and passes its
 * result to ascendant and planets, which derive dynamical time from it themselves. A planet's
 * equatorial position is rotated to the ecliptic of J2000 and then carried to the equinox of the
 * date; the Moon skips the rotation. The sign and house helpers work on the finished longitudes.
 */
#include "server/astrology/Ephemeris.h"

#include <libnova/dynamical_time.h>
#include <libnova/julian_day.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/neptune.h>
#include <libnova/nutation.h>
#include <libnova/pluto.h>
#include <libnova/saturn.h>
#include <libnova/sidereal_time.h>
#include <libnova/solar.h>
#include <libnova/uranus.h>
#include <libnova/venus.h>

#include <cmath>
#include <numbers>

namespace lurova::server::astrology {

const char* const kSignNames[12] = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

namespace {

constexpr double kRadian = std::numbers::pi / 180;
constexpr double kJ2000 = 2451545.0;

// libnova gives the mean obliquity and the nutation in obliquity separately, both in degrees.
double trueObliquity(double jde)
{
    ln_nutation nutation{};
    ln_get_nutation(jde, &nutation);
    return nutation.ecliptic + nutation.obliquity;
}

// From the ecliptic and mean equinox of J2000, in which the library's theories answer, to the true equinox of
// the date: the general precession in longitude and the nutation.
double ofTheDate(double j2000Longitude, double jde)
{
    // Julian centuries since J2000. The coefficients below are arc seconds, hence the division by
    // 3600: fifty years after J2000 gives 0.5 centuries and about 0.70 degrees.
    const double centuries = (jde - kJ2000) / 36525;
    const double precession = (5028.796195 * centuries + 1.1054348 * centuries * centuries) / 3600;
    ln_nutation nutation{};
    ln_get_nutation(jde, &nutation);
    return normalized(j2000Longitude + precession + nutation.longitude);
}

// The result lies between -180 and 180 degrees; ofTheDate brings it into the circle.
double eclipticLongitude(const ln_equ_posn& equatorial, double obliquityDegrees)
{
    const double obliquity = obliquityDegrees * kRadian;
    const double ra = equatorial.ra * kRadian;
    const double dec = equatorial.dec * kRadian;
    return std::atan2(std::sin(ra) * std::cos(obliquity) + std::tan(dec) * std::sin(obliquity),
                      std::cos(ra)) /
           kRadian;
}

double moonLongitude(double jde)
{
    ln_lnlat_posn position{};
    // Precision 0 leaves no terms of the lunar series out.
    ln_get_lunar_ecl_coords(jde, &position, 0);
    return ofTheDate(position.lng, jde);
}

using EquatorialOf = void (*)(double, ln_equ_posn*);

// A null `equatorial` marks the Moon, which longitudeAt sends to moonLongitude.
struct Body {
    const char* name;
    EquatorialOf equatorial;
};

// The order is that of the result of planets, and drawBody picks its shapes by that position, so a
// new body belongs at the end.
constexpr Body kBodies[] = {
    {"Sun", ln_get_solar_equ_coords},       {"Moon", nullptr},
    {"Mercury", ln_get_mercury_equ_coords}, {"Venus", ln_get_venus_equ_coords},
    {"Mars", ln_get_mars_equ_coords},       {"Jupiter", ln_get_jupiter_equ_coords},
    {"Saturn", ln_get_saturn_equ_coords},   {"Uranus", ln_get_uranus_equ_coords},
    {"Neptune", ln_get_neptune_equ_coords}, {"Pluto", ln_get_pluto_equ_coords},
};

double longitudeAt(const Body& body, double jde)
{
    if (!body.equatorial)
        return moonLongitude(jde);
    // Equatorial coordinates of J2000, turned with that epoch's mean obliquity.
    constexpr double obliquityJ2000 = 23.4392911;
    ln_equ_posn equatorial{};
    body.equatorial(jde, &equatorial);
    return ofTheDate(eclipticLongitude(equatorial, obliquityJ2000), jde);
}

double signedDifference(double to, double from)
{
    // The short way round, from -180 to 180: from 359 to 1 gives 2, not -358.
    return std::remainder(to - from, 360.0);
}

} // namespace

double normalized(double degrees)
{
    // fmod keeps the sign, so -30 stays -30 here and becomes 330 below.
    const double value = std::fmod(degrees, 360.0);
    return value < 0 ? value + 360 : value;
}

int signIndex(double longitude)
{
    // A tiny negative angle plus 360 can round to 360 exactly, which would give index 12; the
    // minimum holds it at 11.
    return std::min(11, static_cast<int>(normalized(longitude) / 30));
}

int houseOf(double longitude, double ascendant)
{
    // With the ascendant at 350, a longitude of 10 is 20 degrees on and falls in house 1.
    return std::min(12, static_cast<int>(normalized(longitude - ascendant) / 30) + 1);
}

double julianDay(const BirthMoment& moment)
{
    ln_date date{.years = moment.year,
                 .months = moment.month,
                 .days = moment.day,
                 .hours = moment.hour,
                 .minutes = moment.minute,
                 .seconds = 0};
    // Noon in a zone of +3 hours is 0.125 days less, 9:00 universal time; a change of date needs
    // no care in a day count.
    return ln_get_julian_day(&date) - moment.zoneHours / 24;
}

double ascendant(double julianDayUt, double latitude, double longitude)
{
    const double jde = ln_get_jde(julianDayUt);
    const double obliquity = trueObliquity(jde) * kRadian;
    // Sidereal time runs on universal time, not on `jde`, and comes in hours, 15 degrees to the
    // hour. The east-positive longitude makes it local.
    const double ramc = normalized(ln_get_apparent_sidereal_time(julianDayUt) * 15 + longitude) * kRadian;
    const double phi = latitude * kRadian;
    // The signs of both arguments choose the rising point over the setting one opposite: at the
    // equator with `ramc` 0 this is atan2(1, 0), 90 degrees.
    const double value = std::atan2(
        std::cos(ramc), -(std::sin(ramc) * std::cos(obliquity) + std::tan(phi) * std::sin(obliquity)));
    return normalized(value / kRadian);
}

std::vector<BodyPosition> planets(double julianDayUt)
{
    const double jde = ln_get_jde(julianDayUt);
    std::vector<BodyPosition> positions;
    for (const Body& body : kBodies) {
        // Half a day to either side makes the difference a speed in degrees a day, centred on the
        // birth.
        const double before = longitudeAt(body, jde - 0.5);
        const double after = longitudeAt(body, jde + 0.5);
        positions.push_back({body.name, longitudeAt(body, jde), signedDifference(after, before)});
    }
    return positions;
}

} // namespace lurova::server::astrology
