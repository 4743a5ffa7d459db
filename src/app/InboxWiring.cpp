#include "app/InboxWiring.h"

#include "app/PresentationWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/SettingsAssets.h"
#include "core/economy/EnergyManager.h"
#include "core/economy/PlayerEconomy.h"
#include "model/BilgiEkraniSettings.h"
#include "model/Inbox.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace lurova {

namespace {

// Until the settings name another, the failure notices send users here.
const QString kDefaultSupportAddress = QStringLiteral("destek@lurova.app");
const QString kAiConfiguration = QStringLiteral("chatGpt/onlineVariables");

QString supportAddress(const Settings& settings)
{
    const QString address = settings.value(QStringLiteral("support.address"));
    return address.isEmpty() ? kDefaultSupportAddress : address;
}

ChatGptManager::Links aiLinks(const Platform& platform, StateWiring& state, ServiceWiring& services,
                              const BilgiEkraniSettings::Inbox& inbox, const ChatGptSettings& prices,
                              InboxManager*& list)
{
    return {
        .readConfiguration =
            [&services](QObject* owner, std::function<void(std::optional<QString>)> done) {
                services.database.GetData(
                    kAiConfiguration, owner, [done](const std::optional<QString>& raw) { done(raw); },
                    [done](const QString&) { done(std::nullopt); });
            },
        .templates = [&state](const QString& text) { return state.chatVariables().OrtakButonlar(text); },
        .refund =
            [&services, &prices](const QString& mod) {
                if (const auto* price = prices.priceOf(mod)) {
                    services.goldBar()->AddEnergy(price->gold, 0.f, true);
                    services.diamondBar()->AddEnergy(0.f, price->diamond, true);
                }
            },
        .currentMod = [&state] { return state.playerData()->Mod(); },
        .addInboxEntry =
            [&platform, &state, &inbox](const QString& mod) {
                const Moment now{platform.clock.now(), state.language()->language()};
                return AddRenderedText(state.playerData()->datas(), inbox, mod, QString(), now,
                                       platform.random);
            },
        .inboxChanged =
            [&state, &list] {
                state.playerData()->SavePlayerData(true);
                if (list)
                    list->UpdateUI();
            },
    };
}

InboxManager::Links inboxLinks(StateWiring& state, ServiceWiring& services, ChatGptManager& ai)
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
        .pending = [&ai](const RenderedText::Text& entry) { return ai.isPending(entry); },
    };
}

} // namespace

InboxWiring::InboxWiring(const Platform& platform, StateWiring& state, ServiceWiring& services, ChatWiring&,
                         PresentationWiring& presentation)
    : m_inboxSettings(loadSettingsAsset<BilgiEkraniSettings>(platform.shipped, "BilgiEkraniSettings").inbox),
      m_prices(loadSettingsAsset<ChatGptSettings>(platform.shipped, "ChatGptSettings")),
      m_ai(platform.http, platform.clock, *state.language(),
           {.address = platform.settings.value(QStringLiteral("ai.address")),
            .key = platform.settings.value(QStringLiteral("ai.key")),
            .supportAddress = supportAddress(platform.settings)},
           aiLinks(platform, state, services, m_inboxSettings, m_prices, m_listPointer)),
      m_list(*state.playerData(), *state.language(), platform.clock, platform.loop, platform.dataFolder,
             m_inboxSettings, supportAddress(platform.settings), inboxLinks(state, services, m_ai)),
      m_banner(platform.loop, platform.clock, *state.playerData(), *state.language()), m_toast(platform.loop)
{
    m_listPointer = &m_list;
    // Whenever the inbox changes, the banner is armed for the entry that is ready next.
    connect(&m_list, &InboxManager::listChanged, &m_banner, &InAppNotifications::FalHazirBildirimKontrol);

    // A tapped entry opens in the whole-message panel, in its mode, with the ask-the-AI button where its
    // kind allows it.
    connect(&m_list, &InboxManager::opened, this,
            [this, &state, &presentation](const RenderedText::Entry& entry) {
                PanelShowWholeTextManager* panel =
                    presentation.screen() ? presentation.screen()->focus() : nullptr;
                if (!panel || !entry)
                    return;
                const auto* element = m_inboxSettings.elementOf(entry->mod);
                auto chat = std::make_shared<OnlineSohbetData>();
                chat->yeniFocusPaneliKullan = element && element->simpleFocusPanel;
                panel->setSimplePanelActive(chat->yeniFocusPaneliKullan);
                if (!entry->photoId.contains(QLatin1Char(',')))
                    state.playerData()->AddElementToChatVariableList(QStringLiteral("mod"), entry->mod);
                panel->OpenText(state.chatVariables().OrtakButonlar(entry->text), {}, chat,
                                element && element->canAskGpt, entry);
            });
}

} // namespace lurova
