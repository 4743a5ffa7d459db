/*
 * Builds the services the other areas share on top of the platform and the player's state, then
 * joins them with signals and callbacks. The server session sits under the database, storage,
 * accounts and connection checks; the economy sits under the two bars, which the refill, adverts
 * and locks draw on in turn. After construction the work is driven by events: a language change
 * updates the bars, while returning focus or a newly reached player record leads to start().
 * Platform and state are borrowed, so both must outlive this object.
 */
#include "app/ServiceWiring.h"

#include "app/StateWiring.h"
#include "core/adverts/AdManager.h"
#include "core/economy/EnergyManager.h"
#include "core/economy/PlayerEconomy.h"
#include "core/economy/TimerItemManager.h"
#include "core/online/LocalProviderMenu.h"
#include "core/overlay/LoadingMenuManager.h"
#include "core/scroller/ScrollRect.h"
#include "core/sound/SoundManager.h"
#include "core/store/LockPanel.h"
#include "core/store/SpeedUpProcessPopUp.h"
#include "core/store/StoreMenu.h"
#include "inbox/admin/KontrolPaneliManager.h"
#include "inbox/review/InAppReview.h"
#include "platform/Desktop.h"
#include "platform/FrameLoop.h"
#include "platform/HouseAdverts.h"
#include "platform/Platform.h"

namespace lurova {
namespace {

// Our own adverts need no unit ids; a network's would come from the build.
const AdManager::Units kAdvertUnits{
    .interstitialId = {"lurova-interstitial", "lurova-interstitial", "lurova-interstitial-test"},
    .rewardedId = {"lurova-rewarded", "lurova-rewarded", "lurova-rewarded-test"},
    .bannerId = {"lurova-banner", "lurova-banner", "lurova-banner-test"},
    .version = AdManager::Version::release,
};

std::vector<SoundDatabase::SoundDataElement> shippedSounds()
{
    return {{"kristal", "crystal-chime"}, {"ruzgar", "night-wind"}, {"kalp", "heartbeat"}};
}

} // namespace

// Members are initialised in the header's declaration order, whatever the order written here. That
// order matters: the economy must exist before the bars dereference it, and m_locks comes last
// because it takes the menus, database, adverts and gold bar by reference. Moving a declaration in
// the header can therefore bind a service to one not yet built.
ServiceWiring::ServiceWiring(const Platform& platform, StateWiring& state)
    : serverSession(platform.http, platform.server, platform.dataFolder),
      connectionChecker(platform.loop, serverSession), reachability(platform.loop, serverSession),
      m_menus(platform.loop,
              {MenuTemplate::of<ConversationMenu>(QUrl("qrc:/qml/Lurova/Kit/ConfirmSheet.qml")),
               MenuTemplate::of<LocalProviderMenu>(QUrl("qrc:/qml/Lurova/Core/LocalProviderSheet.qml")),
               MenuTemplate::of<SpeedUpProcessPopUp>(QUrl("qrc:/qml/Lurova/Core/SpeedUpSheet.qml")),
               MenuTemplate::of<LockPanel>(QUrl("qrc:/qml/Lurova/Core/LockSheet.qml")),
               MenuTemplate::of<StoreMenu>(QUrl("qrc:/qml/Lurova/Core/StoreScreen.qml")),
               MenuTemplate::of<InAppReview>(QUrl("qrc:/qml/Lurova/Inbox/ReviewSheet.qml")),
               MenuTemplate::of<KontrolPaneliManager>(QUrl("qrc:/qml/Lurova/Inbox/ControlPanelScreen.qml"))}),
      m_houseAdverts(platform.adverts),
      m_economy(std::make_unique<PlayerEconomy>(*state.playerData(), state.dates(), *state.language())),
      m_goldBar(std::make_unique<EnergyManager>(EnergyManager::BarType::energy, *m_economy, platform.loop)),
      m_diamondBar(
          std::make_unique<EnergyManager>(EnergyManager::BarType::konsantrasyon, *m_economy, platform.loop)),
      m_refill(std::make_unique<TimerItemManager>(*m_economy, *m_diamondBar, platform.loop, platform.clock)),
      m_adverts(std::make_unique<AdManager>(
          platform.adverts, platform.loop, *m_economy, *m_goldBar, *m_diamondBar,
          AdManager::Probe{.finished = [this] { return connectionChecker.IsChecked(); },
                           .online = [this] { return connectionChecker.IsConnected(); }},
          kAdvertUnits)),
      m_loading(std::make_unique<LoadingMenuManager>(
          platform.loop, [player = state.playerData()] { return player->isMainOnlineDataDownloaded; })),
      m_sounds(
          std::make_unique<SoundManager>(platform.loop, SoundDatabase(platform.shipped, shippedSounds()))),
      m_scroller(std::make_unique<ScrollRect>(platform.loop)),
      m_locks(std::make_unique<LockPanels>(m_menus, database,
                                           LockPanel::Services{.adverts = *m_adverts, .goldBar = *m_goldBar}))
{
    // Each bar is the receiver of its own connection, so Qt drops the link when that bar is
    // destroyed.
    for (EnergyManager* bar : {m_goldBar.get(), m_diamondBar.get()})
        connect(state.language(), &LocalizationManagerLurova::languageChanged, bar,
                &EnergyManager::UpdateBars);
    // Back from the background, the days away are paid at once.
    connect(&platform.desktop, &Desktop::focusChanged, this, [this](bool hasFocus) {
        // Losing focus arrives here as false and does nothing.
        if (hasFocus)
            start();
    });
    // The lock configuration is read here and not during construction, so it waits for the
    // player's record.
    connect(state.playerData(), &CurrentPlayerData::onUserDataReached, this, [this] {
        m_goldBar->UpdateBars();
        m_diamondBar->UpdateBars();
        start();
        m_locks->readConfiguration();
    });
    // This is a plain callback, not a Qt connection, so nothing detaches it automatically. It
    // holds the dates object by reference, which must stay alive for as long as the database may
    // call it.
    database.setServerTimeReceiver(
        [&dates = state.dates()](qint64 milliseconds) { dates.setServerTime(milliseconds); });
}

// Defined here because the header only forward-declares PlayerEconomy and TimerItemManager, and
// unique_ptr needs the complete types to delete them.
ServiceWiring::~ServiceWiring() = default;

// Runs on every return of focus and every record reached, so both calls must tolerate repetition
// within one session.
void ServiceWiring::start()
{
    m_refill->SetActive(true);
    m_refill->CalculateEarneTimerItems();
}

} // namespace lurova
