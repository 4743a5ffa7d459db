// The look-ups of the rising and moon signs that the interview, the profile edit and the home screen's start
// share, answered by the astrology service's client.
#pragma once

#include "home/astrology/AstrologyLookups.h"
#include "home/onboarding/BirthLookups.h"

namespace lurova {

class BirthSignLookups final : public BirthLookups {
public:
    explicit BirthSignLookups(AstrologyLookups& lookups) : m_lookups(lookups) {}

    void AstrologyApiRequestAscendant(const BirthValues& birth, QObject* owner, Done done) override
    {
        m_lookups.AstrologyApiRequestAscendant(birth.day, birth.month, birth.year, birth.hour, birth.minute,
                                               static_cast<float>(birth.latitude),
                                               static_cast<float>(birth.longitude), owner,
                                               [done](std::optional<QString> failure) { done(!failure); });
    }
    void AstrologyApiRequestMoonSign(const BirthValues& birth, QObject* owner, Done done) override
    {
        m_lookups.AstrologyApiRequestMoonSign(birth.day, birth.month, birth.year, birth.hour, birth.minute,
                                              static_cast<float>(birth.latitude),
                                              static_cast<float>(birth.longitude), owner,
                                              [done](std::optional<QString> failure) { done(!failure); });
    }

private:
    AstrologyLookups& m_lookups;
};

} // namespace lurova
