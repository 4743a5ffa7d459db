/*
 * Joins the chat engine to what the player sees. The constructor fills the stage with functions
 * that read or drive the engine, builds the chat screen on that stage, and then gives the screen
 * back to the engine and the scroller, so control runs both ways. Because those two keep plain
 * pointers into this object, the destructor takes them back before the screen is destroyed.
 */
#include "app/PresentationWiring.h"

#include "app/ChatWiring.h"

#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/SettingsAssets.h"
#include "core/scroller/ScrollRect.h"
#include "model/BilgiEkraniSettings.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/ShippedFiles.h"

namespace lurova {

namespace {

// Gathers what the screen needs from the shipped assets and the settings, read once when the
// screen is built; a later change to the developer code setting does not reach it.
ChatScreen::Assets assetsOf(const Platform& platform)
{
    return {
        .preferences = loadSettingsAsset<PreferencesObject>(platform.shipped, "Preferences"),
        .miniVideos = loadSettingsAsset<FocusPanelData>(platform.shipped, "FocusPanelData"),
        .captions = loadSettingsAsset<ZoomPanelData>(platform.shipped, "ZoomPanelData"),
        .videos = loadSettingsAsset<VideoPanelData>(platform.shipped, "VideoPanelData"),
        .developerCode = platform.settings.value("developer.code"),
    };
}

} // namespace

// The members are built in the order the header declares them. m_stage must come before
// m_functions, which takes it, and before m_screen, which is created in the body once the stage
// has its engine functions.
PresentationWiring::PresentationWiring(const Platform& platform, StateWiring& state, ServiceWiring& services,
                                       ChatWiring& chat)
    : m_readingPhotos(platform.dataFolder),
      m_photos(platform.shipped, &services.storage, PhotoManager::kMaxDownloadedPhotoCount,
               chat.preferences().defaultLoadingContent),
      m_stage(*state.playerData(), *state.language(), *services.goldBar(), *services.diamondBar(),
              loadSettingsAsset<BilgiEkraniSettings>(platform.shipped, "BilgiEkraniSettings").inbox,
              platform.clock, platform.random, *services.sounds(), platform.audio),
      m_functions(m_stage, platform.desktop, platform.settings, nullptr), m_engine(*chat.manager()),
      m_scroller(*services.scroller())
{
    // The photos of a reading go into the inbox with the message that saves it, and open with it.
    m_photos.setReadingPhotos(&m_readingPhotos);
    // Photos get into m_readingPhotos through keep(), called by the photo readings in
    // ReadingWiring, and are taken out here by the same mode name.
    m_stage.readingPhotos = [this](const QString& mod) { return m_readingPhotos.take(mod); };
    const ShippedFiles& shipped = platform.shipped;
    // A name with no shipped file gives an empty address, so callers can test the result with
    // isEmpty().
    const auto media = [&shipped](const QString& name) {
        const QString path = shipped.media(name);
        return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
    };
    ChatManager& engine = *chat.manager();
    // These functions look at the engine when they are called, not now, so the stage sees the chat
    // as it stands at that moment. They hold the engine by reference, which must therefore outlive
    // their use.
    m_stage.engine = {
        .currentChat = [&engine] { return engine.flow().sohbet; },
        .appendedChats =
            [&engine] {
                std::vector<SharedChat> chats;
                // Copies only the chat out of each waiting pair, in the same order. The caller
                // gets its own list, so it can go on reading it while the flow's list changes.
                for (const AciklamaSohbetleri& pair : engine.flow().aciklamasiEklenecekSohbetler)
                    chats.push_back(pair.sohbet);
                return chats;
            },
        .sohbetTimer = [&engine] { return double(engine.flow().sohbetTimer); },
        .isWaitingForGptResponse = [&engine] { return engine.flow().isWaitingForGptResponse; },
        .isCreatingBubbles = [&engine] { return engine.flow().isCreatingBubbles; },
        .setOtomatikOdak = [&engine](bool paused) { engine.setOtomatikOdak(paused); },
        .clickAnswerBubble =
            [&engine](SharedChat next, int type, int variation, bool reply) {
                engine.ClickAnswerBubble(std::move(next), type, variation, reply);
            },
        .clickVirtualButton = [&engine](const QString& mod) { engine.ClickVirtualButton(mod); },
        .nextChatOf =
            [&engine](const OnlineCevapSohbetData& answer) {
                return CurrentSonrakiSohbetHavuzu(answer, engine.modSohbetManager().onlineSohbetCache());
            },
        .ozelFonksiyonlar =
            [&engine](const QString& key) { engine.specialFunctions().OzelFonksiyonlar(key); },
        .takeDownloadedAudioClip = [&engine] { return engine.sounds().takeClip(); },
        .aiMessageDelay = [&engine] { return double(engine.flow().AiMessageDelay); },
        .tarotSohbetleri = [&engine] { return engine.specialFunctions().tarotSohbetleri; },
        .clearTarotSohbetleri = [&engine] { engine.specialFunctions().tarotSohbetleri.clear(); },
        .cardPickModes =
            [&engine] {
                // The three modes are passed by position, so their order has to match the fields
                // of CardPickModes. ReadingWiring sets the default modes later, and reading them
                // at each call picks that up.
                const SpecialFunctions::TarotModes& tarot = engine.specialFunctions().tarot;
                return ChatStage::CardPickModes{tarot.tarotAskKartiSecModu, tarot.tarotGununKartiSecModu,
                                                tarot.tarotDilekKartiSecModu};
            },
    };
    CurrentPlayerData* player = state.playerData();
    // The inbox links may be filled in after the screen exists. Until setInboxProgress is called
    // the progress reads as 0.0, and the strip's alpha is dropped while the engine has no
    // inboxStripAlpha.
    m_screen = std::make_unique<ChatScreen>(
        m_stage, state.chatVariables(), m_photos, platform.loop, m_functions,
        InChatModButton::Links{
            .mainContentDownloaded = [player] { return player->isMainOnlineDataDownloaded; },
            .inboxProgress = [this] { return m_inboxProgress ? m_inboxProgress() : 0.0; },
            .openInbox = [this] { m_stage.OzelFonksiyonlar("gelen kutusuna git"); },
            .inboxStripAlpha =
                [&engine](double alpha) {
                    if (engine.inboxStripAlpha)
                        engine.inboxStripAlpha(alpha);
                }},
        assetsOf(platform), media);
    // The engine makes its bubbles through the screen, and the chat's scroller moves its top bar and presses
    // its bottom buttons.
    engine.setViews(m_screen.get());
    m_scroller.setChrome(m_screen.get());
    // A chat that names a video plays it once its bubbles are out.
    engine.playVideo = [this](const QString& name) { return m_screen->video()->StartVideo(name); };
}

PresentationWiring::~PresentationWiring()
{
    // Members are destroyed only after this body has run, so the scroller and the engine let go of
    // the screen while it is still whole. playVideo is emptied because it captures this object.
    m_scroller.setChrome(nullptr);
    m_engine.setViews(nullptr);
    m_engine.playVideo = {};
}

} // namespace lurova
