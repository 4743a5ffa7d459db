/*
 * Finds the civil time offset of a point on the earth by taking the zone of the closest listed
 * city. The city table is read on the first lookup and kept in memory for the rest of the process.
 * zoneOffsetAt then scans it from end to end and asks Qt's zone rules for the offset on the date.
 */
#include "server/astrology/TimeZones.h"

#include <QFile>
#include <QTimeZone>

#include <cmath>
#include <numbers>
#include <vector>

namespace lurova::server::astrology {
namespace {

// The cities of more than 15,000 people, tab separated: latitude, longitude and zone in columns 5, 6 and 18.
constexpr const char* kCityTable = "/usr/share/libtimezonemap/ui/cities15000.txt";

struct Place {
    double latitude;
    double longitude;
    QByteArray zoneId;
};

// An unreadable file gives an empty list, and zoneOffsetAt then answers with nothing.
std::vector<Place> readPlaces()
{
    std::vector<Place> places;
    QFile file(kCityTable);
    if (!file.open(QIODevice::ReadOnly))
        return places;
    while (!file.atEnd()) {
        const QList<QByteArray> columns = file.readLine().split('\t');
        if (columns.size() < 18)
            continue;
        bool latitudeRead = false;
        bool longitudeRead = false;
        const double latitude = columns[4].toDouble(&latitudeRead);
        const double longitude = columns[5].toDouble(&longitudeRead);
        // The trim drops the line break that readLine keeps, which would spoil a zone id at the
        // end of a row.
        if (latitudeRead && longitudeRead && !columns[17].isEmpty())
            places.push_back({latitude, longitude, columns[17].trimmed()});
    }
    return places;
}

const std::vector<Place>& places()
{
    // Initialised once, even with several threads calling; an empty result is kept too.
    static const std::vector<Place> table = readPlaces();
    return table;
}

// The central angle between two points, in radians.
double separation(double latitudeA, double longitudeA, double latitudeB, double longitudeB)
{
    constexpr double radian = std::numbers::pi / 180;
    const double dLatitude = (latitudeB - latitudeA) * radian;
    const double dLongitude = (longitudeB - longitudeA) * radian;
    const double a = std::pow(std::sin(dLatitude / 2), 2) + std::cos(latitudeA * radian) *
                                                                std::cos(latitudeB * radian) *
                                                                std::pow(std::sin(dLongitude / 2), 2);
    // Rounding can lift `a` just above 1 for opposite points, where asin would give NaN.
    return 2 * std::asin(std::sqrt(std::min(1.0, a)));
}

} // namespace

std::optional<ZoneOffset> zoneOffsetAt(double latitude, double longitude, QDate date)
{
    const Place* nearest = nullptr;
    // More than the largest possible angle, pi, so the first city is always taken.
    double best = 10;
    for (const Place& place : places()) {
        const double distance = separation(latitude, longitude, place.latitude, place.longitude);
        if (distance < best) {
            best = distance;
            nearest = &place;
        }
    }
    if (!nearest || !date.isValid())
        return std::nullopt;
    const QTimeZone zone(nearest->zoneId);
    if (!zone.isValid())
        return std::nullopt;
    // Clocks usually change at night, so noon has the offset of most of that day. An offset of
    // 19800 seconds becomes 5.5 hours.
    const QDateTime noon(date, QTime(12, 0), zone);
    return ZoneOffset{zone.offsetFromUtc(noon) / 3600.0, QString::fromLatin1(nearest->zoneId)};
}

} // namespace lurova::server::astrology
