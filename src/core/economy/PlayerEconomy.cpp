#include "core/economy/PlayerEconomy.h"

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "model/BilgiEkraniSettings.h"
#include "model/PreferencesObject.h"

#include <algorithm>

namespace lurova {

PlayerEconomy::PlayerEconomy(CurrentPlayerData& player, const LocalizationManagerLurova& language)
    : m_player(player), m_language(language)
{}

float PlayerEconomy::balance(Currency currency) const
{
    return currency == Currency::Gold ? m_energy : m_konsantrasyon;
}

void PlayerEconomy::setBalance(Currency currency, float value)
{
    (currency == Currency::Gold ? m_energy : m_konsantrasyon) = value;
}

std::optional<QDateTime> PlayerEconomy::refillStamp() const
{
    return m_refillStamp;
}

void PlayerEconomy::setRefillStamp(const QDateTime& time)
{
    m_refillStamp = time;
}

bool PlayerEconomy::earnButtonUsed(const QString& id) const
{
    return m_usedEarnEnergyButtons.contains(id);
}

void PlayerEconomy::markEarnButtonUsed(const QString& id)
{
    if (!earnButtonUsed(id))
        m_usedEarnEnergyButtons.append(id);
}

QString PlayerEconomy::mode() const
{
    return m_player.Mod();
}

bool PlayerEconomy::isInboxCoinMode(const QString& mode) const
{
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
    ++m_usesToday[mode];
}

Language PlayerEconomy::language() const
{
    return m_language.language();
}

} // namespace lurova
