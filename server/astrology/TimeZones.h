// The civil time of a birth place on a date, as the zone rules of that year had it: the place's zone is that
// of the nearest city in the system's world city table.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace lurova::server::astrology {

struct ZoneOffset {
    // Hours east of universal time, daylight saving included.
    double hours = 0;
    QString zoneId;
};

// At noon on `date`; none when the city table or the zone is missing.
std::optional<ZoneOffset> zoneOffsetAt(double latitude, double longitude, QDate date);

} // namespace lurova::server::astrology
