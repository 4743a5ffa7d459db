#include "app/StartupWiring.h"

#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/InboxWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "chat/ChatManager.h"
#include "core/SettingsAssets.h"
#include "core/adverts/AdManager.h"
#include "core/economy/EarnEnergyButton.h"
#include "core/economy/PlayerEconomy.h"
#include "core/store/SpeedUpProcessPopUp.h"
#include "core/store/StoreMenu.h"
#include "model/LevelData.h"
#include "model/PreferencesObject.h"
#include "platform/Desktop.h"
#include "platform/FrameLoop.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace lurova {
namespace {

// What following one of the app's pages grants, once.
constexpr int kFollowGold = 1;

} // namespace

StartupWiring::StartupWiring(const Platform& platform, StateWiring& state, ServiceWiring& services,
                             ChatWiring& chat, PresentationWiring&, InboxWiring& inbox, HomeWiring& home)
    : m_platform(platform), m_state(state), m_services(services), m_chat(chat), m_home(home)
{
    CurrentPlayerData& player = *state.playerData();
    m_record = std::make_unique<OnlineRecord>(platform.loop, platform.clock, platform.desktop, player,
                                              services.database, services.accounts);
    m_focusSaving = std::make_unique<FocusSaving>(platform.desktop, platform.clock, player, *m_record);
    const QString store = Desktop::storePlatform();
    m_gates = std::make_unique<ReleaseGates>(
        player, state.saves(), services.database, services.storage, *this, Desktop::version(),
        store == QLatin1String("Android") ? ReleaseGates::StorePlatform::android
        : store == QLatin1String("iOS")   ? ReleaseGates::StorePlatform::ios
                                          : ReleaseGates::StorePlatform::other,
        platform.desktop.systemLanguage());
    m_crash = std::make_unique<CrashManager>(
        loadSettingsAsset<CrashHandleData>(platform.shipped, "CrashHandleData"), player, *state.language(),
        *services.goldBar(), *services.diamondBar());
    m_usage =
        std::make_unique<UsageStatistics>(platform.loop, player, state.dates(), services.database,
                                          loadSettingsAsset<ModUsageStat>(platform.shipped, "ModUsageStat"));
    m_authentication = std::make_unique<AuthenticationManager>(AuthenticationManager::Services{
        .loop = platform.loop,
        .clock = platform.clock,
        .random = platform.random,
        .desktop = platform.desktop,
        .accounts = services.accounts,
        .player = player,
        .saves = state.saves(),
        .record = *m_record,
        .menus = *services.menus(),
        .language = *state.language(),
        .linkWarning =
            loadSettingsAsset<BilgiEkraniSettings>(platform.shipped, "BilgiEkraniSettings").hesapBaglamaUyari,
    });
    // The sign-in screens report through the app's one toast.
    m_authentication->popUp()->setShow([toast = inbox.toast()](const QString& text, bool error) {
        if (error)
            toast->LogError(text);
        else
            toast->LogSuccess(text);
    });
    m_login = std::make_unique<LoginPanelHandler>(platform.loop, *m_authentication);
    m_deletion = std::make_unique<PanelDeleteUserData>(PanelDeleteUserData::Services{
        .clock = platform.clock,
        .desktop = platform.desktop,
        .accounts = services.accounts,
        .authentication = *m_authentication,
        .player = player,
        .saves = state.saves(),
        .storedSettings = platform.storedSettings,
        .database = services.database,
    });
    const auto preferences = loadSettingsAsset<PreferencesObject>(platform.shipped, "Preferences");
    m_intro = std::make_unique<IntroManager>(IntroManager::Services{
        .loop = platform.loop,
        .random = platform.random,
        .audio = platform.audio,
        .probe = services.connectionChecker,
        .player = player,
        .seasons = state.seasons(),
        .accounts = services.accounts,
        .authentication = *m_authentication,
        .record = *m_record,
        .login = *m_login,
        .handOver = *this,
        .runningVersion = Desktop::version(),
        .editVideos = preferences.editVideos,
        .kahveFaliVideos = preferences.kahveFaliVideos,
    });

    // The store's pages to follow: the deployment's addresses, or the app's own page of that name.
    const struct {
        const char* name;
        const char* setting;
        const char* rewardId;
    } follows[] = {
        {"Instagram", "links.instagram", "takip instagram"},
        {"TikTok", "links.tiktok", "takip tiktok"},
        {"X", "links.twitter", "takip twitter"},
        {"Facebook", "links.facebook", "takip facebook"},
    };
    for (const auto& follow : follows) {
        QString url = platform.settings.value(follow.setting);
        if (url.isEmpty())
            url =
                StoreMenu::kStorePage.section(u'/', 0, 2) + u'/' + QString::fromLatin1(follow.name).toLower();
        m_followRewards.push_back(std::make_unique<EarnEnergyButton>(
            QString::fromLatin1(follow.rewardId), kFollowGold, 0, services.economy(), *services.goldBar(),
            *services.diamondBar()));
        // A parent keeps the views from taking the button as theirs when they ask for it.
        m_followRewards.back()->setParent(this);
        m_follows.push_back({QString::fromLatin1(follow.name), url, m_followRewards.back().get()});
    }

    connect(m_record.get(), &OnlineRecord::readStarted, m_gates.get(),
            &ReleaseGates::GetOnlineDatabaseVersion);
    connect(m_record.get(), &OnlineRecord::recordReached, m_gates.get(), &ReleaseGates::GetVersionInfo);
    connect(m_record.get(), &OnlineRecord::readFailed, m_usage.get(), &UsageStatistics::stop);
    // A name that the sign-in shared fills the interview's name pages.
    home.interview()->setSharedName([this](bool family) {
        return family ? m_authentication->appleFamilyName() : m_authentication->appleGivenName();
    });
    // The interview's end starts the intro; once it is over the home screen and then the chat take over.
    connect(home.interview(), &FirstWelcomeScreenManager::interviewEnded, this, [this] {
        m_intro->OnboardingEnded();
        m_home.welcome()->StartEvent(false);
    });

    // The staff answers to online readings are asked for with the record, and taken once it is in place;
    // they are deleted online only after the record holding them is uploaded.
    InboxFeeds* feeds = inbox.feeds();
    feeds->setUpload([record = m_record.get()](std::function<void(bool)> reached) {
        record->SendDataOnline([reached](const OnlineRecord::Outcome& outcome) { reached(outcome.ok); });
    });
    connect(m_record.get(), &OnlineRecord::readStarted, feeds, [feeds] { feeds->GetOnlineFal([] {}); });
    // An inbox entry opened for the first time counts under its title among the modes used since launch.
    connect(inbox.list(), &InboxManager::firstOpened, m_usage.get(),
            [usage = m_usage.get()](const QString& title) { usage->AddElementToSessionMods(title, true); });

    // Whichever way the home screen comes back (its pages opened from the chat among them), the edit
    // wallpaper comes with it.
    connect(home.welcome(), &WelcomeScreen::shownChanged, this, [this] {
        if (m_home.welcome()->shown())
            m_intro->SetEditWallpaperActive();
    });

    // A chat's shop key opens the store over the chat, which waits until it closes.
    chat.manager()->specialFunctions().setOpenStore([this] { openStore(); });
}

StartupWiring::~StartupWiring() = default;

void StartupWiring::start()
{
    m_authentication->setUp();
    // Once per start, beside the sign-in: the server's own clock, for the dates that must not follow the
    // device's.
    m_services.database.PostTimeStampToDatebase();
}

void StartupWiring::openStore()
{
    auto* store = m_services.menus()->OpenMenu<StoreMenu>();
    if (!store)
        return;
    store->Init(m_platform.loop, m_platform.desktop,
                [this](bool paused) { m_chat.manager()->setOtomatikOdak(paused); },
                {.freeGold = [adverts = m_services.adverts()] { adverts->FreeEnergyButton(); },
                 .follows = m_follows});
    store->SetAnimatorState(1);
}

SpeedUpProcessPopUp* StartupWiring::openSpeedUp(int contentIndex)
{
    auto* popUp = m_services.menus()->OpenMenu<SpeedUpProcessPopUp>();
    if (!popUp)
        return nullptr;
    popUp->Init({.adverts = *m_services.adverts(),
                 .player = *m_state.playerData(),
                 .goldBar = *m_services.goldBar(),
                 .clock = m_platform.clock},
                contentIndex);
    return popUp;
}

void StartupWiring::openOnboarding()
{
    // The record read at sign-in may carry another choice than the local one.
    m_state.playerData()->ApplySavedLanguage();
    m_home.interview()->open();
}

void StartupWiring::openChat()
{
    // The home screen's own way into the chat: it fills its form, closes and starts the engine.
    m_home.welcome()->ButtonSohbeteGec();
    m_chatOpen = true;
    emit chatOpenChanged();
}

void StartupWiring::openHome()
{
    m_home.welcome()->SetActive(true, true);
}

void StartupWiring::OnlineFallariYukle(bool callBack, bool skipSmallPackage, bool skipMainPackage)
{
    m_chat.manager()->modSohbetManager().OnlineFallariYukle(callBack, skipSmallPackage, skipMainPackage);
}

} // namespace lurova
