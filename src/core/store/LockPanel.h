// The lock over a saved reading: its gold, or a rewarded advert, opens it; turning away leaves it closed.
// The focus panel and the bar panel both open their locked readings through it.
#pragma once

#include "core/kit/MenuContent.h"
#include "model/ReadingLocks.h"
#include "model/RenderedText.h"

#include <functional>
#include <optional>

namespace lurova {

class AdManager;
class EnergyManager;

class LockPanel : public lurova::SlideMenuContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int gold READ gold NOTIFY changed)
    Q_PROPERTY(bool advert READ advert NOTIFY changed)
    Q_PROPERTY(bool spendGoldButtonActive READ spendGoldButtonActive NOTIFY changed)

public:
    using SlideMenuContent::SlideMenuContent;

    struct Services {
        AdManager& adverts;
        EnergyManager& goldBar;
    };
    // What the panel under the lock does once it is paid, or once the user turns away.
    struct Outcome {
        std::function<void()> unlocked;
        std::function<void()> dismissed;
    };

    void Init(Services services, ReadingLocks::Lock lock, RenderedText::Entry entry, Outcome outcome);

    Q_INVOKABLE void RewardedAdButton();
    Q_INVOKABLE void SpentGoldButton();
    // Closing without paying leaves the reading unread and closes the panel under the lock.
    void Close() override;

    int gold() const { return m_lock.gold; }
    bool advert() const { return m_lock.advert; }
    bool spendGoldButtonActive() const;
    bool isUnlocked() const { return m_unlocked; }

signals:
    void changed();

private:
    void unlock();

    std::optional<Services> m_services;
    ReadingLocks::Lock m_lock;
    RenderedText::Entry m_entry;
    Outcome m_outcome;
    bool m_unlocked = false;
    bool m_dismissed = false;
};

} // namespace lurova
