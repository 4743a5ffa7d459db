// The start-up sequence, which leads into all the rest, with sign-in, the online record and its uploads.
#pragma once

#include "core/FocusSaving.h"
#include "core/account/AuthenticationManager.h"
#include "core/account/LoginPanelHandler.h"
#include "core/account/PanelDeleteUserData.h"
#include "core/startup/IntroManager.h"
#include "core/store/SpeedUpProcessPopUp.h"
#include "core/store/StoreMenu.h"
#include "core/sync/CrashManager.h"
#include "core/sync/OnlineRecord.h"
#include "core/sync/ReleaseGates.h"
#include "core/sync/UsageStatistics.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace lurova {

// Declarations are enough for these types because the class holds them only as references, as
// constructor arguments or behind unique_ptr, none of which needs the full type in this header.
struct Platform;
class ChatWiring;
class EarnEnergyButton;
class HomeWiring;
class InboxWiring;
class PresentationWiring;
class ServiceWiring;
class StateWiring;

// The private overrides below answer the StartupHandOver and ContentPackages interfaces, so they
// are reached through a base and not called on this class from outside.
class StartupWiring : public QObject, public StartupHandOver, public ContentPackages {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::IntroManager* intro READ intro CONSTANT)
    Q_PROPERTY(lurova::AuthenticationManager* authentication READ authentication CONSTANT)
    Q_PROPERTY(lurova::LoginPanelHandler* login READ login CONSTANT)
    Q_PROPERTY(lurova::OnlineRecord* record READ record CONSTANT)
    Q_PROPERTY(lurova::PanelDeleteUserData* deletion READ deletion CONSTANT)
    Q_PROPERTY(lurova::CrashManager* crash READ crash CONSTANT)
    // The chat area is on screen: the sequence has handed over.
    Q_PROPERTY(bool chatOpen READ chatOpen NOTIFY chatOpenChanged)

public:
    // The platform, state, services, chat and home are kept as references and must outlive this
    // object; presentation and inbox have no member of their own here.
    StartupWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring& chat,
                  PresentationWiring& presentation, InboxWiring& inbox, HomeWiring& home);
    // Defined out of line because EarnEnergyButton is incomplete in this header, and destroying
    // m_followRewards needs its full definition.
    ~StartupWiring() override;

    void start();

    // The store on its first tab, the chat paused behind it.
    Q_INVOKABLE void openStore();
    // The speed-up of the inbox entry at that index.
    Q_INVOKABLE lurova::SpeedUpProcessPopUp* openSpeedUp(int contentIndex);

    // The pointers stay owned here. Their properties are CONSTANT and have no notify signal, so
    // each object must exist before QML first reads it and must not be replaced later.
    IntroManager* intro() { return m_intro.get(); }
    AuthenticationManager* authentication() { return m_authentication.get(); }
    LoginPanelHandler* login() { return m_login.get(); }
    OnlineRecord* record() { return m_record.get(); }
    PanelDeleteUserData* deletion() { return m_deletion.get(); }
    // Dereferences without a check, so it may be called only once m_gates is set.
    ReleaseGates& gates() { return *m_gates; }
    CrashManager* crash() { return m_crash.get(); }
    UsageStatistics& usage() { return *m_usage; }
    bool chatOpen() const { return m_chatOpen; }

signals:
    void chatOpenChanged();

private:
    void openOnboarding() override;
    void openChat() override;
    void openHome() override;
    void OnlineFallariYukle(bool callBack, bool skipSmallPackage, bool skipMainPackage) override;

    const Platform& m_platform;
    StateWiring& m_state;
    ServiceWiring& m_services;
    ChatWiring& m_chat;
    HomeWiring& m_home;
    // A change must be followed by chatOpenChanged, or QML bindings keep the old value.
    bool m_chatOpen = false;
    // Members are destroyed from the bottom up, so each of these may refer to those above it but
    // not to those below.
    std::unique_ptr<OnlineRecord> m_record;
    std::unique_ptr<FocusSaving> m_focusSaving;
    std::unique_ptr<ReleaseGates> m_gates;
    std::unique_ptr<CrashManager> m_crash;
    std::unique_ptr<UsageStatistics> m_usage;
    std::unique_ptr<AuthenticationManager> m_authentication;
    std::unique_ptr<LoginPanelHandler> m_login;
    std::unique_ptr<PanelDeleteUserData> m_deletion;
    std::unique_ptr<IntroManager> m_intro;
    // The store's pages to follow, each granting its gold once.
    std::vector<StoreMenu::FollowPage> m_follows;
    std::vector<std::unique_ptr<EarnEnergyButton>> m_followRewards;
};

} // namespace lurova
