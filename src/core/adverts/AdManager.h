// The one advert service: keeps a rewarded and an interstitial advert ready, shows them, pays the rewards.
#pragma once

#include "core/adverts/WatchAdPanel.h"
#include "platform/Adverts.h"
#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class ChatLink;
class EconomyState;
class EnergyManager;
class FrameLoop;

class AdManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::WatchAdPanel* watchAdPanel READ watchAdPanel CONSTANT)

public:
    struct AdId {
        QString android;
        QString ios;
        QString test;
    };
    enum class Version { release = 0, test = 1 };
    struct RewardItem {
        enum class Item { energy = 0, konsantrasyon = 1 };
        int amount = 0;
        Item item = Item::energy;
    };
    using OnEarnedReward = std::function<void()>;

    // Whether the connectivity probe of the start has finished, and what it found.
    struct Probe {
        std::function<bool()> finished;
        std::function<bool()> online;
    };

    struct Units {
        AdId interstitialId;
        AdId rewardedId;
        AdId bannerId;
        Version version = Version::release;
    };

    AdManager(Adverts& adverts, FrameLoop& loop, EconomyState& state, EnergyManager& energyBar,
              EnergyManager& konsantrasyonBar, Probe probe, Units units);
    ~AdManager() override;

    void setChat(ChatLink* chat) { m_chat = chat; }

    // Set by the chat from its advert record just before it shows the advert.
    RewardItem rewardItem;

    void ShowRewarded(OnEarnedReward onEarnedReward);
    void ShowRewardedWithCurrentEvent();
    // The reward of a chat's advert: its gold or diamonds, then the chat's after-advert mode.
    void UserEarnedEnergyKons();
    // One gold for a watched advert.
    Q_INVOKABLE void FreeEnergyButton();
    Q_INVOKABLE void ShowInterstitial();

    void RequestAds();
    void RequestRewardedAd();
    void RequestInterstitial();
    void LoadRewarded() { RequestRewardedAd(); }
    void ResetTimer() { m_requestTimer = 0; }
    void DestroyRewarded();
    void DestroyInterstitial();

    // A banner at the bottom of the screen; no screen shows one yet.
    void RequestBanner();
    void LoadBanner() { RequestBanner(); }
    void ShowBanner();
    void DestroyBanner();

    bool rewardedReady() const;
    bool interstitialReady() const;
    WatchAdPanel* watchAdPanel() const { return m_panel.get(); }

    // Minutes between two checks of what is not ready.
    static constexpr float backendRequestDuration = 5;

private:
    Routine begin();
    void check(double deltaTime);
    void rewardedLoaded(std::shared_ptr<Advert> advert);
    void interstitialLoaded(std::shared_ptr<Advert> advert);
    void BaseEarnedEvent();
    void rewardedFailedToShow();
    QString unitOf(const AdId& id) const;

    Adverts& m_adverts;
    FrameLoop& m_loop;
    EconomyState& m_state;
    EnergyManager& m_energyBar;
    EnergyManager& m_konsantrasyonBar;
    ChatLink* m_chat = nullptr;
    Probe m_probe;
    Units m_units;
    std::shared_ptr<Advert> m_rewardedAd;
    std::shared_ptr<Advert> m_interstitial;
    std::shared_ptr<Banner> m_bannerView;
    OnEarnedReward m_onEarnedReward;
    float m_requestTimer = 0;
    bool m_ableToCheck = false;
    std::unique_ptr<WatchAdPanel> m_panel;
    RoutineSlot m_start;
};

} // namespace lurova
