// Chooses which of the interview's entries of one label is shown: the entry whose conditions fit the user
// best, with a chance for entries of fewer conditions.
#pragma once

#include "model/TerminalSohbet.h"

#include <functional>
#include <vector>

namespace lurova {

class Random;

class EntryPicker {
public:
    // What the conditions are tested against.
    struct Facts {
        std::function<QString(const QString&)> variable;
        int age = 0;
        int dayGap = 0;
        int hour = 0;
    };

    EntryPicker(const std::vector<TerminalSohbet>& entries, Random& random);

    // The entry to show for the label: the chance pass's pick when it has lines in the language, else the
    // deterministic pick; null when no entry qualifies.
    const TerminalSohbet* FindSohbet(const QString& label, const Facts& facts, Language language) const;
    const TerminalSohbet* FindSohbetBest(const QString& label, const Facts& facts) const;
    const TerminalSohbet* FindSohbetWithChance(const QString& label, const TerminalSohbet* best,
                                               const Facts& facts) const;

private:
    const std::vector<TerminalSohbet>& m_entries;
    Random& m_random;
};

} // namespace lurova
