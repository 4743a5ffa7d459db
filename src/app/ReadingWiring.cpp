#include "app/ReadingWiring.h"

#include "app/ChatWiring.h"
#include "app/InboxWiring.h"
#include "app/PresentationWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "core/SettingsAssets.h"
#include "core/startup/IntroManager.h"
#include "home/camera/QtCameraDevice.h"
#include "model/Inbox.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "presentation/AnswerBubble.h"
#include "readings/tarot/TarotSettings.h"

namespace lurova {
namespace {

// The device cameras, as the in-chat camera asks for them.
class DeviceCamera final : public ChatCameraDevice {
public:
    std::vector<Camera> cameras() const override
    {
        std::vector<Camera> list;
        for (const CameraDevice::Camera& camera : m_device.cameras())
            list.push_back({camera.id, camera.front});
        return list;
    }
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

ReadingWiring::ReadingWiring(const Platform& platform, StateWiring& state, ServiceWiring& services,
                             ChatWiring& chat, PresentationWiring& presentation, InboxWiring& inbox,
                             ChatCameraDevice* camera)
{
    ChatManager& engine = *chat.manager();
    CurrentPlayerData& player = *state.playerData();
    SpecialFunctions& specials = engine.specialFunctions();
    specials.tarot = TarotSettings::defaultModes();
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

    // The photo readings.
    ChatScreen& screen = *presentation.screen();
    const auto tiles = [&screen] { return screen.answerBubbles(); };
    const auto tapLastTile = [&engine, &screen] {
        const std::vector<AnswerBubble*>& answers = screen.answerBubbles();
        const auto last =
            std::find_if(answers.rbegin(), answers.rend(), [](AnswerBubble* a) { return a->isTile(); });
        const SharedChat shown = engine.flow().sohbet;
        if (last == answers.rend() || !(*last)->answer() || !shown) {
            engine.ClickAnswerBubble(nullptr, 0, 0, false);
            return;
        }
        engine.ClickAnswerBubble(
            CurrentSonrakiSohbetHavuzu(*(*last)->answer(), engine.modSohbetManager().onlineSohbetCache()),
            (*last)->bubbleType(), (*last)->textVariation(), !shown->tepkiBalonuYok);
    };
    m_classifier = std::make_unique<ClassifierClient>(platform.http, platform.settings, platform.server);
    m_gallery = std::make_unique<GalleryPicker>(platform.settings.value("gallery.folder"));
    CloudStorage& storage = services.storage;
    ServerSession& session = services.serverSession;
    LoadingMenuManager& loading = *services.loading();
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
                [&storage, &session](QObject* owner, std::function<void(const QImage&)> done) {
                    if (session.uid().isEmpty()) {
                        done({});
                        return;
                    }
                    storage.read("UserImages/" + session.uid() + ".jpg", owner,
                                 [done](const std::optional<QByteArray>& content, const QString&) {
                                     done(content ? QImage::fromData(*content) : QImage());
                                 });
                },
        });
    presentation.answerFunctions().setPhotoReading(m_photos.get());
    KahveFalManager& photos = *m_photos;
    specials.setCoffeeBackground([&photos] { photos.KahveFaliArkaplanAyarla(true); });
    engine.endOfChat().setPhotoReadings(
        {.camera = [&photos](const QString& mode) { photos.startCameraReading(mode); },
         .gallery =
             [this, &photos](const QString& mode) {
                 if (mode == u"online kahve falı fotoğraf seç")
                     m_online->clearPhotos();
                 photos.startGalleryReading(mode);
             }});

    // The online readings.
    const BilgiEkraniSettings texts =
        loadSettingsAsset<BilgiEkraniSettings>(platform.shipped, "BilgiEkraniSettings");
    InboxManager* list = inbox.list();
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
                            done(reason.isEmpty() ? QStringLiteral("failed") : reason);
                        });
                },
            .upload =
                [&storage](const QString& path, const QByteArray& bytes, QObject* owner,
                           std::function<void(const QString&)> done) {
                    storage.upload(path, bytes, owner, [done](const QString& error) { done(error); });
                },
            .requestGpt =
                [&inbox](const QString& text, int type) {
                    inbox.ai().RequestGpt(text, type == 0 ? FortuneType::ruya : FortuneType::dertles);
                },
            .addToInbox =
                [&player, list](RenderedText::Text entry) {
                    appendToInbox(player.datas(), std::move(entry));
                    player.SavePlayerData(true);
                    if (list)
                        list->UpdateUI();
                },
            .serverSeconds = [&state] { return state.dates().serverUnixTimeStamp() / 1000; },
            .now =
                [&platform, &state] {
                    return Moment{platform.clock.now(), state.language()->language()};
                },
        },
        platform.random, texts);
    OnlineFalPanel& online = *m_online;
    photos.onlinePhoto = [&photos, &online](const QImage& photo) {
        online.OnlineFalPhotoProcess(photo, photos.photoUploadType == 1, photos.gerekenFotografSayisi);
    };
    online.readingReset = [&photos] { photos.reset(); };
    engine.endOfChat().registerActivity(EndOfChatStep::Row::onlineDertles, m_online.get());
    engine.endOfChat().registerActivity(EndOfChatStep::Row::onlineRuya, m_online.get());

    // The in-chat camera.
    if (!camera) {
        m_ownCamera = std::make_unique<DeviceCamera>();
        camera = m_ownCamera.get();
    }
    m_camera = std::make_unique<LurovaCameraManager>(
        platform.loop, *camera, photos,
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
    photos.cameraEndOfRequest = [&cameraManager] { cameraManager.EndOfRequest(); };
    online.cameraEndOfRequest = [&cameraManager] { cameraManager.EndOfRequest(); };
    engine.cameraActivity = [&cameraManager](bool active) { cameraManager.SetCameraActivity(active); };
}

ReadingWiring::~ReadingWiring() = default;

void ReadingWiring::connectIntro(IntroManager& intro)
{
    m_photos->coffeeBackground = [&intro](bool changeWallpaper) {
        intro.SetKahveFaliWallpaperActive(changeWallpaper);
    };
    m_photos->chatWallpaper = [&intro] { intro.SetChatWallpaperActive(); };
}

} // namespace lurova
