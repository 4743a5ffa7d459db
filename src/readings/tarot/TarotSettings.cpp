/*
 * Builds the default tarot modes by crossing one table of lists with the deck, and answers whether
 * a mode belongs to the picker. defaultModes turns 6 lists and 22 cards into 132 card modes.
 * IsTarotCardPickerMod walks the same table, but over the Modes it is handed, which need not be
 * the defaults. The table ties the two together: a list without a row in it would be neither
 * filled nor recognised.
 */
#include "readings/tarot/TarotSettings.h"

namespace lurova {
namespace {

// The leading space is part of the suffix, so cutting the suffix off leaves the exact card mode
// with no blank behind it.
const QString kReaction = QStringLiteral(" tepki");

// The word of each card list in its modes, and the list it fills.
struct ListWord {
    const char* word;
    std::vector<SpecialFunctions::TarotCardMod> SpecialFunctions::TarotModes::*list;
};
using M = SpecialFunctions::TarotModes;
// The words are UTF-8 bytes, hence the fromUtf8 where they are used. The member pointers let one
// loop reach six separate vectors.
const ListWord kLists[] = {
    {"geçmiş", &M::tarotGecmisModlari},          {"şimdi", &M::tarotSimdiModlari},
    {"gelecek", &M::tarotGelecekModlari},        {"aşk kartı", &M::tarotAskKartiModlari},
    {"günün kartı", &M::tarotGununKartiModlari}, {"dilek kartı", &M::tarotDilekKartiModlari},
};

} // namespace

// The deck is built on the first call and lives until the program ends, so a caller may keep the
// reference.
const std::vector<TarotArcanum>& TarotSettings::majorArcana()
{
    static const std::vector<TarotArcanum> deck{
        {"deli", "0", "Deli", "The Fool"},
        {"buyucu", "I", "Büyücü", "The Magician"},
        {"azize", "II", "Azize", "The High Priestess"},
        {"imparatorice", "III", "İmparatoriçe", "The Empress"},
        {"imparator", "IV", "İmparator", "The Emperor"},
        {"aziz", "V", "Aziz", "The Hierophant"},
        {"asiklar", "VI", "Âşıklar", "The Lovers"},
        {"savas-arabasi", "VII", "Savaş Arabası", "The Chariot"},
        {"guc", "VIII", "Güç", "Strength"},
        {"ermis", "IX", "Ermiş", "The Hermit"},
        {"kader-carki", "X", "Kader Çarkı", "Wheel of Fortune"},
        {"adalet", "XI", "Adalet", "Justice"},
        {"asilan-adam", "XII", "Asılan Adam", "The Hanged Man"},
        {"olum", "XIII", "Ölüm", "Death"},
        {"denge", "XIV", "Denge", "Temperance"},
        {"seytan", "XV", "Şeytan", "The Devil"},
        {"kule", "XVI", "Kule", "The Tower"},
        {"yildiz", "XVII", "Yıldız", "The Star"},
        {"ay", "XVIII", "Ay", "The Moon"},
        {"gunes", "XIX", "Güneş", "The Sun"},
        {"mahkeme", "XX", "Mahkeme", "Judgement"},
        {"dunya", "XXI", "Dünya", "The World"},
    };
    return deck;
}

TarotSettings::Modes TarotSettings::defaultModes()
{
    Modes modes;
    modes.tarotGecmisKartiSecModu = "tarot geçmiş kartı seç";
    modes.tarotSimdiKartiSecModu = "tarot şimdi kartı seç";
    modes.tarotGelecekKartiSecModu = "tarot gelecek kartı seç";
    modes.tarotGununKartiSecModu = "tarot günün kartı seç";
    modes.tarotAskKartiSecModu = "tarot aşk kartı seç";
    modes.tarotDilekKartiSecModu = "tarot dilek kartı seç";
    modes.tarotTumuKartSecModu = "tarot tüm kartları seç";
    const auto cardMode = [](const char* word, const QString& key) {
        return QStringLiteral("tarot %1 %2").arg(QString::fromUtf8(word), key);
    };
    for (const ListWord& list : kLists) {
        for (const TarotArcanum& card : majorArcana()) {
            SpecialFunctions::TarotCardMod mode;
            // The card "deli" in the list "gelecek" becomes "tarot gelecek deli", and excludes
            // "tarot geçmiş deli" and "tarot şimdi deli".
            mode.mod = cardMode(list.word, card.key);
            // A card may not follow itself: the same card in the past or the present is excluded.
            mode.excludedMods = {cardMode("geçmiş", card.key), cardMode("şimdi", card.key)};
            (modes.*list.list).push_back(mode);
        }
    }
    return modes;
}

bool TarotSettings::IsTarotCardPickerMod(const Modes& modes, const QString& mod)
{
    // An empty pick mode counts as not set; without that check an empty mod would match it.
    for (const QString* pick :
         {&modes.tarotGecmisKartiSecModu, &modes.tarotSimdiKartiSecModu, &modes.tarotGelecekKartiSecModu,
          &modes.tarotGununKartiSecModu, &modes.tarotAskKartiSecModu, &modes.tarotDilekKartiSecModu,
          &modes.tarotTumuKartSecModu})
        if (!pick->isEmpty() && *pick == mod)
            return true;
    // A card mode without the suffix falls out here, so the bare card mode does not count as a
    // picker mode.
    if (!mod.endsWith(kReaction))
        return false;
    // "tarot şimdi ay tepki" is cut to "tarot şimdi ay", which must then equal a list entry
    // exactly.
    const QString card = mod.chopped(kReaction.size());
    for (const ListWord& list : kLists)
        for (const SpecialFunctions::TarotCardMod& entry : modes.*list.list)
            if (entry.mod == card)
                return true;
    return false;
}

} // namespace lurova
