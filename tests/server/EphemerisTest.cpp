// The computed chart against a reference ephemeris: figures from swetest (Debian's package of that name), as
// `swetest -bD.M.Y -utH:MM -p01 -houseLON,LAT,P -fPl -head`, for births across 1920 to 2030, in both
// hemispheres and on both sides of Greenwich. Times are universal.
#include "server/astrology/Ephemeris.h"
#include "server/astrology/TimeZones.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lurova::test {
namespace {

using namespace server::astrology;

// One birth and the three longitudes expected for it. The table fills this by position, so a
// change in field order must be made in both places. South and west are negative.
struct Reference {
    int year, month, day, hour, minute;
    double latitude, longitude;
    // Longitudes along the ecliptic in degrees, from 0 up to 360.
    double sun, moon, ascendant;
};

// The same sixteen places come round in the same order, so each is tried in three different years:
// the first in 1920, 1960 and 2000. Latitudes reach from 1.29 to 64.14 north.
constexpr Reference kReferences[] = {
    {1920, 6, 5, 12, 41, 41.01, 28.97, 74.5155, 296.0348, 198.0574},
    {1920, 1, 3, 17, 6, -33.87, 151.21, 282.0458, 71.7080, 257.2632},
    {1925, 6, 19, 1, 58, 40.71, -74.01, 87.2612, 63.0678, 290.3684},
    {1925, 9, 7, 1, 5, -34.60, -58.38, 163.8843, 39.2750, 27.9386},
    {1930, 7, 14, 2, 15, 39.93, 32.86, 110.9154, 326.6922, 106.6309},
    {1930, 2, 18, 13, 3, -23.55, -46.63, 329.1622, 217.8696, 24.5138},
    {1935, 10, 4, 7, 40, 51.51, -0.13, 190.1533, 264.9060, 205.9733},
    {1935, 11, 19, 1, 36, -37.81, 144.96, 235.7912, 157.1463, 324.4535},
    {1940, 10, 13, 1, 14, 37.07, 37.38, 199.5546, 343.9195, 169.6071},
    {1940, 1, 18, 4, 18, 64.14, -21.94, 296.9282, 31.5450, 219.0799},
    {1945, 7, 5, 17, 7, 1.29, 103.85, 103.2781, 52.7203, 15.2719},
    {1945, 10, 10, 17, 52, -26.20, 28.04, 197.0618, 246.2034, 39.9440},
    {1950, 11, 6, 3, 37, 19.43, -99.13, 223.1550, 170.9309, 97.9084},
    {1950, 10, 21, 6, 23, 35.68, 139.69, 207.2900, 335.0815, 351.4293},
    {1955, 2, 18, 22, 4, -41.29, 174.78, 329.4853, 284.5320, 18.8043},
    {1955, 10, 2, 19, 13, 55.75, 37.62, 188.8128, 21.8955, 103.4782},
    {1960, 8, 22, 17, 27, 41.01, 28.97, 149.5933, 153.4734, 345.6558},
    {1960, 6, 15, 18, 59, -33.87, 151.21, 84.6417, 349.7192, 58.2937},
    {1965, 8, 12, 9, 15, 40.71, -74.01, 139.4420, 319.8445, 129.1297},
    {1965, 3, 23, 7, 5, -34.60, -58.38, 2.4392, 253.0128, 325.3735},
    {1970, 10, 10, 16, 31, 39.93, 32.86, 196.9550, 319.6980, 46.5742},
    {1970, 6, 24, 14, 18, -23.55, -46.63, 92.6462, 342.0384, 166.8749},
    {1975, 10, 3, 3, 32, 51.51, -0.13, 189.3089, 160.9274, 161.7577},
    {1975, 7, 6, 10, 9, -37.81, 144.96, 103.7347, 68.3212, 320.3340},
    {1980, 8, 14, 1, 42, 37.07, 37.38, 141.4212, 178.0961, 127.6306},
    {1980, 2, 25, 17, 36, 64.14, -21.94, 336.2770, 99.0163, 149.7023},
    {1985, 6, 11, 22, 22, 1.29, 103.85, 80.9113, 8.4313, 71.6018},
    {1985, 10, 16, 18, 51, -26.20, 28.04, 203.3513, 239.8508, 58.1032},
    {1990, 8, 3, 2, 17, 19.43, -99.13, 130.5130, 270.0715, 330.4049},
    {1990, 8, 23, 21, 4, 35.68, 139.69, 150.4708, 190.9956, 161.4107},
    {1995, 1, 24, 22, 19, -41.29, 174.78, 304.4637, 223.8577, 2.6012},
    {1995, 11, 19, 21, 52, 55.75, 37.62, 237.0890, 200.1410, 162.7645},
    {2000, 8, 10, 22, 24, 41.01, 28.97, 138.5693, 271.8064, 77.2425},
    {2000, 11, 12, 0, 29, -33.87, 151.21, 229.9255, 51.7028, 309.8868},
    {2005, 6, 6, 19, 7, 40.71, -74.01, 76.1603, 74.8283, 194.2952},
    {2005, 8, 2, 6, 49, -34.60, -58.38, 130.0808, 98.9789, 70.2805},
    {2010, 5, 5, 23, 15, 39.93, 32.86, 45.3437, 313.0795, 320.1861},
    {2010, 7, 13, 15, 5, -23.55, -46.63, 111.1228, 136.2498, 207.6942},
    {2015, 3, 15, 12, 35, 51.51, -0.13, 354.6011, 287.1655, 117.6122},
    {2015, 5, 5, 13, 55, -37.81, 144.96, 44.7595, 241.4462, 317.0100},
    {2020, 9, 9, 22, 26, 37.07, 37.38, 167.6825, 72.5341, 109.4896},
    {2020, 6, 22, 12, 14, 64.14, -21.94, 91.5314, 106.4611, 170.0563},
    {2025, 3, 3, 5, 9, 1.29, 103.85, 342.8710, 26.6587, 74.2105},
    {2025, 4, 22, 7, 0, -26.20, 28.04, 32.4021, 317.4103, 64.6657},
    {2030, 8, 27, 18, 11, 19.43, -99.13, 154.5253, 139.7882, 235.0132},
    {2030, 5, 10, 0, 9, 35.68, 139.69, 49.4119, 131.0427, 114.1378},
    {2030, 7, 18, 11, 39, -41.29, 174.78, 115.9140, 340.6209, 12.5108},
    {2030, 10, 11, 4, 44, 55.75, 37.62, 197.9202, 14.9939, 205.5166},
};

// The shorter way round the circle between two angles, 0 to 180 degrees. For 359.98 and 0.03 the
// difference is 359.95, whose remainder is -0.05, so the gap is 0.05; plain subtraction would call
// two neighbours almost a full turn apart.
double gap(double a, double b)
{
    return std::abs(std::remainder(a - b, 360.0));
}

TEST(EphemerisTest, SunMoonAndAscendantAgreeWithTheReferenceWithinATenthOfADegree)
{
    for (const Reference& r : kReferences) {
        SCOPED_TRACE(testing::Message() << r.day << "." << r.month << "." << r.year << " " << r.hour << ":"
                                        << r.minute << " at " << r.latitude << "," << r.longitude);
        // The table starts with the year, but julianDay() takes the day first. The last value, the
        // hours east of Greenwich, is 0 because the table's times are universal.
        const double day = julianDay({r.day, r.month, r.year, r.hour, r.minute, r.latitude, r.longitude, 0});
        const std::vector<BodyPosition> bodies = planets(day);
        // An assertion that stops the test, because the lines below index into the list: 0 is the
        // Sun, 1 the Moon.
        ASSERT_EQ(bodies.size(), 10U);
        // The Sun covers a tenth of a degree in about 2.4 hours, the Moon in about 11 minutes and
        // the ascendant in about 24 seconds on average. An hour's error in the time therefore
        // slips past the Sun but not past the other two.
        EXPECT_LT(gap(bodies[0].longitude, r.sun), 0.1) << bodies[0].longitude;
        EXPECT_LT(gap(bodies[1].longitude, r.moon), 0.1) << bodies[1].longitude;
        EXPECT_LT(gap(ascendant(day, r.latitude, r.longitude), r.ascendant), 0.1);
    }
}

// Both calls name the same place, so nothing but the hour and the offset can make them differ: 15
// - 3 = 12.
TEST(EphemerisTest, LocalTimeIsTakenBackByTheZone)
{
    // 15:00 at three hours east is noon universal.
    EXPECT_DOUBLE_EQ(julianDay({5, 3, 1990, 15, 0, 41, 29, 3}), julianDay({5, 3, 1990, 12, 0, 41, 29, 0}));
}

TEST(EphemerisTest, SpeedsShowTheMoonFastAndRetrogradeMotion)
{
    // Mercury stood still and turned back in early April 2024 (retrograde from the 1st to the 25th).
    const std::vector<BodyPosition> bodies = planets(julianDay({10, 4, 2024, 12, 0, 0, 0, 0}));
    // Speeds are in degrees a day. The Moon's true motion varies between roughly 12 and 15, so the
    // bounds hold on any date, while a speed per hour would fail.
    EXPECT_GT(bodies[1].speed, 11);
    EXPECT_LT(bodies[1].speed, 16);
    EXPECT_NEAR(bodies[0].speed, 0.98, 0.03);
    // Index 2 is Mercury. Backward motion shows in the sign of the speed, so a magnitude alone
    // would not do.
    EXPECT_LT(bodies[2].speed, 0);
}

TEST(EphemerisTest, ZonesFollowTheRulesOfTheBirthYear)
{
    struct Case {
        double latitude, longitude;
        // QDate takes year, month, day, the reverse of the order that julianDay() takes.
        QDate date;
        // Hours ahead of universal time, negative to the west; fractional because some zones are
        // off by half an hour.
        double hours;
    };
    const Case cases[] = {
        {41.01, 28.97, {1990, 3, 5}, 2},    // Istanbul before summer time
        {41.01, 28.97, {1990, 7, 5}, 3},    // and in it
        {41.01, 28.97, {2020, 1, 5}, 3},    // all year since 2016
        {40.71, -74.01, {1975, 1, 5}, -5},  // New York in winter
        {40.71, -74.01, {1974, 1, 15}, -4}, // the winter of year-round summer time
        {-33.87, 151.21, {2000, 1, 5}, 11}, // Sydney's summer
        {-33.87, 151.21, {2000, 7, 5}, 10}, {28.61, 77.21, {2000, 7, 5}, 5.5}, // a half hour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        const std::optional<ZoneOffset> offset = zoneOffsetAt(c.latitude, c.longitude, c.date);
        // The offset is dereferenced next, so a missing one has to end the test here.
        ASSERT_TRUE(offset);
        EXPECT_DOUBLE_EQ(offset->hours, c.hours) << offset->zoneId.toStdString();
    }
    // A null date has no rules to look up, so the answer is empty rather than some default offset.
    EXPECT_FALSE(zoneOffsetAt(41, 29, QDate()));
}

} // namespace
} // namespace lurova::test
