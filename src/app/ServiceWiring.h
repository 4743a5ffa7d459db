// The services that every area uses: the online database, accounts, sync, economy, adverts, sound.
#pragma once

#include "core/adverts/AdManager.h"
#include "core/economy/EnergyManager.h"
#include "core/kit/MenuManager.h"
#include "core/online/AuthClient.h"
#include "core/online/CloudStorage.h"
#include "core/online/InternetConnectionChecker.h"
#include "core/online/RealtimeDatabaseManager.h"
#include "core/online/ServerReachability.h"
#include "core/online/ServerSession.h"
#include "core/overlay/LoadingMenuManager.h"
#include "core/scroller/ScrollRect.h"
#include "core/sound/SoundManager.h"
#include "core/store/LockPanels.h"
#include "platform/HouseAdverts.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace lurova {

struct Platform;
class PlayerEconomy;
class StateWiring;
class TimerItemManager;

class ServiceWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::MenuManager* menus READ menus CONSTANT)
    Q_PROPERTY(lurova::EnergyManager* goldBar READ goldBar CONSTANT)
    Q_PROPERTY(lurova::EnergyManager* diamondBar READ diamondBar CONSTANT)
    Q_PROPERTY(lurova::AdManager* adverts READ adverts CONSTANT)
    Q_PROPERTY(lurova::HouseAdverts* houseAdverts READ houseAdverts CONSTANT)
    Q_PROPERTY(lurova::LoadingMenuManager* loading READ loading CONSTANT)
    Q_PROPERTY(lurova::SoundManager* sounds READ sounds CONSTANT)
    Q_PROPERTY(lurova::ScrollRect* scroller READ scroller CONSTANT)
    Q_PROPERTY(lurova::AuthClient* auth READ auth CONSTANT)

public:
    ServiceWiring(const Platform& platform, StateWiring& state);
    ~ServiceWiring() override;

    // The diamonds of the days the app was closed, and the refill armed; again whenever the record is
    // replaced.
    void start();

    MenuManager* menus() { return &m_menus; }
    EnergyManager* goldBar() const { return m_goldBar.get(); }
    EnergyManager* diamondBar() const { return m_diamondBar.get(); }
    AdManager* adverts() const { return m_adverts.get(); }
    HouseAdverts* houseAdverts() const { return &m_houseAdverts; }
    LoadingMenuManager* loading() const { return m_loading.get(); }
    SoundManager* sounds() const { return m_sounds.get(); }
    ScrollRect* scroller() const { return m_scroller.get(); }
    // The locks of saved readings, for the panels that open them.
    LockPanels& locks() const { return *m_locks; }
    // For the account panels: whether the local stand-in providers are offered, and where mail goes.
    AuthClient* auth() { return &accounts; }
    TimerItemManager& refill() const { return *m_refill; }
    PlayerEconomy& economy() const { return *m_economy; }

    ServerSession serverSession;
    RealtimeDatabaseManager database{serverSession};
    CloudStorage storage{serverSession};
    AuthClient accounts{serverSession};
    InternetConnectionChecker connectionChecker;
    ServerReachability reachability;

private:
    MenuManager m_menus;
    HouseAdverts& m_houseAdverts;
    std::unique_ptr<PlayerEconomy> m_economy;
    std::unique_ptr<EnergyManager> m_goldBar;
    std::unique_ptr<EnergyManager> m_diamondBar;
    std::unique_ptr<TimerItemManager> m_refill;
    std::unique_ptr<AdManager> m_adverts;
    std::unique_ptr<LoadingMenuManager> m_loading;
    std::unique_ptr<SoundManager> m_sounds;
    std::unique_ptr<ScrollRect> m_scroller;
    std::unique_ptr<LockPanels> m_locks;
};

} // namespace lurova
