/*
 * Answers the economy's questions from the live player record, the settings assets and the
 * language manager. It keeps no copy of the player's values, so a write through one method is seen
 * by the next read. The two settings pointers start as null and are checked at each use.
 */
#include "core/economy/PlayerEconomy.h"

#include "core/CurrentPlayerData.h"
#include "core/DateTimeOperations.h"
#include "core/LocalizationManagerLurova.h"
#include "model/BilgiEkraniSettings.h"
#include "model/PreferencesObject.h"

#include <algorithm>

namespace lurova {

PlayerEconomy::PlayerEconomy(CurrentPlayerData& player, const DateTimeOperations& dates,
                             const LocalizationManagerLurova& language)
    : m_player(player), m_dates(dates), m_language(language)
{}

// The records are replaced whole when a save or the online record is loaded, so each call looks them up anew.
float PlayerEconomy::balance(Currency currency) const
{
    const PlayerData& record = m_player.datas();
    return currency == Currency::Gold ? record.energy : record.konsantrasyon;
}

void PlayerEconomy::setBalance(Currency currency, float value)
{
    // The conditional yields the chosen field itself, so the assignment lands in the record. No
    // lower limit is applied here; EnergyManager::apply() does that before it calls.
    PlayerData& record = m_player.datas();
    (currency == Currency::Gold ? record.energy : record.konsantrasyon) = value;
}

std::optional<QDateTime> PlayerEconomy::refillStamp() const
{
    const PlayerData::Date& stamp = m_player.datas().lastFreekonsantrasyon;
    // A default-made Date stands for no grant yet and must be caught before the conversion.
    if (stamp == PlayerData::Date())
        return std::nullopt;
    return m_dates.ToDateTime(stamp);
}

void PlayerEconomy::setRefillStamp(const QDateTime& time)
{
    m_player.datas().lastFreekonsantrasyon = PlayerData::Date(time);
}

bool PlayerEconomy::earnButtonUsed(const QString& id) const
{
    const auto& used = m_player.datas().usedEarnEnergyButtons;
    return std::ranges::find(used, id) != used.end();
}

void PlayerEconomy::markEarnButtonUsed(const QString& id)
{
    // Keeps each id in the list once, however often it is marked.
    if (!earnButtonUsed(id))
        m_player.datas().usedEarnEnergyButtons.push_back(id);
}

QString PlayerEconomy::mode() const
{
    return m_player.Mod();
}

bool PlayerEconomy::isInboxCoinMode(const QString& mode) const
{
    // Without the home settings the answer is false, so AddEnergy() is not held back by its inbox
    // check.
    return m_homeSettings && m_homeSettings->inbox.IsCoinMod(mode);
}

void PlayerEconomy::setDeviceVariable(const QString& name, const QString& value)
{
    m_player.AddElementToChatVariableList(name, value, false);
}

bool PlayerEconomy::isDailyMode(const QString& mode) const
{
    return m_preferences && std::ranges::any_of(m_preferences->gunlukModlarNew,
                                                [&](const auto& quota) { return quota.mod == mode; });
}

void PlayerEconomy::countUseToday(const QString& mode)
{
    auto& uses = m_player.datas().bugunGelenMods;
    const auto found = std::ranges::find_if(uses, [&](const auto& use) { return use.mod == mode; });
    // The first use of a mode adds an entry with count 1, the second raises it to 2.
    if (found != uses.end())
        ++found->count;
    else
        uses.emplace_back(mode, 1);
}

Language PlayerEconomy::language() const
{
    return m_language.language();
}

} // namespace lurova
