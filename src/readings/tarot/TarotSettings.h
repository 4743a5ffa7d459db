// The tarot reading's modes: which modes keep the card picker open, and the deck of the 22 major arcana that
// the card lists are made of. Every card has one mode in each list, and a card never follows itself.
#pragma once

#include "chat/SpecialFunctions.h"

#include <QString>

#include <vector>

namespace lurova {

struct TarotArcanum {
    QString key;     // the card's own word in its modes and its art name
    QString numeral; // "0" for the Fool, then I to XXI
    QString turkish;
    QString english;
};

class TarotSettings {
public:
    using Modes = SpecialFunctions::TarotModes;

    static const std::vector<TarotArcanum>& majorArcana();
    // The seven card-pick modes and the six card lists, built from the deck.
    static Modes defaultModes();

    // True for the seven card-pick modes and for every card mode followed by " tepki".
    static bool IsTarotCardPickerMod(const Modes& modes, const QString& mod);
    static bool IsTarotGecmisMod(const QString&) { return true; }
};

} // namespace lurova
