// Today's uses of the quick-menu elements against their daily quotas, and the price of opening one.
#pragma once

#include "model/BilgiEkraniSettings.h"
#include "model/PlayerData.h"
#include "model/PreferencesObject.h"

namespace lurova {

class EnergyManager;

// Uses of the mode today; 0 without an entry.
int usesToday(const PlayerData& record, const QString& mod);
// The first quota record whose title is the element's; null when none is.
const PreferencesObject::BugunGelenMod* quotaOf(const PreferencesObject& preferences,
                                                const BilgiEkraniSettings::HizliFalOyun::Element& element);
// The element's quota exists and today's uses have reached it.
bool quotaUsedUp(const PreferencesObject& preferences, const PlayerData& record,
                 const BilgiEkraniSettings::HizliFalOyun::Element& element);
// Gold first, then diamonds, each through its bar with the inbox check on.
void charge(EnergyManager& gold, EnergyManager& diamonds,
            const BilgiEkraniSettings::HizliFalOyun::Element& e);

} // namespace lurova
