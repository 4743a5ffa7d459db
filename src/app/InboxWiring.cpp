#include "app/InboxWiring.h"

#include "app/ChatWiring.h"
#include "app/PresentationWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "chat/ChatManager.h"
#include "core/SettingsAssets.h"
#include "core/economy/EnergyManager.h"
#include "model/BilgiEkraniSettings.h"
#include "model/Inbox.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

#include "core/online/ServerSession.h"
#include "core/store/SpeedUpProcessPopUp.h"
#include "inbox/admin/KontrolPaneliManager.h"
#include "inbox/review/InAppReview.h"
#include "platform/Http.h"
#include "presentation/SpeechBubbleLeft.h"

#include <QPointer>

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
        // The price and the coin-mode check both follow the mode the request was made in.
        .refund =
            [&services, &prices](const QString& mod) {
                if (const auto* price = prices.priceOf(mod)) {
                    services.goldBar()->AddEnergy(price->gold, 0.f, false);
                    services.diamondBar()->AddEnergy(0.f, price->diamond, false);
                }
            },
        .isCoinMode = [&inbox](const QString& mod) { return inbox.IsCoinMod(mod); },
        .currentMod = [&state] { return state.playerData()->Mod(); },
        .addInboxEntry =
            [&platform, &state, &inbox](const QString& mod) {
                const Moment now{platform.clock.now(), state.language()->language()};
                return AddRenderedText(state.playerData()->datas(), inbox, mod, QString(), now,
                                       platform.random);
            },
        .removeInboxEntry =
            [&state](const RenderedText::Entry& entry) {
                if (RenderedText* list = findInbox(state.playerData()->datas()))
                    std::erase(list->renderedTexts, entry);
            },
        .inboxChanged =
            [&state, &list] {
                state.playerData()->SavePlayerData();
                if (list)
                    list->UpdateUI();
            },
        // Kept on this device only: the chat after a saved reading says whether it went to the reader.
        .savedReadingAnswered =
            [&state](std::optional<bool> answered) {
                state.playerData()->AddElementToChatVariableList(
                    QStringLiteral("yorumcu cevabi"),
                    !answered ? QStringLiteral("bekliyor")
                              : (*answered ? QStringLiteral("geldi") : QStringLiteral("gelmedi")),
                    false);
            },
    };
}

InboxManager::Links inboxLinks(const Platform& platform, StateWiring& state, ServiceWiring& services,
                               ChatGptManager& ai, InboxFeeds& feeds, InboxManager& list)
{
    return {
        .templates = [&state](const QString& text) { return state.chatVariables().OrtakButonlar(text); },
        .openSpeedUp =
            [&platform, &state, &services, &list](const RenderedText::Entry& entry) {
                auto* popUp = services.menus()->OpenMenu<SpeedUpProcessPopUp>();
                if (!popUp)
                    return;
                popUp->Init({.adverts = *services.adverts(),
                             .player = *state.playerData(),
                             .goldBar = *services.goldBar(),
                             .clock = platform.clock},
                            entry);
                QObject::connect(popUp, &SpeedUpProcessPopUp::inboxChanged, &list, [&state, &list] {
                    state.playerData()->SavePlayerData();
                    list.UpdateUI();
                });
            },
        .save = [&state] { state.playerData()->SavePlayerData(); },
        .pending = [&ai](const RenderedText::Text& entry) { return ai.isPending(entry); },
        .refresh = [&feeds] { feeds.InboxOnlineUpdateButton(); },
        .fetchPicture = [&feeds](const QString& fileName) { feeds.fetchPicture(fileName); },
    };
}

} // namespace

InboxWiring::InboxWiring(const Platform& platform, StateWiring& state, ServiceWiring& services,
                         ChatWiring& chat, PresentationWiring& presentation)
    : m_platform(platform), m_state(state), m_services(services), m_chat(chat),
      m_inboxSettings(loadSettingsAsset<BilgiEkraniSettings>(platform.shipped, "BilgiEkraniSettings").inbox),
      m_reactions(loadSettingsAsset<ZoomPanelData>(platform.shipped, "ZoomPanelData")),
      m_prices(loadSettingsAsset<ChatGptSettings>(platform.shipped, "ChatGptSettings")),
      m_ai(platform.http, platform.clock, *state.language(),
           // The server passes the requests on, with the token that the configuration record carries.
           {.address = platform.server.address.toString(),
            .supportAddress = supportAddress(platform.settings)},
           aiLinks(platform, state, services, m_inboxSettings, m_prices, m_listPointer)),
      m_list(*state.playerData(), *state.language(), platform.clock, platform.loop, platform.dataFolder,
             m_inboxSettings, supportAddress(platform.settings),
             inboxLinks(platform, state, services, m_ai, m_feeds, m_list)),
      m_banner(platform.loop, platform.clock, *state.playerData(), *state.language()), m_toast(platform.loop),
      m_strip(*state.playerData(), platform.clock, platform.loop, m_inboxSettings),
      m_feeds(services.database, services.storage, *state.playerData(), *state.language(), platform.clock,
              platform.random, platform.dataFolder,
              {.uid = [&services] { return services.serverSession.uid(); },
               .inboxChanged =
                   [this, &state] {
                       state.playerData()->SavePlayerData();
                       m_list.UpdateUI();
                   }}),
      m_notifications(platform.desktop, platform.clock, platform.random, *state.playerData(),
                      *state.language(), loadSettingsAsset<Notifications>(platform.shipped, "Notifications"),
                      [&state](const QString& text) { return state.chatVariables().OrtakButonlar(text); }),
      m_ask(*chat.manager(), platform.loop, *state.language())
{
    m_listPointer = &m_list;
    // After the move of an older device inbox, which the player state runs first.
    connect(state.playerData(), &CurrentPlayerData::onUserDataReached, this,
            [this, &state] { m_ai.CheckGPTRequest(state.playerData()->datas()); });
    // Whenever the inbox changes, the banner is armed for the entry that is ready next.
    connect(&m_list, &InboxManager::listChanged, &m_banner, &InAppNotifications::inboxChanged);

    // A new entry in the inbox gets its ring on the chat screen, and the bottom buttons show their mean.
    connect(&m_list, &InboxManager::listChanged, &m_strip, &InboxChatShortcut::ForceUpdateUI);
    presentation.setInboxProgress([this] { return m_strip.TotalProgress(); });
    // The currency bars drop their change pop-up lower while the strip holds rings.
    const auto placeBarPopUps = [this, &services] {
        for (EnergyManager* bar : {services.goldBar(), services.diamondBar()})
            if (bar)
                bar->setProperty("inboxStripShown", m_strip.IsActive());
    };
    connect(&m_strip, &InboxChatShortcut::elementsChanged, this, placeBarPopUps);

    // The AI markers of the chat's bubbles and of the texts it saves to the inbox.
    ChatManager* engine = chat.manager();
    presentation.stage().engine.requestAiAnswer = [this, engine](const QString& marker, const QString& text,
                                                                 SpeechBubbleLeft* bubble) {
        if (!bubble)
            return false;
        engine->flow().isWaitingForGptResponse = true;
        const bool asked = m_ai.RequestInChat(
            marker, text, [engine, shown = QPointer<SpeechBubbleLeft>(bubble)](const QString& answer) {
                if (shown) {
                    shown->ShowAiAnswer(answer);
                    shown->SetFirstSizes();
                }
                engine->flow().isWaitingForGptResponse = false;
            });
        if (!asked)
            engine->flow().isWaitingForGptResponse = false;
        return asked;
    };
    presentation.stage().engine.requestAiInboxAnswer = [this](const QString& marker, const QString& text,
                                                              RenderedText::Entry entry) {
        return m_ai.RequestInbox(marker, text, std::move(entry));
    };

    // The ask-the-AI panel opens at the end of an "ask to gpt" chat and rewrites the chat that follows; asked
    // from a reading in the focus panel, it takes that reading along.
    engine->endOfChat().registerActivity(EndOfChatStep::Row::askAi, &m_ask);
    engine->askEnded = [this](OnlineSohbetData& chat) { m_ask.ClosePanelWithRequest(chat); };
    // An entry that became ready starts a new turn of the top bar's logos, which then shows the inbox news,
    // whichever screen is up.
    connect(&m_banner, &InAppNotifications::inboxNews, engine, [engine] {
        engine->topMenuNotifAnimationEnumerator.start(engine->TopMenuNotifAnimationEnumerator());
    });
    // A chat's countdown takes the strip's place while it runs.
    engine->inboxStripAlpha = [this](double alpha) { m_strip.SetAlpha(alpha); };
    // A message saved from the chat gets its ring at once.
    presentation.stage().engine.inboxChanged = [this] { m_strip.ForceUpdateUI(); };

    if (PanelShowWholeTextManager* panel = presentation.screen() ? presentation.screen()->focus() : nullptr) {
        connect(panel, &PanelShowWholeTextManager::askGptRequested, this,
                [this](const QString& reading) { m_ask.setCurrentFortune(reading); });
        connect(panel, &PanelShowWholeTextManager::rateRequested, this, &InboxWiring::openReview);
        // Locked readings open behind the same lock as the bar panel's. The panel outlives the inbox: a late
        // payment refreshes a list that is still there.
        panel->lock = [self = QPointer<InboxWiring>(this), &services](
                          bool isLockPanelActive, const QString& mod, const RenderedText::Entry& entry,
                          std::function<void()> unlocked, std::function<void()> dismissed) {
            const auto paid = [self, unlocked] {
                unlocked();
                if (self)
                    self->m_list.UpdateUI();
            };
            return services.locks().lock(isLockPanelActive, mod, entry,
                                         {.unlocked = paid, .dismissed = std::move(dismissed)});
        };
    }

    // A tapped entry opens in the whole-message panel, in its mode, with its pictures, the icon and the
    // background of its kind, and the ask-the-AI button where its kind allows it.
    const QString wheelChart = chat.preferences().wheelChartConentPhotoId;
    connect(&m_list, &InboxManager::opened, this,
            [this, &state, &presentation, wheelChart](const RenderedText::Entry& entry) {
                PanelShowWholeTextManager* panel =
                    presentation.screen() ? presentation.screen()->focus() : nullptr;
                // Bar readings open in their own panel.
                if (!panel || !entry || entry->text.contains(QStringLiteral("{{barmenu}}")))
                    return;
                CurrentPlayerData& player = *state.playerData();
                const auto* element = m_inboxSettings.elementOf(entry->mod);
                auto chat = std::make_shared<OnlineSohbetData>();
                // A review of the reading is filed under the chat it was saved from, not under its picture.
                chat->ID = entry->ID;
                chat->yeniFocusPaneliKullan = element && element->simpleFocusPanel;
                const QStringList ids = entry->photoId.isEmpty() ? QStringList() : entry->photoId.split(u',');
                // One picture is the message's own; several, such as the cards of a tarot reading, show side
                // by side.
                QStringList pictures = ids;
                // A birth chart passes through the mode of today's chart, and shows the chart for its
                // picture.
                if (entry->mod == QLatin1String("dogumharitasi")) {
                    player.AddElementToChatVariableList(QStringLiteral("mod"),
                                                        QStringLiteral("dogumharitasibugungeldi"));
                    chat->gerekliDegiskenler.push_back(
                        {QStringLiteral("mod"), QStringLiteral("dogumharitasibugungeldi")});
                    chat->gifID = wheelChart;
                    if (!wheelChart.isEmpty() && ids.size() == 1)
                        pictures = {wheelChart};
                }
                panel->setSimplePanelActive(chat->yeniFocusPaneliKullan);
                // Several pictures leave the mode as it is; one or none opens the entry in its own.
                if (ids.size() <= 1)
                    player.AddElementToChatVariableList(QStringLiteral("mod"), entry->mod);
                const QString icon = element && element->showModIcon ? element->icon : QString();
                // Each picture is there at once, or its placeholder until its download arrives.
                auto arrived = std::make_shared<QList<QUrl>>(pictures.size());
                auto opened = std::make_shared<bool>(false);
                for (int index = 0; index < pictures.size(); ++index) {
                    presentation.photos()->resolve(
                        pictures[index], panel,
                        [panel, entry, index, arrived, opened](const QUrl& picture, QSizeF) {
                            if (!*opened)
                                (*arrived)[index] = picture;
                            else if (panel->isOpen() && panel->renderedText() == entry)
                                panel->ShowPicture(index, picture);
                        });
                }
                *opened = true;
                panel->OpenText(state.chatVariables().OrtakButonlar(entry->text),
                                pictures.size() == 1 ? arrived->front() : QUrl(), chat,
                                element && element->canAskGpt, entry, element && element->isLockPanelActive,
                                pictures.size() > 1 ? *arrived : QList<QUrl>(), icon);
                const QString background = element ? element->backgroundImage : QString();
                panel->SetBackgroundImage(
                    !background.isEmpty(),
                    background.isEmpty() ? QUrl() : presentation.photos()->GetSprite(background));
            });
}

void InboxWiring::openReview(const QString& chatId, const QString& text)
{
    auto* review = m_services.menus()->OpenMenu<InAppReview>();
    if (!review)
        return;
    const auto templates = [this](const QString& t) { return m_state.chatVariables().OrtakButonlar(t); };
    if (!m_starReactions)
        m_starReactions = InAppReview::drawReactions(m_reactions, m_state.language()->IsTurkish(),
                                                     m_platform.random, templates);
    review->Init({.database = m_services.database,
                  .player = *m_state.playerData(),
                  .language = *m_state.language(),
                  .clock = m_platform.clock,
                  .dates = m_state.dates(),
                  .random = m_platform.random,
                  .loop = m_platform.loop,
                  .templates = [this](const QString& t) { return m_state.chatVariables().OrtakButonlar(t); },
                  .uid = [this] { return m_services.serverSession.uid(); },
                  .inboxChanged =
                      [this] {
                          m_state.playerData()->SavePlayerData();
                          m_list.UpdateUI();
                      }},
                 *m_starReactions, chatId, text);
}

void InboxWiring::openControlPanel()
{
    auto* panel = m_services.menus()->OpenMenu<KontrolPaneliManager>();
    if (!panel)
        return;
    ServerSession& session = m_services.serverSession;
    panel->Init({
        .database = m_services.database,
        .player = *m_state.playerData(),
        .dates = m_state.dates(),
        .clock = m_platform.clock,
        .loop = m_platform.loop,
        .storedSettings = m_platform.storedSettings,
        .modUsageStat = m_chat.manager()->services().usageStat,
        .checkPassword =
            [this, &session](const QString& password, std::function<void(std::optional<bool>)> done) {
                const QByteArray body = QByteArray::fromStdString(
                    nlohmann::ordered_json{{"password", password.toStdString()}}.dump());
                session.send(session.request("POST", QStringLiteral("/auth/administrator"), body), this,
                             [done](const HttpResponse& response) {
                                 if (response.status == 200)
                                     done(true);
                                 else if (response.status == 403)
                                     done(false);
                                 else
                                     done(std::nullopt);
                             });
            },
        .setPanelIcon =
            [this](bool shown) {
                if (m_panelIcon)
                    m_panelIcon(shown);
            },
        .ownBalancesChanged =
            [this] {
                m_services.goldBar()->UpdateBars();
                m_services.diamondBar()->UpdateBars();
            },
        .signedInThisRun = &m_panelSignedIn,
    });
}

} // namespace lurova
