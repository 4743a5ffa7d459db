/*
 * Joins two records to decide whether an element may still be used today: the quota list in the
 * preferences and the use counts in the player's data. The quota is found by the element's title,
 * the count by the quota's own mode.
 */
#include "home/menus/DailyQuota.h"

#include "core/economy/EnergyManager.h"

namespace lurova {

int usesToday(const PlayerData& record, const QString& mod)
{
    for (const auto& use : record.bugunGelenMods)
        if (use.mod == mod)
            return use.count;
    return 0;
}

const PreferencesObject::BugunGelenMod* quotaOf(const PreferencesObject& preferences,
                                                const BilgiEkraniSettings::HizliFalOyun::Element& element)
{
    for (const auto& quota : preferences.gunlukModlarNew)
        if (quota.uIInformation.title == element.title)
            return &quota;
    // The pointer leads into the preferences' list, so it is valid only while that list is
    // unchanged.
    return nullptr;
}

bool quotaUsedUp(const PreferencesObject& preferences, const PlayerData& record,
                 const BilgiEkraniSettings::HizliFalOyun::Element& element)
{
    const auto* quota = quotaOf(preferences, element);
    if (!quota)
        return false;
    for (const auto& use : record.bugunGelenMods)
        if (use.mod == quota->mod)
            return use.count >= quota->countPlus;
    return false;
}

void charge(EnergyManager& gold, EnergyManager& diamonds, const BilgiEkraniSettings::HizliFalOyun::Element& e)
{
    // AddEnergy adds, so prices go in negated: a price of 50 gold is passed as -50.
    gold.AddEnergy(static_cast<float>(-e.energy), 0, true);
    diamonds.AddEnergy(0, static_cast<float>(-e.kons), true);
}

} // namespace lurova
