#include "app/InboxWiring.h"

#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/SettingsAssets.h"
#include "core/economy/EnergyManager.h"
#include "core/economy/PlayerEconomy.h"
#include "model/BilgiEkraniSettings.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace lurova {

namespace {

// Until the settings name another, the failure notices send users here.
const QString kDefaultSupportAddress = QStringLiteral("destek@lurova.app");

QString supportAddress(const Settings& settings)
{
    const QString address = settings.value(QStringLiteral("support.address"));
    return address.isEmpty() ? kDefaultSupportAddress : address;
}

InboxManager::Links inboxLinks(StateWiring& state, ServiceWiring& services)
{
    return {
        .templates = [&state](const QString& text) { return state.chatVariables().OrtakButonlar(text); },
        .payOneGold =
            [&services] {
                if (services.economy().balance(Currency::Gold) < 1)
                    return false;
                return services.goldBar()->AddEnergy(-1.f, 0.f, false);
            },
        .save = [&state] { state.playerData()->SavePlayerData(true); },
        .pending = {},
    };
}

} // namespace

InboxWiring::InboxWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring&,
                         PresentationWiring&)
    : m_list(*state.playerData(), *state.language(), platform.clock, platform.loop, platform.dataFolder,
             loadSettingsAsset<BilgiEkraniSettings>(platform.shipped, "BilgiEkraniSettings").inbox,
             supportAddress(platform.settings), inboxLinks(state, services))
{}

} // namespace lurova
