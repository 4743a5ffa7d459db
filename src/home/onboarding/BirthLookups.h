// What the interview needs of the astrology service: the ascendant and the moon sign of a birth, each written
// into its chat variable by the service's client.
#pragma once

#include "home/welcome/BirthValues.h"

#include <QObject>

#include <functional>

namespace lurova {

class BirthLookups {
public:
    using Done = std::function<void(bool ok)>;

    virtual ~BirthLookups() = default;

    // Each writes "yukselen" or "ayburcu" when the reply is usable and calls `done` once, later, unless
    // `owner` is destroyed first.
    virtual void AstrologyApiRequestAscendant(const BirthValues& birth, QObject* owner, Done done) = 0;
    virtual void AstrologyApiRequestMoonSign(const BirthValues& birth, QObject* owner, Done done) = 0;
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
