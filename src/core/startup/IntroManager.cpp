/*
 * Leads the app from its loading panel to the home screen or the chat, choosing the panel and
 * wallpaper on the way. Initialize runs as a routine through the checks in order: connection,
 * account, online data, maintenance and version; a check that fails shows its own panel and ends
 * the routine. A user who has seen the intro gets it again briefly, timed by frame, while a new
 * one goes to the onboarding, and OnboardingEnded then brings them to the same intro. The flags
 * introDone and goToChatScreen tell frame when to act and where the intro leads.
 */
#include "core/startup/IntroManager.h"

#include "core/CurrentPlayerData.h"
#include "core/SeasonNames.h"
#include "core/account/AuthenticationManager.h"
#include "core/account/LoginPanelHandler.h"
#include "core/online/AuthClient.h"
#include "core/online/InternetConnectionChecker.h"
#include "core/sync/OnlineRecord.h"
#include "platform/Audio.h"
#include "platform/FrameLoop.h"
#include "platform/Random.h"

#include <QDebug>

#include <algorithm>

namespace lurova {
namespace {

// The first is the name of a chat variable and the others are values compared with it; kVideo is
// also compared with the wallpaper variable.
const QString kIntroKind = QStringLiteral("introtipi");
const QString kSound = QStringLiteral("ses");
const QString kVideo = QStringLiteral("video");
const QString kSilent = QStringLiteral("sessiz");
const QString kNotChosen = QStringLiteral("ayarlanmadi");

QString drawn(const std::vector<QString>& list, Random& random)
{
    // An empty list gives an empty name instead of an index into nothing.
    if (list.empty())
        return {};
    return list[std::size_t(random.integer(0, qint64(list.size())))];
}

} // namespace

IntroManager::IntroManager(Services services)
    : m_loop(services.loop), m_random(services.random), m_audio(services.audio), m_probe(services.probe),
      m_player(services.player), m_seasons(services.seasons), m_accounts(services.accounts),
      m_authentication(services.authentication), m_record(services.record), m_login(services.login),
      m_handOver(services.handOver), m_version(std::move(services.runningVersion)),
      m_editVideos(std::move(services.editVideos)), m_kahveFaliVideos(std::move(services.kahveFaliVideos))
{
    // The loading panel is up from construction, before anyone asks for Initialize.
    m_loadingRoutine.start(SetActiveLoadingPanel(true));
    connect(&m_loop, &FrameLoop::ticked, this, &IntroManager::frame);
    connect(&m_authentication, &AuthenticationManager::initializeRequested, this,
            &IntroManager::startInitialize);
    // Waiting for the content before the chat opens: the player state's own listener runs first.
    connect(&m_player, &CurrentPlayerData::onlineDatabaseLoadEvent, this, [this] {
        // The flag is cleared before the call, because IntroDoneEvent may set it again, and so
        // that later loads do not reopen the chat.
        if (std::exchange(m_waitingForContent, false))
            IntroDoneEvent();
    });
}

IntroManager::~IntroManager() = default;

QString IntroManager::variable(const QString& name) const
{
    return m_player.GetChatVariableValue(name);
}

void IntroManager::setPanel(Panel panel)
{
    m_panel = panel;
    emit panelChanged();
}

void IntroManager::startInitialize()
{
    m_sequence.start(Initialize());
}

void IntroManager::RestartInitiliazeApp()
{
    m_record.hideCouldNotBeReached();
    m_loadingRoutine.start(SetActiveLoadingPanel(true));
    startInitialize();
}

Routine IntroManager::SetActiveLoadingPanel(bool value)
{
    // Hiding takes effect at once. Showing brings the panel first and its spinner after the delay,
    // so a short load passes without one.
    m_loadingPanel = value;
    m_loadingSpinner = false;
    emit panelChanged();
    if (!value)
        co_return;
    co_await m_loop.seconds(kSpinnerDelaySeconds);
    m_loadingSpinner = true;
    emit panelChanged();
}

Routine IntroManager::Initialize()
{
    co_await m_loop.until([this] { return m_probe.IsChecked(); });
    m_player.Initiliaze(m_seasons);
    co_await m_loop.endOfFrame();

    m_editClip = drawn(m_editVideos, m_random);
    m_kahveFaliClip = drawn(m_kahveFaliVideos, m_random);
    m_chatVideo = false;
    emit wallpaperChanged();

    if (!m_probe.IsConnected()) {
        // Set although nothing was read, so a wait on this flag does not hang while offline.
        m_player.onlineDataChecked = true;
        m_loadingRoutine.start(SetActiveLoadingPanel(false));
        setPanel(Panel::NoInternet);
        qInfo().noquote() << "İnternet bağlantısı sağlanamadığı için uygulama kapatıldı!";
        co_return;
    }
    // Without an account the sequence ends at the sign-in panel and reads no online data; it has
    // to be started anew after the sign-in.
    if (!m_accounts.currentUser()) {
        if (m_loadingPanel)
            m_loadingRoutine.start(SetActiveLoadingPanel(false));
        m_login.SetActivePanel(LoginPanelHandler::SubPanel::SignIn);
        setPanel(Panel::SignIn);
        SetTerminalWallpaperActive();
        tail(true);
        co_return;
    }

    // The read belongs to this object, not to the player state, so its 30 s limit outlives a failed read.
    m_records.start(m_record.GetUserDataOnline());
    if (variable(kIntroKind) == kVideo)
        m_player.AddElementToChatVariableList(kIntroKind, kSilent);

    co_await m_loop.until([this] { return m_player.onlineDataChecked; });
    if (m_loadingPanel)
        m_loadingRoutine.start(SetActiveLoadingPanel(false));

    const auto& local = m_player.localPlayerDatas();
    // Maintenance comes before the version, so an outdated app shows the maintenance panel while
    // both apply.
    if (local.bakimDurumu) {
        setPanel(Panel::Maintenance);
        qInfo().noquote() << "Uygulamada şuan <color=red><b>bakım</b></color=red> uygulanmakta";
        co_return;
    }
    qInfo().noquote() << "Uygulamada şuan bakım çalışması mevcut değil.";
    // The running version must appear in the list exactly. An empty list turns every version away.
    if (std::find(local.releaseVersions.begin(), local.releaseVersions.end(), m_version) ==
        local.releaseVersions.end()) {
        setPanel(Panel::Version);
        qInfo().noquote() << "Bu sürüm kullanıma uygun değil. Lütfen güncel sürümü indir!: " + m_version;
        introDone = true;
        emit panelChanged();
        co_return;
    }
    qInfo().noquote() << "Sürüm kullanılabilir: " + m_version;

    PlayerData& datas = m_player.datas();
    // The flag makes this happen once; later starts keep the energy the user has.
    if (!datas.ilkeEnerjiVerildi) {
        datas.energy = 0;
        datas.konsantrasyon = 0;
        datas.ilkeEnerjiVerildi = true;
    }
    if (const auto& user = m_accounts.currentUser())
        qInfo().noquote() << "E-posta doğrulandı:" << user->emailVerified
                          << "Sağlayıcılar:" << user->providers.join(", ");

    if (datas.introGosterildi) {
        m_login.DeactivateSignInMenu();
        setPanel(Panel::PhotoIntro);
        const QString kind = variable(kIntroKind);
        // Kinds outside these three get a short random timer, which frame uses for the silent one.
        if (kind != kSound && kind != kNotChosen && kind != kVideo)
            introVideoTimer = m_random.real(0.1, 0.2);
        // The returning user's intro has its sound ready; only the kind "with sound" starts it by itself.
        if (kind == kSound)
            m_audio.playEffect(QString::fromLatin1(kIntroSound));
        // False leaves the intro open for frame to time and end. The other callers pass true,
        // which keeps frame idle behind their panels.
        tail(false);
        co_return;
    }
    qInfo().noquote() << "Terminal paneli açılıyor";
    m_login.DeactivateSignInMenu();
    setPanel(Panel::Onboarding);
    SetTerminalWallpaperActive();
    tail(true);
    m_handOver.openOnboarding();
}

void IntroManager::tail(bool done)
{
    introDone = done;
    const double quotient = canvasWidth / 540;
    if (quotient > 1)
        m_videoScale *= quotient;
    m_kahveFaliShown = false;
    emit panelChanged();
    emit wallpaperChanged();
}

void IntroManager::frame(double deltaTime)
{
    // The intro is timed only while it is the open panel, is not yet done and is marked as shown
    // in the player's data.
    if (!m_player.datas().introGosterildi || introDone || m_panel != Panel::PhotoIntro)
        return;
    const QString kind = variable(kIntroKind);
    if (kind == kSound || kind == kNotChosen || kind == kVideo) {
        // Subtracted before the test: with 0.15 s left and frames of 0.1 s, the second frame ends
        // the intro.
        m_audioExtraDelay -= deltaTime;
        if (m_audioExtraDelay > 0)
            return;
    } else if (kind == kSilent) {
        // Tested before the subtraction: the same 0.15 s runs out on the second frame, and the
        // third ends the intro.
        if (introVideoTimer > 0) {
            introVideoTimer -= deltaTime;
            return;
        }
    }
    // Any other kind, an empty one too, ends the intro at once rather than never.
    endPhotoIntro();
}

void IntroManager::endPhotoIntro()
{
    m_fade.start(fadeTransition());
    introDone = true;
    // The choice falls to silent once this intro has played, so the next start takes the short
    // timer.
    if (variable(kIntroKind) == kNotChosen)
        m_player.AddElementToChatVariableList(kIntroKind, kSilent);
    // Home opens in either case; after the onboarding the chat follows on top of it, or waits for
    // its content.
    showHome();
    if (goToChatScreen)
        IntroDoneEvent();
}

void IntroManager::showHome()
{
    m_login.DeactivateSignInMenu();
    SetEditWallpaperActive();
    setPanel(Panel::None);
    m_handOver.openHome();
}

Routine IntroManager::fadeTransition()
{
    m_transition = true;
    emit panelChanged();
    co_await m_loop.seconds(kTransitionSeconds);
    m_transition = false;
    emit panelChanged();
}

void IntroManager::OnboardingEnded()
{
    goToChatScreen = true;
    // Both this flag and the introDone reset inside SetIntroWallpaperActive are needed: with
    // either missing, frame would return early and the intro would stay open.
    m_player.datas().introGosterildi = true;
    SetIntroWallpaperActive();
    setPanel(Panel::PhotoIntro);
    // The intro after the interview is the first one the user meets: it always starts its sound.
    m_audio.playEffect(QString::fromLatin1(kIntroSound));
}

void IntroManager::IntroDoneEvent()
{
    // Without the content this shows the loading panel and arms the listener set in the
    // constructor, which calls here again once the content is loaded.
    if (m_player.isDatabaseLoaded()) {
        setPanel(Panel::None);
        m_handOver.openChat();
        SetChatWallpaperActive();
        return;
    }
    m_player.showContentLoadingPanel(true);
    m_waitingForContent = true;
}

void IntroManager::SetIntroWallpaperActive()
{
    m_wallpaper = Wallpaper::Intro;
    introDone = false;
    m_gyro = false;
    m_kahveFaliShown = false;
    emit wallpaperChanged();
    emit panelChanged();
}

void IntroManager::SetEditWallpaperActive()
{
    m_wallpaper = Wallpaper::Edit;
    m_editVideoPlays = variable(QStringLiteral("kalite")) == QLatin1String("normal");
    m_gyro = false;
    m_kahveFaliShown = false;
    emit wallpaperChanged();
}

void IntroManager::SetChatWallpaperActive()
{
    m_wallpaper = Wallpaper::Chat;
    // In the chat the video and the gyro exclude each other: a moving clip turns the tilt effect
    // off.
    m_chatVideo = variable(QStringLiteral("wallpaper tipi")) == kVideo;
    m_gyro = !m_chatVideo;
    emit wallpaperChanged();
    // Runs on each switch to the chat wallpaper, and puts the chat's own clip back if the coffee
    // clip had replaced it.
    m_kahveFali.start(KahveFaliExitDelay());
}

void IntroManager::SetTerminalWallpaperActive()
{
    m_wallpaper = Wallpaper::Terminal;
    m_chatVideo = false;
    m_gyro = true;
    emit wallpaperChanged();
}

void IntroManager::SetKahveFaliWallpaperActive(bool changeWallpaper)
{
    startKahveFali(changeWallpaper);
}

void IntroManager::startKahveFali(bool changeWallpaper)
{
    m_kahveFali.start(KahveFaliDelay(changeWallpaper));
}

Routine IntroManager::KahveFaliDelay(bool changeWallpaper)
{
    co_await m_loop.seconds(2);
    // Without a change of wallpaper the reading is still marked as shown, while the clip and the
    // background stay as they are.
    if (changeWallpaper) {
        m_wallpaper = Wallpaper::KahveFali;
        m_chatClip = m_kahveFaliClip;
        m_chatVideo = true;
        m_gyro = true;
    }
    m_kahveFaliShown = true;
    emit wallpaperChanged();
}

Routine IntroManager::KahveFaliExitDelay()
{
    co_await m_loop.seconds(0.3);
    m_kahveFaliShown = false;
    // The coffee clip stood in for the chat's own clip only while the reading's background was up.
    m_chatClip = m_chatWallpaperClip;
    m_chatVideo = variable(QStringLiteral("wallpaper tipi")) == kVideo;
    m_gyro = !m_chatVideo;
    // Another wallpaper chosen during the 0.3 s is kept; only the coffee one gives way to the
    // chat's.
    if (m_wallpaper == Wallpaper::KahveFali)
        m_wallpaper = Wallpaper::Chat;
    emit wallpaperChanged();
}

} // namespace lurova
