// What the interview needs of the astrology service: the ascendant and the moon sign of a birth, each written
// into its chat variable by the service's client.
#pragma once

#include <QObject>

#include <functional>

namespace lurova {

struct BirthMoment {
    int day = 0;
    int month = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    double latitude = 0;
    double longitude = 0;
};

class BirthLookups {
public:
    using Done = std::function<void(bool ok)>;

    virtual ~BirthLookups() = default;

    // Each writes "yukselen" or "ayburcu" when the reply is usable and calls `done` once, later, unless
    // `owner` is destroyed first.
    virtual void AstrologyApiRequestAscendant(const BirthMoment& birth, QObject* owner, Done done) = 0;
    virtual void AstrologyApiRequestMoonSign(const BirthMoment& birth, QObject* owner, Done done) = 0;
};

// What the interview needs of the device's position: a look-up that writes "gps izin" as "evet" when a
// position arrives.
class LocationStarter {
public:
    virtual ~LocationStarter() = default;
    virtual void startLocating(bool forceReverseGeocoding) = 0;
    // Whether a look-up asked to be tried again at the next page change; asking clears it.
    virtual bool takeCheckAgain() = 0;
};

} // namespace lurova
