/*
 * Keeps a rewarded and an interstitial advert loaded, shows them on request and turns a watched
 * rewarded advert into currency. A start routine waits for the connectivity probe, makes the first
 * requests and sets m_ableToCheck; from then on the frame tick asks again, on a timer, for what is
 * not ready. A load answers in rewardedLoaded() or interstitialLoaded(), which put handlers on the
 * new advert and swap it in for the held one. The reward runs through m_onEarnedReward, which
 * ShowRewarded() sets before the show, so a retry from the panel pays the same reward.
 */
#include "core/adverts/AdManager.h"

#include "core/ChatLink.h"
#include "core/adverts/WatchAdPanel.h"
#include "core/economy/EconomyState.h"
#include "core/economy/EnergyManager.h"
#include "platform/FrameLoop.h"

#include <QDebug>

namespace lurova {
namespace {

// These strings go to setDeviceVariable() as they stand, so another spelling would write a
// different variable or value.
const QString kRewardedVariable = "odul reklami";
const QString kInterstitialVariable = "gecis reklami";
const QString kHeld = "var";
const QString kNone = "yok";

void log(const QString& text)
{
    // noquote() drops the quotation marks that QDebug otherwise puts around a QString.
    qInfo().noquote() << text;
}

} // namespace

AdManager::AdManager(Adverts& adverts, FrameLoop& loop, EconomyState& state, EnergyManager& energyBar,
                     EnergyManager& konsantrasyonBar, Probe probe, Units units)
    : m_adverts(adverts), m_loop(loop), m_state(state), m_energyBar(energyBar),
      m_konsantrasyonBar(konsantrasyonBar), m_probe(std::move(probe)), m_units(std::move(units)),
      m_panel(std::make_unique<WatchAdPanel>([this] { ShowRewardedWithCurrentEvent(); }))
{
    // Ticks arrive from here on, but check() ignores them until begin() has set m_ableToCheck.
    connect(&loop, &FrameLoop::ticked, this, &AdManager::check);
    m_start.start(begin());
}

AdManager::~AdManager()
{
    // The start routine uses this object and could still make requests, so it is stopped before
    // the adverts go.
    m_start.stop();
    if (m_rewardedAd)
        m_rewardedAd->destroy();
    if (m_interstitial)
        m_interstitial->destroy();
    if (m_bannerView)
        m_bannerView->destroy();
}

// Adverts are asked for only when the start found the device online; a device that was offline then sees
// none for the rest of the run.
Routine AdManager::begin()
{
    co_await m_loop.frame();
    co_await m_loop.until([this] { return m_probe.finished(); });
    if (!m_probe.online())
        co_return;
    RequestInterstitial();
    RequestRewardedAd();
    m_ableToCheck = true;
}

void AdManager::check(double deltaTime)
{
    if (!m_ableToCheck)
        return;
    // The tick that brings the timer to zero or below only counts it down; the next tick makes the
    // requests.
    if (m_requestTimer > 0) {
        m_requestTimer -= static_cast<float>(deltaTime);
        return;
    }
    RequestAds();
    // 5 minutes * 60 gives 300 seconds until the next check.
    m_requestTimer = backendRequestDuration * 60;
}

QString AdManager::unitOf(const AdId& id) const
{
    // Every version other than release gets the test id.
    return m_units.version == Version::release ? id.android : id.test;
}

bool AdManager::rewardedReady() const
{
    return m_rewardedAd && m_rewardedAd->canShow();
}

bool AdManager::interstitialReady() const
{
    return m_interstitial && m_interstitial->canShow();
}

void AdManager::RequestAds()
{
    if (!rewardedReady())
        RequestRewardedAd();
    if (!interstitialReady())
        RequestInterstitial();
}

void AdManager::DestroyRewarded()
{
    if (!m_rewardedAd)
        return;
    m_rewardedAd->destroy();
    log("Ödül reklamı silindi");
    m_state.setDeviceVariable(kRewardedVariable, kNone);
}

void AdManager::DestroyInterstitial()
{
    if (!m_interstitial)
        return;
    m_interstitial->destroy();
    log("Geçiş reklamı silindi");
    m_state.setDeviceVariable(kInterstitialVariable, kNone);
}

void AdManager::RequestRewardedAd()
{
    // Both branches leave the device variable at "yok" before the load starts: DestroyRewarded()
    // writes it when an advert is held, the else branch when none is.
    if (m_rewardedAd) {
        DestroyRewarded();
        log("Önceden kalan bir ödüllü reklam bulundu. Yeni istekten önce <color=red><b>reklam "
            "siliniyor...</b></color>");
    } else {
        m_state.setDeviceVariable(kRewardedVariable, kNone);
    }
    log("Ödül reklamı için istek oluşturuluyor...");
    m_adverts.load(AdvertKind::Rewarded, unitOf(m_units.rewardedId), this,
                   [this](std::shared_ptr<Advert> advert, QString) { rewardedLoaded(std::move(advert)); });
}

void AdManager::RequestInterstitial()
{
    if (m_interstitial) {
        DestroyInterstitial();
        log("Önceden kalan bir geçiş reklamı bulundu. Yeni istekten önce <color=red><b>reklam "
            "siliniyor...</b></color>");
    } else {
        m_state.setDeviceVariable(kInterstitialVariable, kNone);
    }
    log("Geçiş reklamı için istek oluşturuluyor...");
    m_adverts.load(
        AdvertKind::Interstitial, unitOf(m_units.interstitialId), this,
        [this](std::shared_ptr<Advert> advert, QString) { interstitialLoaded(std::move(advert)); });
}

void AdManager::rewardedLoaded(std::shared_ptr<Advert> advert)
{
    if (!advert) {
        log("Ödül reklamı yüklenirken <color=red>hata</color> meydana geldi. Reklam siliniyor. Bir sonraki "
            "kontrolde tekrar denenecek. Sonraki kontrole: " +
            QString::number(m_requestTimer) + " saniye var");
        // A failed load also gives up the advert held so far. With the pointer empty,
        // rewardedReady() is false and the next timed check asks again.
        if (m_rewardedAd)
            m_rewardedAd->destroy();
        m_rewardedAd.reset();
        m_state.setDeviceVariable(kRewardedVariable, kNone);
        return;
    }
    log("Ödül reklamı <color=green>başarıyla</color> yüklendi");
    m_state.setDeviceVariable(kRewardedVariable, kHeld);
    advert->paid = [] { log("User get paid!"); };
    advert->opened = [] { log("Ödül reklamı açıldı."); };
    // The panel is open here when the advert was started by its retry, and it must not stay behind
    // once the advert is gone.
    advert->closed = [this] {
        log("Ödül reklamı kapatıldı");
        if (m_panel->open())
            m_panel->ClosePanel();
    };
    advert->failedToShow = [this] { rewardedFailedToShow(); };
    // The handler reads m_onEarnedReward when the reward is earned, not when the advert loads.
    // That is why ShowRewarded() can choose the reward for an advert loaded long before.
    advert->earned = [this] {
        if (m_onEarnedReward)
            m_onEarnedReward();
    };
    if (m_rewardedAd)
        m_rewardedAd->destroy();
    // Stored last, with its handlers already in place, because the show methods reach an advert
    // only through this member.
    m_rewardedAd = std::move(advert);
}

void AdManager::interstitialLoaded(std::shared_ptr<Advert> advert)
{
    if (!advert) {
        log("Geçiş reklamı yüklenirken <color=red>hata</color> meydana geldi. Reklam siliniyor. Bir sonraki "
            "kontrolde tekrar denenecek. Sonraki kontrole: " +
            QString::number(m_requestTimer) + " saniye var");
        if (m_interstitial)
            m_interstitial->destroy();
        m_interstitial.reset();
        m_state.setDeviceVariable(kInterstitialVariable, kNone);
        return;
    }
    log("Geçiş reklamı <color=green>başarıyla</color> yüklendi");
    m_state.setDeviceVariable(kInterstitialVariable, kHeld);
    // The time scale is 0 while the interstitial is open; the closed handler asks for the next
    // advert and sets the scale back to 1.
    advert->opened = [this] {
        log("Geçiş reklamı açıldı.");
        m_loop.setTimeScale(0);
    };
    advert->closed = [this] {
        log("Geçiş reklamı kapatıldı.");
        RequestInterstitial();
        m_loop.setTimeScale(1);
    };
    advert->failedToShow = [this] { DestroyInterstitial(); };
    if (m_interstitial)
        m_interstitial->destroy();
    m_interstitial = std::move(advert);
}

void AdManager::ShowRewarded(OnEarnedReward onEarnedReward)
{
    // The caller's action runs first, then the common clean-up. An empty action is allowed and
    // leaves just the clean-up. The wrapper stays in m_onEarnedReward after a failed show, which
    // is what the panel's retry relies on.
    m_onEarnedReward = [this, action = std::move(onEarnedReward)] {
        if (action)
            action();
        BaseEarnedEvent();
    };
    ShowRewardedWithCurrentEvent();
}

void AdManager::ShowRewardedWithCurrentEvent()
{
    log("Ödül reklamı gösteriliyor...");
    // With no advert held, the log line is all that happens.
    if (m_rewardedAd)
        m_rewardedAd->show();
}

void AdManager::rewardedFailedToShow()
{
    log("Ödül reklamı gösterilirken hata meydana geldi");
    // An open panel means that this was already a retry, so it switches to its failed-again state;
    // a first failure opens it.
    if (m_panel->open())
        m_panel->OnErrorHappenedAgain();
    else
        m_panel->CreatePanel();
}

void AdManager::BaseEarnedEvent()
{
    log("Reklam başarılı bir şekilde gösterildiği için reklam siliniyor ve yeni bir istek oluşturuluyor...");
    RequestRewardedAd();
    m_requestTimer = 0;
    m_loop.setTimeScale(1);
    if (m_panel->open())
        m_panel->ClosePanel();
}

void AdManager::FreeEnergyButton()
{
    ShowRewarded([this] { m_energyBar.AddEnergy(1, 0, true); });
}

void AdManager::ShowInterstitial()
{
    log("Geçiş reklamı gösteriliyor...");
    if (m_interstitial)
        m_interstitial->show();
}

void AdManager::RequestBanner()
{
    if (m_bannerView)
        m_bannerView->destroy();
    // The new banner is loaded but not shown; ShowBanner() is a separate step and does nothing
    // before this one.
    m_bannerView = m_adverts.banner(unitOf(m_units.bannerId));
    m_bannerView->load();
}

void AdManager::ShowBanner()
{
    if (m_bannerView)
        m_bannerView->show();
}

void AdManager::DestroyBanner()
{
    if (m_bannerView)
        m_bannerView->destroy();
}

void AdManager::UserEarnedEnergyKons()
{
    // rewardItem must be filled in before this runs. An amount of 3 with Item::energy becomes
    // AddEnergy(3, 0, true) on the gold bar; with the other item it becomes AddEnergy(0, 3, true)
    // on the diamond bar.
    const bool gold = rewardItem.item == RewardItem::Item::energy;
    log("Kullanıcı ödül relamını baştan sonz izledi. <color=orange><b>$$$</b></color>");
    log(QString("Kullanıcı %1 birim %2 ile ödüllendirildi!")
            .arg(rewardItem.amount)
            .arg(gold ? "energy" : "konsantrasyon"));
    if (gold)
        m_energyBar.AddEnergy(static_cast<float>(rewardItem.amount), 0, true);
    else
        m_konsantrasyonBar.AddEnergy(0, static_cast<float>(rewardItem.amount), true);

    // The reward is already paid here; without a chat or an after-advert mode nothing more
    // follows.
    if (!m_chat)
        return;
    const QString mode = m_chat->reklamSonuModu();
    if (mode.isEmpty())
        return;
    // Mode and charge are both read before clearReklamSonuModu() is called, since the steps below
    // still need them.
    const float charge = m_chat->reklamSonuAzalacakEnerji();
    m_chat->clearReklamSonuModu();
    m_chat->ClickVirtualButton(mode);
    if (m_state.isDailyMode(mode))
        m_state.countUseToday(mode);
    // The charge comes off the gold bar last. AddEnergy() looks at the mode that is current after
    // the button press, so in an inbox coin mode nothing is taken, and the balance stops at 0 if
    // the charge exceeds it.
    m_energyBar.AddEnergy(-charge, 0, true);
}

} // namespace lurova
