// Something the chat can open when a conversation ends in one of its modes: a panel, a reading or a game.
#pragma once

#include "model/OnlineSohbetData.h"

#include <QString>

namespace lurova {

class Activity {
public:
    virtual ~Activity() = default;
    virtual bool claims(const QString& mod) const = 0;
    virtual void open(const OnlineSohbetData& chat) = 0;
    // Whether a row that keeps a second chat of its modes from opening it again still holds; a game holds
    // only while it is there.
    virtual bool holdsLaunchGuard() const { return true; }
};

} // namespace lurova
