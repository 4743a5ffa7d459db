/*
 * Finds the English form of a Turkish title by scanning the player's pairs; the first match wins.
 */
#include "home/menus/MenuTitles.h"

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "platform/Text.h"

namespace lurova {

QString menuTitle(const QString& title, const CurrentPlayerData& player,
                  const LocalizationManagerLurova& language)
{
    if (language.IsTurkish())
        return title;
    // Pairs are compared exactly, so trValue must already be in Turkish lower case.
    const QString lowered = toLower(title, Language::Turkish);
    for (const auto& pair : player.translatedEditValues())
        if (pair.trValue == lowered)
            return titleCase(pair.enValue, Language::English);
    return title;
}

} // namespace lurova
