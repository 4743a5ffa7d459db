// The pop-up that shortens the wait of one inbox entry: a rewarded advert, or 1 gold, halves what is left.
#pragma once

#include "core/kit/MenuContent.h"
#include "model/RenderedText.h"

namespace lurova {

class AdManager;
class Clock;
class CurrentPlayerData;
class EnergyManager;

class SpeedUpProcessPopUp : public lurova::SlideMenuContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool spendGoldButtonActive READ spendGoldButtonActive NOTIFY changed)

public:
    using SlideMenuContent::SlideMenuContent;

    struct Services {
        AdManager& adverts;
        CurrentPlayerData& player;
        EnergyManager& goldBar;
        const Clock& clock;
    };

    // The index, in the inbox, of the entry that the last pop-up acts on.
    static inline int currentElementIndex = 0;

    void Init(Services services, int contentIndex);
    // The inbox hands over the entry itself, so that a list sorted again while the pop-up is open still
    // reaches the entry that was tapped.
    void Init(Services services, RenderedText::Entry entry);

    Q_INVOKABLE void RewardedAdButton();
    Q_INVOKABLE void SpentGoldButton();
    void Reward(int contentIndex);
    RenderedText::Entry GetText(int contentIndex) const;

    bool spendGoldButtonActive() const;

signals:
    void changed();
    // The inbox list is out of date and redraws at once.
    void inboxChanged();

private:
    std::optional<Services> m_services;
    RenderedText::Entry m_entry;
    bool m_rewarded = false;
};

} // namespace lurova
