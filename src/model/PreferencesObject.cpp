/*
 * Finds a counter mode by its exact name and returns one field of one of its counters; both
 * getters share a single lookup.
 */
#include "model/PreferencesObject.h"

#include <algorithm>

namespace lurova {

const PreferencesObject::CounterMod* PreferencesObject::counterMode(const QString& mod) const
{
    const auto found = std::ranges::find(counterMods, mod, &CounterMod::mod);
    // A mode without counters counts as missing, so the clamps below never get -1 as their upper
    // bound.
    return found == counterMods.end() || found->counters.empty() ? nullptr : &*found;
}

int PreferencesObject::GetModCounter(const QString& mod, int repetition) const
{
    const auto* mode = counterMode(mod);
    if (!mode) {
        return -1;
    }
    const int last = static_cast<int>(mode->counters.size()) - 1;
    // With three counters, repetition 7 reads index 2 and repetition -4 reads index 0.
    return mode->counters[std::clamp(repetition, 0, last)].value;
}

QString PreferencesObject::GetModCounterMod(const QString& mod, int repetition) const
{
    const auto* mode = counterMode(mod);
    if (!mode) {
        return {};
    }
    const int last = static_cast<int>(mode->counters.size()) - 1;
    return mode->counters[std::clamp(repetition, 0, last)].basariModu;
}

} // namespace lurova
