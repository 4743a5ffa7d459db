// The start-up sequence and the moving backgrounds behind every screen. The sequence waits for the probe,
// loads the saves and takes one road: offline, nobody signed in, a first run or a returning user, with the
// maintenance and version gates on the way.
#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace lurova {

class Audio;
class AuthClient;
class AuthenticationManager;
class CurrentPlayerData;
class FrameLoop;
class InternetConnectionChecker;
class LoginPanelHandler;
class OnlineRecord;
class Random;
class SeasonNames;

// Where the sequence hands over to the areas above it.
class StartupHandOver {
public:
    virtual ~StartupHandOver() = default;

    // The onboarding interview of a first run; it ends with `IntroManager::OnboardingEnded`.
    virtual void openOnboarding() = 0;
    // The chat, once the content is in.
    virtual void openChat() = 0;
    // The home screen, at the end of the photo intro; it clears the saved "mod" and runs its start event.
    virtual void openHome() = 0;
};

class IntroManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::IntroManager::Panel panel READ panel NOTIFY panelChanged)
    Q_PROPERTY(bool loadingPanel READ loadingPanel NOTIFY panelChanged)
    Q_PROPERTY(bool loadingSpinner READ loadingSpinner NOTIFY panelChanged)
    Q_PROPERTY(bool introDone READ introDoneFlag NOTIFY panelChanged)
    Q_PROPERTY(bool transition READ transition NOTIFY panelChanged)
    Q_PROPERTY(lurova::IntroManager::Wallpaper wallpaper READ wallpaper NOTIFY wallpaperChanged)
    Q_PROPERTY(bool gyroActive READ gyroActive NOTIFY wallpaperChanged)
    Q_PROPERTY(bool chatVideo READ chatVideo NOTIFY wallpaperChanged)
    Q_PROPERTY(bool kahveFaliContent READ kahveFaliContent NOTIFY wallpaperChanged)
    Q_PROPERTY(QString chatClip READ chatClip NOTIFY wallpaperChanged)
    Q_PROPERTY(QString editClip READ editClip NOTIFY wallpaperChanged)
    Q_PROPERTY(bool editVideoPlays READ editVideoPlays NOTIFY wallpaperChanged)
    Q_PROPERTY(double videoScale READ videoScale NOTIFY wallpaperChanged)

public:
    // What the sequence shows in front; `none` once it has handed over.
    enum class Panel { None, NoInternet, SignIn, Maintenance, Version, Onboarding, PhotoIntro };
    Q_ENUM(Panel)
    // Which of the moving backgrounds is up.
    enum class Wallpaper { None, Intro, Edit, Chat, Terminal, KahveFali };
    Q_ENUM(Wallpaper)

    static constexpr double kSpinnerDelaySeconds = 2;
    static constexpr double kAudioExtraDelay = 0.5;
    // The shipped sound of the photo intro.
    static constexpr const char* kIntroSound = "crystal-chime";
    static constexpr double kTransitionSeconds = 0.5;
    static constexpr double kCanvasWidth = 500;
    // The chat's background clip, when the player chose the video.
    static constexpr const char* kChatClip = "chat-nebula";

    struct Services {
        FrameLoop& loop;
        Random& random;
        Audio& audio;
        InternetConnectionChecker& probe;
        CurrentPlayerData& player;
        const SeasonNames& seasons;
        AuthClient& accounts;
        AuthenticationManager& authentication;
        OnlineRecord& record;
        LoginPanelHandler& login;
        StartupHandOver& handOver;
        QString runningVersion;
        std::vector<QString> editVideos;
        std::vector<QString> kahveFaliVideos;
    };

    explicit IntroManager(Services services);
    ~IntroManager() override;

    // Runs the whole sequence from the beginning, over several frames.
    void startInitialize();
    // The retry of the could-not-be-reached panel.
    Q_INVOKABLE void RestartInitiliazeApp();
    Routine Initialize();
    Routine SetActiveLoadingPanel(bool value);
    void IntroDoneEvent();

    void SetIntroWallpaperActive();
    void SetEditWallpaperActive();
    void SetChatWallpaperActive();
    void SetTerminalWallpaperActive();
    void SetKahveFaliWallpaperActive(bool changeWallpaper);
    // The coffee reading's own background, started by the reading.
    void startKahveFali(bool changeWallpaper);

    // The home screen, as the end of a photo intro shows it.
    void showHome();
    // The onboarding's end: the intro ends and hands over to the chat.
    void OnboardingEnded();

    Panel panel() const { return m_panel; }
    bool loadingPanel() const { return m_loadingPanel; }
    bool loadingSpinner() const { return m_loadingSpinner; }
    bool introDoneFlag() const { return introDone; }
    bool transition() const { return m_transition; }
    Wallpaper wallpaper() const { return m_wallpaper; }
    bool gyroActive() const { return m_gyro; }
    bool chatVideo() const { return m_chatVideo; }
    bool kahveFaliContent() const { return m_kahveFaliShown; }
    QString chatClip() const { return m_chatClip; }
    QString editClip() const { return m_editClip; }
    bool editVideoPlays() const { return m_editVideoPlays; }
    double videoScale() const { return m_videoScale; }
    double canvasWidth = kCanvasWidth;

    bool introDone = false;
    bool goToChatScreen = false;
    double introVideoTimer = 0;

signals:
    void panelChanged();
    void wallpaperChanged();

private:
    void setPanel(Panel panel);
    void frame(double deltaTime);
    void endPhotoIntro();
    void tail(bool done);
    QString variable(const QString& name) const;
    Routine KahveFaliDelay(bool changeWallpaper);
    Routine KahveFaliExitDelay();
    Routine fadeTransition();

    FrameLoop& m_loop;
    Random& m_random;
    Audio& m_audio;
    InternetConnectionChecker& m_probe;
    CurrentPlayerData& m_player;
    const SeasonNames& m_seasons;
    AuthClient& m_accounts;
    AuthenticationManager& m_authentication;
    OnlineRecord& m_record;
    LoginPanelHandler& m_login;
    StartupHandOver& m_handOver;
    const QString m_version;
    const std::vector<QString> m_editVideos;
    const std::vector<QString> m_kahveFaliVideos;

    Panel m_panel = Panel::None;
    bool m_loadingPanel = false;
    bool m_loadingSpinner = false;
    bool m_transition = false;
    bool m_waitingForContent = false;
    Wallpaper m_wallpaper = Wallpaper::None;
    bool m_gyro = false;
    bool m_chatVideo = false;
    bool m_kahveFaliShown = false;
    QString m_chatClip = QString::fromLatin1(kChatClip);
    QString m_editClip;
    bool m_editVideoPlays = false;
    QString m_kahveFaliClip;
    // The chat's own clip, which the coffee clip stands in for only while the reading's background is up.
    QString m_chatWallpaperClip = QString::fromLatin1(kChatClip);
    double m_videoScale = 1;
    double m_audioExtraDelay = kAudioExtraDelay;

    RoutineSlot m_sequence;
    RoutineSlot m_loadingRoutine;
    RoutineSlot m_kahveFali;
    RoutineSlot m_fade;
    RoutineGroup m_records;
};

} // namespace lurova
