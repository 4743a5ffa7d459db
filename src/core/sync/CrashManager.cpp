/*
 * Compensates the user for a mode that was cut off before it ended. OnModeChange() keeps the list
 * of started but unfinished modes in the player's data. When the user data arrives,
 * CheckPreviousCrash() takes what is still listed as interrupted, pays for it and empties the
 * list.
 */
#include "core/sync/CrashManager.h"

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/economy/EnergyManager.h"

#include <algorithm>

namespace lurova {

CrashManager::CrashManager(CrashHandleData data, CurrentPlayerData& player,
                           const LocalizationManagerLurova& language, EnergyManager& goldBar,
                           EnergyManager& diamondBar)
    : m_data(std::move(data)), m_player(player), m_language(language), m_goldBar(goldBar),
      m_diamondBar(diamondBar)
{
    connect(&m_player, &CurrentPlayerData::onModChange, this, &CrashManager::OnModeChange);
    connect(&m_player, &CurrentPlayerData::onUserDataReached, this, &CrashManager::CheckPreviousCrash);
}

// With an entry that starts at A and ends at B or C, changing to A lists A once, even if repeated,
// and changing to B or C removes it.
void CrashManager::OnModeChange(const QString& mod)
{
    auto& open = m_player.datas().chrashMods;
    const auto& entries = m_data.modDatas;
    const bool starts =
        std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.startMod == mod; });
    if (starts && std::find(open.begin(), open.end(), mod) == open.end())
        open.push_back(mod);
    const auto ending = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
        return std::find(e.endMods.begin(), e.endMods.end(), mod) != e.endMods.end();
    });
    if (ending == entries.end())
        return;
    const auto found = std::find(open.begin(), open.end(), ending->startMod);
    if (found != open.end())
        open.erase(found);
}

void CrashManager::CheckPreviousCrash()
{
    PlayerData& datas = m_player.datas();
    // A copy, so the loop stays valid even if a call inside it changes the saved list.
    const std::vector<QString> open = datas.chrashMods;
    for (const QString& mod : open) {
        const auto entry = std::find_if(m_data.modDatas.begin(), m_data.modDatas.end(),
                                        [&](const auto& e) { return e.startMod == mod; });
        // A saved mode that the configuration does not know earns nothing, yet is still cleared
        // below.
        if (entry == m_data.modDatas.end())
            continue;
        m_panel = true;
        // Several interrupted modes are each paid, but the panel keeps the explanation of the last
        // one.
        m_explanation = entry->Explanation(m_language.IsTurkish());
        emit changed();
        m_goldBar.AddEnergy(float(entry->altin), 0.F, true);
        m_diamondBar.AddEnergy(0.F, float(entry->elmas), true);
        auto& uses = m_player.datas().bugunGelenMods;
        const auto today =
            std::find_if(uses.begin(), uses.end(), [&](const auto& u) { return u.mod == entry->startMod; });
        // Gives back today's use of the mode, 3 becoming 2; the check keeps the count from going
        // below 0.
        if (today != uses.end() && today->count > 0)
            --today->count;
    }
    // Without this, the next arrival of user data would pay for the same interruption again.
    m_player.datas().chrashMods.clear();
}

// Only hides the panel; the compensation was already added when it was shown.
void CrashManager::closePanel()
{
    m_panel = false;
    emit changed();
}

} // namespace lurova
