// What the economy and the adverts read and write of the player's state. The player record answers it.
#pragma once

#include "platform/Text.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace lurova {

enum class Currency { Gold, Diamonds };

class EconomyState {
public:
    virtual ~EconomyState() = default;

    // The saved balances: gold is the record's `energy`, diamonds its `konsantrasyon`.
    virtual float balance(Currency currency) const = 0;
    virtual void setBalance(Currency currency, float value) = 0;

    // The time of the last timed diamond grant: none while the stored date is all zeros, an invalid
    // date-time when the stored fields make no date.
    virtual std::optional<QDateTime> refillStamp() const = 0;
    virtual void setRefillStamp(const QDateTime& time) = 0;

    // The ids of the one-time reward buttons already used.
    virtual bool earnButtonUsed(const QString& id) const = 0;
    virtual void markEarnButtonUsed(const QString& id) = 0;

    // The chat variable "mod", and whether the inbox asks a coin price in that mode.
    virtual QString mode() const = 0;
    virtual bool isInboxCoinMode(const QString& mode) const = 0;

    // A device-only chat variable.
    virtual void setDeviceVariable(const QString& name, const QString& value) = 0;
    // Whether the mode has a daily quota, and one more of today's uses of it.
    virtual bool isDailyMode(const QString& mode) const = 0;
    virtual void countUseToday(const QString& mode) = 0;

    virtual Language language() const = 0;
};

} // namespace lurova
