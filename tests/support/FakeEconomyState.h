// The economy's state held in memory, for trials of the bars, the refill and the adverts.
#pragma once

#include "core/economy/EconomyState.h"

#include <QHash>
#include <QSet>

namespace lurova::test {

// Keeps in public fields what the economy reads and writes, so a test sets up the player
// beforehand and checks the fields afterwards. Nothing is checked or clamped: a negative balance
// is stored as given, and a mode is a coin or daily one only if the test put it in the matching
// set.
class FakeEconomyState : public EconomyState {
public:
    // Whatever is not Gold reads the diamonds; setBalance() splits the same way.
    float balance(Currency currency) const override { return currency == Currency::Gold ? gold : diamonds; }
    void setBalance(Currency currency, float value) override
    {
        (currency == Currency::Gold ? gold : diamonds) = value;
    }
    // Empty until a stamp is set, which differs from a stamp long past.
    std::optional<QDateTime> refillStamp() const override { return stamp; }
    void setRefillStamp(const QDateTime& time) override { stamp = time; }
    bool earnButtonUsed(const QString& id) const override { return usedButtons.contains(id); }
    void markEarnButtonUsed(const QString& id) override { usedButtons.insert(id); }
    QString mode() const override { return currentMode; }
    bool isInboxCoinMode(const QString& mode) const override { return coinModes.contains(mode); }
    void setDeviceVariable(const QString& name, const QString& value) override { variables[name] = value; }
    bool isDailyMode(const QString& mode) const override { return dailyModes.contains(mode); }
    // A mode's first use creates its entry at 0 and raises it to 1. No date is kept, so the count
    // runs on when the day changes.
    void countUseToday(const QString& mode) override { ++usesToday[mode]; }
    Language language() const override { return interfaceLanguage; }

    float gold = 0;
    float diamonds = 0;
    std::optional<QDateTime> stamp;
    QSet<QString> usedButtons;
    QString currentMode;
    QSet<QString> coinModes;
    QHash<QString, QString> variables;
    QSet<QString> dailyModes;
    QHash<QString, int> usesToday;
    Language interfaceLanguage = Language::Turkish;
};

} // namespace lurova::test
