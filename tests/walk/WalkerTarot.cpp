// The walker at the tarot menu: which spread she asks for, so that a month of readings turns every card of
// every spread.
#include "walk/Walker.h"

#include "app/ChatWiring.h"
#include "chat/ChatManager.h"
#include "chat/SpecialFunctions.h"

#include <algorithm>

namespace lurova::test {
namespace {

const QString kMod = QStringLiteral("mod");
const QString kTarotMode = QStringLiteral("tarot modu");
const QString kThreeCards = QStringLiteral("tümü");

// The share of a deck's card modes not reached yet.
double unreachedShare(const std::vector<SpecialFunctions::TarotCardMod>& cards, const QSet<QString>& reached)
{
    if (cards.empty())
        return 0;
    const auto unreached = std::count_if(
        cards.begin(), cards.end(), [&reached](const auto& card) { return !reached.contains(card.mod); });
    return static_cast<double>(unreached) / static_cast<double>(cards.size());
}

} // namespace

std::vector<QObject*>
Walker::bestTarotSpreads(const std::vector<std::pair<QObject*, const OnlineCevapSohbetData*>>& offered)
{
    std::vector<QObject*> best;
    ChatManager& chat = *tree().chat->manager();
    const SharedChat shown = chat.flow().sohbet;
    if (!shown || shown->ozelFonksiyon != SpecialFunctions::tarotMenuButonDegiskenleriAyarla)
        return best;
    // The card of each spread is drawn as the menu is shown and rides on its answer, out of sight. She is
    // our test user and may peek at it, and at the decks the reading draws its other cards from: she asks
    // for the spread that promises the most cards she has not yet seen in it. The three-card spread shows
    // its past card and two more drawn at random when it is laid, each as likely as the share of its
    // deck she has not seen.
    const SpecialFunctions::TarotModes& tarot = chat.specialFunctions().tarot;
    const double threeCardsRest = unreachedShare(tarot.tarotSimdiModlari, m_reachedModes) +
                                  unreachedShare(tarot.tarotGelecekModlari, m_reachedModes);
    double most = 0;
    for (const auto& [view, answer] : offered) {
        QString spread;
        QString card;
        for (const auto& setting : answer->ayarlananDegiskenler) {
            if (setting.degiskenAdi == kTarotMode)
                spread = setting.degiskenDegeri;
            else if (setting.degiskenAdi == kMod)
                card = setting.degiskenDegeri;
        }
        if (spread.isEmpty())
            continue;
        double promise = !card.isEmpty() && !m_reachedModes.contains(card) ? 1 : 0;
        if (spread == kThreeCards)
            promise += threeCardsRest;
        if (promise > most) {
            most = promise;
            best.clear();
        }
        if (promise > 0 && promise == most)
            best.push_back(view);
    }
    return best;
}

} // namespace lurova::test
