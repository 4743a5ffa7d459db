/*
 * Builds the readings that open from the chat or the inbox and connects them to the engine, the
 * player's record and the services. The panels know little of each other: they get lambdas as
 * links, and the engine reaches them through rows of the end-of-chat step, readingHooks and
 * signals. The photo reading, the online reading and the camera depend on one another, so they are
 * built first and their callbacks filled in afterwards. connectIntro and connectHome are later
 * steps for screens the constructor does not receive, and the destructor removes the links the
 * engine and the chat's screens hold.
 */
#include "app/ReadingWiring.h"

#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/InboxWiring.h"
#include "app/PresentationWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "core/DateTimeOperations.h"
#include "core/SettingsAssets.h"
#include "core/startup/IntroManager.h"
#include "home/camera/QtCameraDevice.h"
#include "home/profile/ProfilePhoto.h"
#include "model/BilgiEkraniSettings.h"
#include "model/Inbox.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "presentation/AnswerBubble.h"
#include "presentation/PhotoManager.h"
#include "readings/tarot/TarotSettings.h"
#include "templates/ChatVariables.h"

namespace lurova {
namespace {

// The home screen's page that shows the inbox.
constexpr int kInboxPage = 1;

// The intro clips of the bar readings, by mode.
std::vector<PercentileManager::PanelVideo> barIntros()
{
    // The clip is four seconds long (tools/media/chat_clips.py).
    return {{{QStringLiteral("enerji yüzdeleri")}, QStringLiteral("chat-nebula"), 4}};
}

// The animated pictures of the quizzes: a service of their own, or the server's; without a trailing slash.
QString gifAddress(const Platform& platform)
{
    QString base = platform.settings.value("gif.address");
    if (base.isEmpty())
        base = platform.server.address.toString();
    // Removes every trailing slash, not just one: "base//" becomes "base". An empty text ends the
    // loop at once.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

// The texts of the persona bubbles of the chat on screen, up to and including `last`, in order.
// The device cameras, as the in-chat camera asks for them.
class DeviceCamera final : public ChatCameraDevice {
public:
    std::vector<Camera> cameras() const override
    {
        // Keeps the device's order, because start() and defaultIndex() refer to cameras by their
        // position in this list.
        std::vector<Camera> list;
        for (const CameraDevice::Camera& camera : m_device.cameras())
            list.push_back({camera.id, camera.front});
        return list;
    }
    int defaultIndex() const override { return m_device.defaultIndex(); }
    // The photo size is looked up for the same index that is started, as it can differ from camera
    // to camera.
    void start(int index) override { m_device.start(index, m_device.photoSize(index)); }
    void stop() override { m_device.stop(); }
    bool running() const override { return m_device.running(); }
    bool hasFlash() const override { return m_device.hasFlash(); }
    void setFlash(bool on) override { m_device.setFlash(on); }
    bool hasFocusPoint() const override { return m_device.hasFocusPoint(); }
    void setFocusPoint(QPointF point) override { m_device.setFocusPoint(point); }
    void setPreview(QVideoSink* sink) override { m_device.setPreview(sink); }
    void capture(QObject* owner, Captured done) override { m_device.capture(owner, std::move(done)); }

private:
    QtCameraDevice m_device;
};

} // namespace

// Needs the presentation and inbox wirings fully built, since it takes the screen, the photos and
// the inbox list from them. A camera passed in stays the caller's and must outlive this object;
// with null, the constructor makes a device camera and owns it.
ReadingWiring::ReadingWiring(const Platform& platform, StateWiring& state, ServiceWiring& services,
                             ChatWiring& chat, PresentationWiring& presentation, InboxWiring& inbox,
                             ChatCameraDevice* camera)
{
    ChatManager& engine = *chat.manager();
    // Kept for the destructor, which has to take the hooks out of the engine again.
    m_engine = &engine;
    SpecialFunctions& specials = engine.specialFunctions();
    CurrentPlayerData& player = *state.playerData();
    // Set before the tarot panel exists, so its first question already finds the defaults. The
    // stage's cardPickModes reads this same object.
    specials.tarot = TarotSettings::defaultModes();
    // The links are given by position, so their order must follow the fields of
    // TarotPanelManager::Chat. The card collection is handed over by reference: the panel works on
    // the engine's own list, the one the stage can read and clear.
    m_tarot = std::make_unique<TarotPanelManager>(
        engine.services().loop, engine.services().random,
        TarotPanelManager::Chat{
            [&specials]() -> const SpecialFunctions::TarotModes& { return specials.tarot; },
            [&engine](const QString& name) {
                return engine.services().playerData.GetChatVariableValue(name);
            },
            [&specials]() -> ChatCollection& { return specials.tarotSohbetleri; },
            [](const OnlineSohbetData& card) { return card.imageID; },
            [&engine](const QString& mod) { engine.ClickVirtualButton(mod); }});
    engine.endOfChat().registerActivity(EndOfChatStep::Row::tarot, m_tarot.get());

    // Ends the pause on the engine's automatic focus. The percentage bars and the scratch card
    // share it, so the chat goes on in the same way after either of them.
    const auto clearPause = [&engine] { engine.setOtomatikOdak(false); };
    const ChatVariables& templates = state.chatVariables();

    // The percentage bars, from a paused chat's bubble or from an inbox entry.
    m_bars = std::make_unique<PercentileManager>(
        platform.loop,
        PercentileManager::Links{
            .mod = [&player] { return player.Mod(); },
            .clearPause = clearPause,
            .entryShown = [&inbox](const RenderedText::Entry&) { inbox.list()->UpdateUI(); },
            .lock =
                [&services](bool isLockPanelActive, const QString& mod, const RenderedText::Entry& entry,
                            std::function<void()> unlocked, std::function<void()> dismissed) {
                    // The result goes straight back to the bars, and the two callbacks are moved
                    // along, so what follows an unlock or a dismissal is left to the lock.
                    return services.locks().lock(
                        isLockPanelActive, mod, entry,
                        {.unlocked = std::move(unlocked), .dismissed = std::move(dismissed)});
                },
            .showInterstitial = [&services] { services.adverts()->ShowInterstitial(); }},
        barIntros());
    PhotoManager& photos = *presentation.photos();
    engine.readingHooks.barDocuments = [this, &photos](QString& text, const OnlineSohbetData& chat) {
        // Runs on the full text, documents included, and so must come before the text is cut
        // below. A chat without an image ID passes an empty address for the picture.
        const bool opened =
            m_bars->openText(text, chat.imageID.isEmpty() ? QUrl() : photos.GetSprite(chat.imageID));
        // The bubble keeps the words before the documents; a text that is all documents shows the title.
        const QString words = text.section(PercentileManager::kMarker, 0, 0).trimmed();
        // With text "Hello", then the marker, then a document, the bubble keeps "Hello". If the
        // marker comes first, the words are empty and the header stands in, but only when the bars
        // really opened; otherwise the bubble text ends up empty.
        text = words.isEmpty() && opened ? m_bars->header() : words;
        return opened;
    };
    // Captured by value in the handler below, which runs long after this constructor's locals are
    // gone.
    const BilgiEkraniSettings::Inbox inboxSettings =
        loadSettingsAsset<BilgiEkraniSettings>(platform.shipped, "BilgiEkraniSettings").inbox;
    connect(inbox.list(), &InboxManager::opened, this,
            [this, &templates, &photos, inboxSettings](const RenderedText::Entry& entry) {
                // The inbox reports every opened entry here, and only those that carry the marker
                // hold percentage documents. The rest are left alone.
                if (!entry || !entry->text.contains(PercentileManager::kMarker))
                    return;
                // Null when the settings have no element for this mode; the entry then opens
                // without the lock panel and without a background picture.
                const auto* element = inboxSettings.elementOf(entry->mod);
                // Reset before opening, so a value left over from an earlier entry cannot carry
                // over to this one.
                m_bars->showAdOnClose = false;
                m_bars->openText(templates.OrtakButonlar(entry->text), {}, entry,
                                 element && element->isLockPanelActive);
                const QString background = element ? element->backgroundImage : QString();
                m_bars->SetBackgroundImage(!background.isEmpty(),
                                           background.isEmpty() ? QUrl() : photos.GetSprite(background));
            });

    // The text scratch card over the message, and the picture quiz beside the answers.
    m_scratch = std::make_unique<LurovaScratch>(platform.loop, platform.random, clearPause);
    connect(&engine, &ChatManager::focusPanelWanted, this,
            [this, &engine](const QString& kind, quint64 last) {
                // The kind is checked because the same signal also announces the book, which
                // PanelWiring handles.
                if (kind == QStringLiteral("scratch"))
                    m_scratch->OpenPanel(engine.column()->messageTexts(last));
            });
    const PreferencesObject& preferences = chat.preferences();
    // The quiz reads its pictures from the photo registry and its next chats from the engine's
    // online cache. The IDs, the loading picture and the service address are copied in here, so
    // later changes to them are not seen.
    m_quiz = std::make_unique<ScratchQuiz>(
        platform.loop,
        ScratchQuiz::Links{
            .setVariable =
                [&player](const QString& name, const QString& value) {
                    player.AddElementToChatVariableList(name, value);
                },
            .ClickAnswerBubble =
                [&engine](SharedChat next) { engine.ClickAnswerBubble(std::move(next), 0, 0, false); },
            .disableAnswers = [&engine] { engine.column()->setAnswersEnabled(false); },
            .scratchChat =
                [&engine](const OnlineSohbetData& chat) {
                    return GetKazimaSohbet(chat, engine.modSohbetManager().onlineSohbetCache());
                },
            .picture = [&photos](const QString& name) { return photos.GetSprite(name); },
            .downloaded = [&photos](const QString& name) { return photos.GetDownloadedSprite(name); },
            .fetch =
                [&photos](const QString& name, QObject* owner, std::function<void(const QUrl&)> done) {
                    // The registry answers at once with its placeholder, then with the download.
                    photos.resolve(name, owner, [&photos, done](const QUrl& picture, QSizeF) {
                        // The comparison is what tells the two calls apart: the placeholder is
                        // dropped, and done runs only for another picture. A done that ran for the
                        // placeholder would take the waiting picture for the finished one.
                        if (picture != photos.defaultLoadingContent())
                            done(picture);
                    });
                },
            .wheelChartId = preferences.wheelChartConentPhotoId,
            .profilePhotoId = preferences.kullaniciPhotoId,
            .loadingPicture = preferences.defaultLoadingContent2,
            .gifAddress = gifAddress(platform),
        });
    engine.endOfChat().registerActivity(EndOfChatStep::Row::scratchQuiz, m_quiz.get());
    // This hook and the two after it capture this object, which is why the destructor clears
    // readingHooks before the quiz is destroyed.
    engine.readingHooks.openScratchQuiz = [this](const OnlineSohbetData& chat) { m_quiz->OpenPanel(chat); };
    engine.readingHooks.takeScratchDelay = [this] { return float(m_quiz->takeKazimaSonuBekleme()); };
    engine.readingHooks.answerStepEnded = [this] { m_quiz->CancelCard(); };

    // The fortune calendar, open beside the chat while the chat is in its mode.
    DateTimeOperations& dates = state.dates();
    m_calendar = std::make_unique<FortuneClender>(
        platform.loop, loadSettingsAsset<FortuneClenderData>(platform.shipped, "FortuneClenderData"),
        FortuneClender::Links{
            .variable = [&player](const QString& name) { return player.GetChatVariableValue(name); },
            .setVariable =
                [&player](const QString& name, const QString& value) {
                    player.AddElementToChatVariableList(name, value);
                },
            .ClickVirtualButton = [&engine](const QString& mod) { engine.ClickVirtualButton(mod); },
            .setLastScreenShiftedMod =
                [&engine](const QString& mod) { engine.flow().lastScreenShiftedMod = mod; },
            .templates = [&templates](const QString& text) { return templates.OrtakButonlar(text); },
            .today = [&dates] { return dates.serverDate().date(); },
            .record = [&player]() -> PlayerData& { return player.datas(); },
            .isNotFound =
                [&engine](const QString& text) {
                    // Compares against the first text of the engine's not-found chat. With no such
                    // chat, or one without texts, the answer is false, so front() is never called
                    // on an empty list.
                    const SharedChat notFound = engine.notFoundChat();
                    return notFound && !notFound->aciklamalar.empty() &&
                           notFound->aciklamalar.front() == text;
                },
            .turkish = [&state] { return state.language()->IsTurkish(); },
        });
    engine.endOfChat().registerActivity(EndOfChatStep::Row::fortuneCalendar, m_calendar.get());
    // The calendar itself is the receiver, so Qt drops the connection when the calendar is
    // destroyed.
    connect(&engine, &ChatManager::onSohbetChanged, m_calendar.get(), &FortuneClender::SetText);

    // The photo readings.
    ChatScreen& screen = *presentation.screen();
    const auto tiles = [&screen] { return screen.answerBubbles(); };
    // Acts as if the player had tapped the last photo tile, for a photo that came from the gallery
    // or the camera. Both the photo reading and the camera manager use it.
    const auto tapLastTile = [&engine, &screen] {
        const std::vector<AnswerBubble*>& answers = screen.answerBubbles();
        // Searches from the back, so among tile A, tile B and a plain answer C it finds B.
        const auto last =
            std::find_if(answers.rbegin(), answers.rend(), [](AnswerBubble* a) { return a->isTile(); });
        const SharedChat shown = engine.flow().sohbet;
        // No tile, a tile without an answer, or no chat on screen: the chat still has to move on,
        // so a click without a next chat is sent instead.
        if (last == answers.rend() || !(*last)->answer() || !shown) {
            engine.ClickAnswerBubble(nullptr, 0, 0, false);
            return;
        }
        // Follows the tile's own answer to its next chat. The last argument asks for a reply
        // bubble unless the chat on screen has tepkiBalonuYok set.
        engine.ClickAnswerBubble(
            CurrentSonrakiSohbetHavuzu(*(*last)->answer(), engine.modSohbetManager().onlineSohbetCache()),
            (*last)->bubbleType(), (*last)->textVariation(), !shown->tepkiBalonuYok);
    };
    ServerSession& session = services.serverSession;
    m_classifier =
        std::make_unique<ClassifierClient>(platform.http, platform.settings, platform.server, &session);
    m_gallery = std::make_unique<GalleryPicker>(platform.settings.value("gallery.folder"));
    CloudStorage& storage = services.storage;
    LoadingMenuManager& loading = *services.loading();
    // The reading talks to the chat only through these links. When the engine has no reachable
    // function, the network counts as reachable, so a missing check does not block a reading.
    m_photos = std::make_unique<KahveFalManager>(
        platform.loop, *m_classifier, *m_gallery,
        KahveFalManager::Chat{
            .variable = [&player](const QString& name) { return player.GetChatVariableValue(name); },
            .write = [&player](const QString& name, const QString& value,
                               bool save) { player.AddElementToChatVariableList(name, value, save); },
            .ClickVirtualButton = [&engine](const QString& mod) { engine.ClickVirtualButton(mod); },
            .continueChat = [&engine] { engine.ClickAnswerBubble(nullptr, 0, 0, false); },
            .tapLastTile = tapLastTile,
            .tiles = tiles,
            .reachable = [&engine] { return !engine.services().reachable || engine.services().reachable(); },
            .loading = [&loading](bool shown) { loading.SetActive(shown); },
            .profilePhoto =
                [&storage, &session, &player](QObject* owner, std::function<void(const QImage&)> done) {
                    // The photo is stored under its own extension, and the record names the current one.
                    const QString link = player.datas().profilePhotoLink.value_or(QString());
                    // Only a name that belongs to the signed-in user is read from storage. For any
                    // other, an absent link included, done gets an empty image at once, so the
                    // caller is not left waiting.
                    if (!ProfilePhoto::isOwnPhotoName(link, session.uid())) {
                        done({});
                        return;
                    }
                    storage.read("UserImages/" + link, owner,
                                 [done](const std::optional<QByteArray>& content, const QString&) {
                                     // A failed read and bytes that cannot be decoded both end as
                                     // a null image, so the receiver has one case to test.
                                     done(content ? QImage::fromData(*content) : QImage());
                                 });
                },
            .keepPhotos =
                [&presentation, &player](const QString& mode, const std::vector<QImage>& photos) {
                    // Stored under the mode name, which is how the stage's readingPhotos finds
                    // them again when the message is saved.
                    presentation.readingPhotos().keep(mode, photos, player.datas());
                },
        });
    m_answerFunctions = &presentation.answerFunctions();
    m_answerFunctions->setPhotoReading(m_photos.get());
    KahveFalManager& reading = *m_photos;
    specials.setCoffeeBackground([&reading] { reading.KahveFaliArkaplanAyarla(true); });
    engine.endOfChat().setPhotoReadings(
        {.camera = [&reading](const QString& mode) { reading.startCameraReading(mode); },
         .gallery =
             [this, &reading](const QString& mode) {
                 // Clears the photos the online panel gathered before, so a fresh gallery choice
                 // does not add to an old one. It has to happen before the gallery starts, and
                 // only for this mode.
                 if (mode == u"online kahve falı fotoğraf seç")
                     m_online->clearPhotos();
                 reading.startGalleryReading(mode);
             }});

    // The online readings.
    const BilgiEkraniSettings texts =
        loadSettingsAsset<BilgiEkraniSettings>(platform.shipped, "BilgiEkraniSettings");
    InboxManager* list = inbox.list();
    // The write link reports through one text, where an empty one means success. One panel serves
    // both online readings, which differ by type.
    m_online = std::make_unique<OnlineFalPanel>(
        OnlineFalPanel::Services{
            .variable = [&player](const QString& name) { return player.GetChatVariableValue(name); },
            .isTurkish = [&state] { return state.language()->IsTurkish(); },
            .ClickVirtualButton = [&engine](const QString& mod) { engine.ClickVirtualButton(mod); },
            .setOtomatikOdak = [&engine](bool paused) { engine.setOtomatikOdak(paused); },
            .userId = [&session] { return session.uid(); },
            .write =
                [&services](const QString& path, const QByteArray& json, QObject* owner,
                            std::function<void(const QString&)> done) {
                    services.database.SetData(
                        path, QString::fromUtf8(json), owner, [done] { done({}); },
                        [done](const QString& reason) {
                            // A failure that comes without a reason gets the text "failed", since
                            // an empty one would be read as success.
                            done(reason.isEmpty() ? QStringLiteral("failed") : reason);
                        });
                },
            .upload =
                [&storage](const QString& path, const QByteArray& bytes, QObject* owner,
                           std::function<void(const QString&)> done) {
                    storage.upload(path, bytes, owner, [done](const QString& error) { done(error); });
                },
            .requestGpt =
                [&inbox](const QString& text, int type, std::function<void(bool)> sent) {
                    // Type 0 asks for the ruya fortune and any other number for dertles.
                    inbox.ai().RequestGpt(text, type == 0 ? FortuneType::ruya : FortuneType::dertles,
                                          std::move(sent));
                },
            .addToInbox =
                [&player, list](RenderedText::Text entry) {
                    // The entry is in the record before the save, so it is saved with it, and the
                    // list is refreshed last so that it shows the entry.
                    appendToInbox(player.datas(), std::move(entry));
                    player.SavePlayerData();
                    if (list)
                        list->UpdateUI();
                },
            .serverSeconds = [&state] { return state.dates().serverUnixTimeStamp() / 1000; },
            .now =
                [&platform, &state] {
                    // Time and language are both read at the call. The function keeps a reference
                    // to the platform, which must outlive the panel.
                    return Moment{platform.clock.now(), state.language()->language()};
                },
        },
        platform.random, texts);
    OnlineFalPanel& online = *m_online;
    // The two readings need each other, so these callbacks can be set only once both exist. Photos
    // and dropped indexes go to the online panel, and its reset comes back to the photo reading,
    // which keeps the two in step.
    reading.onlinePhoto = [&reading, &online](const QImage& photo) {
        online.OnlineFalPhotoProcess(photo, reading.photoUploadType == 1, reading.gerekenFotografSayisi);
    };
    reading.onlinePhotoDropped = [&online](int index) { online.dropPhoto(index); };
    online.readingReset = [&reading] { reading.reset(); };
    // The same panel is registered under both rows, so either one leads to it.
    engine.endOfChat().registerActivity(EndOfChatStep::Row::onlineDertles, m_online.get());
    engine.endOfChat().registerActivity(EndOfChatStep::Row::onlineRuya, m_online.get());

    // The in-chat camera.
    if (!camera) {
        // Held by a member because the camera manager receives only a reference and uses it for as
        // long as it lives.
        m_ownCamera = std::make_unique<DeviceCamera>();
        camera = m_ownCamera.get();
    }
    // Built after the photo reading, which it takes as an argument. photosLeft returns a
    // reference, so the manager works directly on the engine's own count of photos still to take
    // and no second count can drift from it.
    m_camera = std::make_unique<LurovaCameraManager>(
        platform.loop, *camera, reading,
        LurovaCameraManager::Chat{
            .mod = [&player] { return player.Mod(); },
            .writeMod = [&player](const QString& mod) { player.AddElementToChatVariableList("mod", mod); },
            .photosLeft = [&engine]() -> int& { return engine.flow().cekilecekFotografSayisi; },
            .tiles = tiles,
            .tapLastTile = tapLastTile,
            .isPhotographChat =
                [&engine] { return engine.flow().sohbet && engine.flow().sohbet->IsPhotographMode(); },
        });
    LurovaCameraManager& cameraManager = *m_camera;
    // The photo reading and the online panel both report the end of a request to the one camera
    // manager. They were built before it, so they learn of it only here.
    reading.cameraEndOfRequest = [&cameraManager] { cameraManager.EndOfRequest(); };
    online.cameraEndOfRequest = [&cameraManager] { cameraManager.EndOfRequest(); };
    engine.readingHooks.cameraActivity = [&cameraManager](bool active) {
        cameraManager.SetCameraActivity(active);
    };
    // Leaving the chat hides the camera's area with it.
    connect(&engine, &ChatManager::screenChanged, m_camera.get(), [&engine, &cameraManager] {
        // Only leaving the chat does something here; coming back does not switch the camera on
        // again.
        if (!engine.isChatScreenActive())
            cameraManager.SetCameraActivity(false);
    });
}

// The engine and the chat's screens outlive the readings: they must not call into them once they are gone.
ReadingWiring::~ReadingWiring()
{
    // Runs before the members are destroyed, so the engine and the answer functions let go of the
    // readings while these are still whole.
    m_engine->readingHooks = {};
    m_engine->endOfChat().setPhotoReadings({});
    m_engine->specialFunctions().setCoffeeBackground({});
    m_answerFunctions->setPhotoReading(nullptr);
}

// To be called after construction, with an intro that outlives the photo reading, because both
// callbacks keep a reference to it.
void ReadingWiring::connectIntro(IntroManager& intro)
{
    m_photos->coffeeBackground = [&intro](bool changeWallpaper) {
        intro.SetKahveFaliWallpaperActive(changeWallpaper);
    };
    m_photos->chatWallpaper = [&intro] { intro.SetChatWallpaperActive(); };
}

void ReadingWiring::connectHome(HomeWiring& home)
{
    WelcomeScreen& welcome = *home.welcome();
    // Drops the pending advert once the player is no longer looking at the inbox. With page 1
    // shown the flag stays; with page 0 shown, or page 1 while the welcome screen is hidden, it is
    // cleared.
    const auto left = [this, &welcome] {
        if (!welcome.shown() || welcome.page() != kInboxPage)
            m_bars->showAdOnClose = false;
    };
    // Both signals are needed, as either the page or the screen's visibility can change without
    // the other.
    connect(&welcome, &WelcomeScreen::pageChanged, this, left);
    connect(&welcome, &WelcomeScreen::shownChanged, this, left);
}

} // namespace lurova
