/*
 * Builds the chat's activity panels and ties them to the chat engine. Panels are made from
 * platform services, the shared PanelChat and, for nearly all, a settings asset, then registered
 * under their row of the end-of-chat step; the book waits for a signal from the engine instead.
 * What a panel needs later is passed as a lambda that reads the flow, the language or m_picks when
 * called, so it follows the running chat. followWallpaper is a separate second step and relies on
 * members the constructor has set.
 */
#include "app/PanelWiring.h"

#include "app/ChatWiring.h"
#include "app/InboxWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SettingsAssets.h"
#include "core/adverts/AdManager.h"
#include "core/startup/IntroManager.h"
#include "platform/Audio.h"
#include "platform/Platform.h"
#include "platform/ShippedFiles.h"
#include "readings/panels/PanelChat.h"
#include "templates/ChatVariables.h"

namespace lurova {
namespace {

// The wallpaper's layers, farthest first: the farther, the less they move.
std::vector<BackgroundLayer> skyLayers()
{
    return {{"far stars", {}, {1, 1}, 6}, {"nebula", {}, {1, 1}, 3}, {"near stars", {}, {1, 1}, 1.5}};
}

} // namespace

PanelWiring::PanelWiring(const Platform& platform, StateWiring& state, ServiceWiring& services,
                         ChatWiring& chat, PresentationWiring&, InboxWiring& inbox)
{
    ChatManager& engine = *chat.manager();
    EndOfChatStep& endOfChat = engine.endOfChat();
    const PanelChat panelChat = panelChatOf(engine);
    const ChatVariables& templates = state.chatVariables();
    // Holds the templates by reference, so the StateWiring that owns them has to outlive the
    // panels that keep this function.
    const auto fill = [&templates](const QString& text) { return templates.OrtakButonlar(text); };
    LocalizationManagerLurova* language = state.language();
    // Asks at each call, so a change of language reaches the panels without rebuilding them.
    const auto turkish = [language] { return language->IsTurkish(); };
    const ShippedFiles& shipped = platform.shipped;
    Audio& audio = platform.audio;

    m_cups = std::make_unique<CupPanel>(platform.loop, platform.random, platform.audio, panelChat,
                                        loadSettingsAsset<CupPanelData>(shipped, "CupPanelData"));
    endOfChat.registerActivity(EndOfChatStep::Row::cups, m_cups.get());

    m_dice = std::make_unique<DiceManager>(platform.loop, platform.random, platform.audio, panelChat,
                                           loadSettingsAsset<DiceData>(shipped, "DiceData"));
    endOfChat.registerActivity(EndOfChatStep::Row::dice, m_dice.get());

    m_cardSwipe = std::make_unique<CardSwipeMenu>(platform.loop, platform.audio, panelChat,
                                                  loadSettingsAsset<CardSwipeData>(shipped, "CardSwipeData"));
    endOfChat.registerActivity(EndOfChatStep::Row::cardSwipe, m_cardSwipe.get());

    m_stacking =
        std::make_unique<BuildingGame>(platform.loop, platform.audio, panelChat,
                                       loadSettingsAsset<BuildingGameData>(shipped, "BuildingGameData"));
    endOfChat.registerActivity(EndOfChatStep::Row::stacking, m_stacking.get());

    m_wheel = std::make_unique<LurovaSpinWheelManager>(
        platform.loop, platform.random, platform.audio, turkish, panelChat,
        loadSettingsAsset<SpinWheelSettings>(shipped, "SpinWheelSettings"));
    endOfChat.registerActivity(EndOfChatStep::Row::spinWheel, m_wheel.get());

    m_modePicker = std::make_unique<WheelModSelector>(
        platform.loop, platform.audio, panelChat,
        loadSettingsAsset<WheelModSelectorData>(shipped, "WheelModSelectorData"));
    endOfChat.registerActivity(EndOfChatStep::Row::modePicker, m_modePicker.get());

    // Every chat the engine picks, for the panels that wait for the chat that follows their hand-back.
    connect(&engine, &ChatManager::onSohbetChanged, this, [this] { ++m_picks; });

    AdManager* adverts = services.adverts();
    ChatGptManager& ai = inbox.ai();
    m_affirmation = std::make_unique<OlumlamaPanel>(
        platform.loop, platform.random, loadSettingsAsset<OlumlamaData>(shipped, "OlumlamaData"), panelChat,
        OlumlamaPanel::Links{.templates = fill,
                             .showInterstitial = [adverts] { adverts->ShowInterstitial(); },
                             .askAi =
                                 [&ai, &engine](const QString& text, SharedChat chat,
                                                std::function<void(const QString&)> done) {
                                     // Raised before the request goes out. Raised afterwards, it
                                     // would stay up for good if the answer came back during the
                                     // call itself.
                                     engine.flow().isWaitingForGptResponse = true;
                                     const bool asked = ai.RequestOlumlama(
                                         text, std::move(chat),
                                         [&engine, done = std::move(done)](const QString& answer) {
                                             // Lowered before done runs, so whatever the panel
                                             // does with the answer already finds the engine no
                                             // longer waiting.
                                             engine.flow().isWaitingForGptResponse = false;
                                             done(answer);
                                         });
                                     // A request that was turned down brings no answer to lower
                                     // the flag, so it is lowered here, and the false result tells
                                     // the panel.
                                     if (!asked)
                                         engine.flow().isWaitingForGptResponse = false;
                                     return asked;
                                 }});
    endOfChat.registerActivity(EndOfChatStep::Row::affirmation, m_affirmation.get());
    endOfChat.setAffirmationRequest([this](const SharedChat& chat) { m_affirmation->askForText(chat); });

    // The last argument is a function and not a chat, so the panel sees the chat that is current
    // when it asks, not the one at construction.
    m_tamua = std::make_unique<TamuaPanel>(platform.loop, platform.random,
                                           loadSettingsAsset<TamuaData>(shipped, "TamuaData"), panelChat,
                                           [&engine] { return engine.flow().sohbet; });
    endOfChat.registerActivity(EndOfChatStep::Row::tamua, m_tamua.get());
    engine.readingHooks.tamuaOpen = [this] { return m_tamua->isOpen(); };

    // The picks link returns a running count that rises even when the same chat is picked twice in
    // a row, which comparing shownChat alone would not reveal. As both links read live state, a
    // panel that wants to detect a change has to remember the earlier value itself.
    m_cleansing = std::make_unique<ArinmaPanel>(
        platform.loop, platform.random, loadSettingsAsset<ArinmaPanelData>(shipped, "ArinmaPanelData"),
        panelChat,
        ArinmaPanel::Links{
            .shownChat = [&engine] { return engine.flow().sohbet; },
            .picks = [this] { return m_picks; },
            .isSearching = [&engine] { return engine.flow().IsSearching(); },
            .templates = fill,
            .isTurkish = turkish,
            .openSound = [&shipped, &audio](const QString& name) -> std::unique_ptr<AudioPlayer> {
                // A name with no shipped file gives an empty path and so a null player, which the
                // caller has to expect. Otherwise the caller owns the player it receives.
                const QString path = shipped.media(name);
                return path.isEmpty() ? nullptr : audio.open(path);
            }});
    endOfChat.registerActivity(EndOfChatStep::Row::cleansing, m_cleansing.get());

    m_fingerSwipe = std::make_unique<SwipeFingerPanel>(
        platform.loop, platform.random, loadSettingsAsset<SwipeFingerData>(shipped, "SwipeFingerData"),
        panelChat, SwipeFingerPanel::Links{turkish});
    endOfChat.registerActivity(EndOfChatStep::Row::fingerSwipe, m_fingerSwipe.get());

    // The book opens over the message of the "tefeul" mode once its last bubble is due; its pages are the
    // message's first two pieces as its bubbles show them.
    m_book = std::make_unique<BookManager>(platform.loop, panelChat);
    connect(&engine, &ChatManager::focusPanelWanted, this,
            [this, &engine](const QString& kind, quint64 last) {
                // The signal is shared by several kinds of panel; ReadingWiring listens to it too,
                // for "scratch". Each listener therefore filters by kind first.
                if (kind != QLatin1String("book"))
                    return;
                // Missing pieces become empty pages. Texts A, B and C open the book on A and B, a
                // single text A gives A and an empty second page, and an empty list gives two
                // empty pages, since value(0) returns an empty string when out of range.
                const QStringList pages = engine.column()->messageTexts(last);
                m_book->OpenTefeulBook(pages.value(0), pages.size() >= 2 ? pages[1] : QString());
            });

    const auto effect = [&audio](const QString& name) { audio.playEffect(name); };
    m_affirmation->playEffect = effect;
    m_tamua->playEffect = effect;
    m_book->bookController()->playEffect = effect;

    m_background = std::make_unique<BackgroundMovingController>(skyLayers());
    // Built on the background controller, which therefore has to be created first.
    m_gyro = std::make_unique<GyroCamera>(platform.loop, *m_background, GyroCamera::Gyroscope{});
    // Kept because followWallpaper reads the quality from the player's variables again, long after
    // this constructor has returned.
    m_player = state.playerData();
    // Only the exact value "normal" selects high quality; any other text, an empty one included,
    // selects the lower one.
    m_gyro->setHighQuality(m_player->GetChatVariableValue("kalite") == "normal");
}

PanelWiring::~PanelWiring() = default;

// Meant to be called once, since every call adds another set of connections. The lambdas keep
// references to intro and chat, so both have to be alive whenever one of these signals or
// callbacks fires.
void PanelWiring::followWallpaper(IntroManager& intro, ChatManager& chat)
{
    // Whatever road leads into the chat, the chat's own wallpaper comes up with it.
    connect(&chat, &ChatManager::onActive, &intro, &IntroManager::SetChatWallpaperActive);
    // A chat that switches between the clip and the sky, or changes the quality, shows it at once.
    chat.specialFunctions().setWallpaperChanged([&intro] { intro.SetChatWallpaperActive(); });
    // The camera takes the new quality at once, wherever the change was made. The wallpaper is
    // refreshed only while the chat screen is active, because doing it elsewhere would bring up
    // the chat's wallpaper over another screen.
    chat.specialFunctions().setQualityChanged([this, &intro, &chat](bool high) {
        m_gyro->setHighQuality(high);
        if (chat.isChatScreenActive())
            intro.SetChatWallpaperActive();
    });
    // Quality is read again before the camera is switched, so a scene that comes up starts with
    // the current setting. SetActiveGyro is called only when the wanted state differs, so repeated
    // signals for the same scene do not switch it again.
    connect(&intro, &IntroManager::wallpaperChanged, this, [this, &intro] {
        m_gyro->setHighQuality(m_player->GetChatVariableValue("kalite") == "normal");
        if (intro.gyroActive() != m_gyro->isActive())
            m_gyro->SetActiveGyro(intro.gyroActive());
    });
}

} // namespace lurova
