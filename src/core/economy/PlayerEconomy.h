// The economy's view of the player state: the balances, the refill stamp, the used reward buttons and today's
// uses in the saved record, the mode and the device-only variables of the store, the daily quotas of the
// preferences and the inbox's coin modes.
#pragma once

#include "core/economy/EconomyState.h"

namespace lurova {

class CurrentPlayerData;
class DateTimeOperations;
class LocalizationManagerLurova;
struct BilgiEkraniSettings;
struct PreferencesObject;

class PlayerEconomy final : public EconomyState {
public:
    PlayerEconomy(CurrentPlayerData& player, const DateTimeOperations& dates,
                  const LocalizationManagerLurova& language);

    // The settings assets, once they are loaded; without them no mode has a quota or a coin price.
    void setPreferences(const PreferencesObject* preferences) { m_preferences = preferences; }
    void setHomeSettings(const BilgiEkraniSettings* settings) { m_homeSettings = settings; }
    const BilgiEkraniSettings* homeSettings() const { return m_homeSettings; }

    float balance(Currency currency) const override;
    void setBalance(Currency currency, float value) override;
    std::optional<QDateTime> refillStamp() const override;
    void setRefillStamp(const QDateTime& time) override;
    bool earnButtonUsed(const QString& id) const override;
    void markEarnButtonUsed(const QString& id) override;
    QString mode() const override;
    bool isInboxCoinMode(const QString& mode) const override;
    void setDeviceVariable(const QString& name, const QString& value) override;
    bool isDailyMode(const QString& mode) const override;
    void countUseToday(const QString& mode) override;
    Language language() const override;

private:
    CurrentPlayerData& m_player;
    const DateTimeOperations& m_dates;
    const LocalizationManagerLurova& m_language;
    const PreferencesObject* m_preferences = nullptr;
    const BilgiEkraniSettings* m_homeSettings = nullptr;
};

} // namespace lurova
