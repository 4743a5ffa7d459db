#include "app/HomeWiring.h"

#include "app/ChatWiring.h"
#include "app/InboxWiring.h"
#include "app/PresentationWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/SettingsAssets.h"
#include "core/economy/PlayerEconomy.h"
#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "presentation/ChatScreen.h"
#include "presentation/PanelShowWholeTextManager.h"
#include "presentation/PhotoManager.h"
#include "readings/calendar/FortuneClenderData.h"

#include <QBuffer>
#include <QPointer>

namespace lurova {

// The chat engine as the home screens ask it.
class HomeWiring::EngineChat final : public HomeChat {
public:
    EngineChat(ChatManager& chat, HomeWiring& home) : m_chat(chat), m_home(home) {}

    void StartChatManager(bool ozelGunVar) override { m_chat.StartChatManager(ozelGunVar); }
    void StartChatManager(const QString& mod) override { m_chat.StartChatManager(mod); }
    void showChatScreen() override
    {
        m_chat.SetActive();
        m_chat.flow().chatIsActive = true;
        // The background follows "background id", which the home screen kept or cleared on the way in.
        m_chat.SetChatBackround();
    }
    void setReklamSonuModu(const QString& mod) override
    {
        m_chat.flow().reklamSonuModu = mod;
        m_chat.flowTouched();
    }
    void AstrologyWheelChart(int day, int month, int year, int hour, int min, float lat, float lon,
                             float) override
    {
        // The service asks the birth place's own zone for the date itself; the picture it draws is fetched
        // and kept in memory.
        m_home.m_astrology.RequestWheelChart(day, month, year, hour, min, lat, lon, &m_home,
                                             [home = &m_home](std::optional<QUrl> chart) {
                                                 if (chart)
                                                     home->m_natalWheel.DownloadWheelChart(*chart);
                                             });
        // The birth chart's chats read the planets in their signs and houses beside the picture.
        m_home.m_astrology.RequestPlanets(day, month, year, hour, min, lat, lon, &m_home,
                                          [](std::optional<QString>) {});
    }

private:
    ChatManager& m_chat;
    HomeWiring& m_home;
};

// The canvas's width in its own units, as the theme lays it out.
constexpr double kCanvasWidth = 500;

HomeWiring::HomeWiring(const Platform& platform, StateWiring& state, ServiceWiring& services,
                       ChatWiring& chat, PresentationWiring& presentation, InboxWiring& inbox)
    : m_player(*state.playerData()), m_economy(services.economy()),
      m_settings(loadSettingsAsset<BilgiEkraniSettings>(platform.shipped, "BilgiEkraniSettings")),
      m_preferences(chat.preferences()),
      m_astrology(platform.http, platform.settings, platform.server, *state.playerData()),
      m_texts(services.database, *state.language(), m_settings,
              loadSettingsAsset<TopBarSlideData>(platform.shipped, "TopBarSlideData")),
      m_info(*state.playerData(), *state.language(), state.chatVariables(), m_texts, services.database,
             platform.clock, platform.random, platform.loop),
      m_welcome(*state.playerData(), *state.language(), state.chatVariables(), m_preferences, m_settings,
                m_info, m_texts, services.database, *services.goldBar(), state.dates(), platform.clock,
                platform.random, platform.loop),
      m_suggestions(m_settings, m_preferences, *state.playerData(), *state.language(), *services.goldBar(),
                    *services.diamondBar(), m_welcome, platform.clock, platform.random),
      m_fortuneRights(m_settings, m_preferences, *state.playerData(), *state.language(), *services.goldBar(),
                      *services.diamondBar(), m_welcome),
      m_ticker(m_texts, state.chatVariables(), platform.loop, platform.random),
      m_explanations(m_settings, *state.playerData(), *state.language(), state.chatVariables(), state.saves(),
                     platform.loop, platform.random),
      m_citySuggestions(CitySource(&CountryCityDatabase::shared), *state.playerData()),
      m_profile(*state.playerData(), *state.language(), m_settings, m_preferences, m_welcome, m_info,
                m_signLookups, m_citySuggestions, platform.clock),
      m_profileDropdown(platform.loop, {}, {}, {}, kCanvasWidth),
      m_quickMenu(m_settings, m_preferences, *state.playerData(), *state.language(), *services.goldBar(),
                  *services.diamondBar(), m_welcome, platform.loop),
      m_position(platform.settings),
      m_weather(platform.http, platform.settings, platform.loop, platform.clock, *state.playerData(),
                m_position, CitySource(&CountryCityDatabase::shared)),
      m_natalWheel(m_astrology, platform.http, *state.playerData()),
      m_interview(std::make_unique<FirstWelcomeScreenManager>(
          platform.loop, platform.clock, platform.random, *state.playerData(), state.chatVariables(),
          *state.language(),
          loadSettingsAsset<std::vector<TerminalSohbet>>(platform.shipped,
                                                         QStringLiteral("TerminalVeritabani")))),
      m_camera(platform.loop, m_cameraDevice, *state.playerData()),
      m_photo({.storage = services.storage,
               .accounts = services.accounts,
               .player = *state.playerData(),
               .dataFolder = platform.dataFolder,
               .settings = m_settings,
               .language = *state.language(),
               .home = m_welcome,
               .camera = m_camera}),
      m_engineChat(std::make_unique<EngineChat>(*chat.manager(), *this))
{
    m_explanations.start();
    // The inbox's coin modes, in which the bars take no change.
    m_economy.setHomeSettings(&m_settings);
    if (m_preferences.gunlukModlarNew.empty())
        m_preferences.gunlukModlarNew = m_preferences.gunlukModlar;
    m_info.setAstrology(&m_astrology);
    m_profile.setDropdown(&m_profileDropdown);
    // The interview asks the astrology service and the position, and takes the chosen birth city as its
    // answer.
    m_interview->setLookups(&m_signLookups);
    m_interview->setLocation(&m_weather);
    m_welcome.onLocationNeeded = [this] { m_weather.locate(false); };
    // Updating and rating lead to the app's page in the store; a rating earns a diamond.
    m_welcome.prompts()->openStore = [&platform] {
        if (const QString page = platform.settings.value("links.store"); !page.isEmpty())
            platform.desktop.openUrl(page);
    };
    m_welcome.prompts()->setDiamondBar(services.diamondBar());
    m_welcome.calendarMode =
        loadSettingsAsset<FortuneClenderData>(platform.shipped, QStringLiteral("FortuneClenderData"))
            .modStart;
    if (platform.settings.value("developer.suggestions") == QLatin1String("1"))
        m_suggestions.startDuplicateCheck(platform.loop);
    connect(&m_citySuggestions, &InputFieldSuggestion::cityForInterview, m_interview.get(),
            &FirstWelcomeScreenManager::cityChosen);
    setChat(m_engineChat.get());
    // The user's chart, once downloaded, is what the chats that name its picture id show.
    connect(&m_natalWheel, &NatalWheel::wheelChartChanged, this, [this, photos = presentation.photos()] {
        m_wheelChart = m_natalWheel.wheelChartPicture();
        photos->holdPicture(m_preferences.wheelChartConentPhotoId, m_wheelChart,
                            m_natalWheel.wheelChartSprite().size());
        emit wheelChartChanged();
    });
    m_profile.setPhoto(&m_photo);
    // Each record that arrives brings its picture: the own photo it names, else its preset.
    connect(&m_player, &CurrentPlayerData::onUserDataReached, &m_photo,
            [this] { m_photo.SetProfilePhotoSpriteIEnumurator(m_player.datas().profilePhotoNum); });
    // Once the online texts are in, the page messages are prepared and the profile shown again.
    m_texts.onTextsReady = [this] {
        m_info.KarsilamaMetniAyarla(false);
        m_profile.SetTextsOfInputObjects();
        m_welcome.refreshSummary();
    };
    connect(&m_welcome, &WelcomeScreen::editModeRequested, this, [this](bool on) {
        if (on) {
            m_profile.EditModeOn();
        } else {
            m_profile.SetTextsOfInputObjects();
            m_profile.EditModeOff();
        }
    });
    m_welcome.onGraphsNeeded = [this](const BirthValues& birth) {
        m_info.AstrologyGraphsRequest(birth.day, birth.month, birth.year, birth.hour, birth.minute,
                                      static_cast<float>(birth.latitude),
                                      static_cast<float>(birth.longitude));
    };
    m_welcome.onAstrologyLookupNeeded = [this](const BirthValues& birth) {
        m_profile.SendAstrologyApiRequestIfDatasChanged(birth, false);
    };
    // The start event reads the broadcasts; every page of the info screen that the chat opens reads all
    // feeds.
    InboxFeeds* feeds = inbox.feeds();
    m_welcome.onBroadcastsNeeded = [feeds] { feeds->GetOnlineSystemMessages([] {}); };
    m_welcome.onReadyBannerNeeded = [banner = inbox.banner()] { banner->StartEvent(); };
    m_welcome.onPhotoSizeNeeded = [this] { m_photo.SetProfilePhotoSize(); };
    m_welcome.onDropdownsNeeded = [this] { m_profile.TranslateAllDropDowns(); };
    m_welcome.signedInAccount = [auth = services.auth()]() -> std::optional<std::pair<QString, QString>> {
        if (const auto& user = auth->currentUser())
            return std::pair{user->email, user->uid};
        return std::nullopt;
    };
    feeds->setInboxDot([this] { m_info.CheckInboxNotificationState(); });
    // Whatever the inbox page changes (a read, a deletion, an announced reading) shows on the dot at once.
    connect(inbox.list(), &InboxManager::listChanged, this, [this] { m_info.CheckInboxNotificationState(); });
    // The chat's top bar asks whether the inbox holds news when the chat screen shows.
    chat.manager()->inboxHasNews = [this] { return m_info.CheckInboxNotificationState(); };
    inbox.setPanelIcon([this](bool shown) { m_info.setKontrolPaneliButonu(shown); });
    // The top bar leaves as soon as the chat screen opens; the chat's scrolling brings it back.
    if (ChatScreen* screen = presentation.screen())
        connect(chat.manager(), &ChatManager::onActive, screen, &ChatScreen::hideTopBar);
    // Asked about a reading of the inbox, the question goes on in the chat.
    if (PanelShowWholeTextManager* focus = presentation.screen() ? presentation.screen()->focus() : nullptr)
        connect(focus, &PanelShowWholeTextManager::askGptRequested, this, [this] {
            if (!m_welcome.shown())
                return;
            m_welcome.SetActive(false, false);
            m_engineChat->showChatScreen();
        });
    // The chat's bubbles show the natal wheel chart and the user's own photo by the ids that name them.
    presentation.photos()->setSpecialPictures(
        [wheel = QPointer<NatalWheel>(&m_natalWheel), photo = QPointer<ProfilePhoto>(&m_photo),
         wheelId = m_preferences.wheelChartConentPhotoId,
         photoId = m_preferences.kullaniciPhotoId](const QString& gifId) -> QUrl {
            if (!wheelId.isEmpty() && gifId == wheelId && wheel && !wheel->wheelChartSprite().isNull()) {
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                wheel->wheelChartSprite().save(&buffer, "PNG");
                return pictureFromBytes(png);
            }
            if (!photoId.isEmpty() && gifId == photoId && photo)
                return photo->picture();
            return {};
        });
    chat.showPage = [this, feeds, engine = chat.manager()](SpecialFunctions::Page page) {
        // Coming back, the chat keeps its background only if it showed one when it was left.
        WelcomeScreen::activateBackground = !engine->chatBackground().isEmpty();
        feeds->InboxOnlineUpdate([] {});
        showPage(page == SpecialFunctions::Page::inbox           ? 1
                 : page == SpecialFunctions::Page::fortuneRights ? 2
                                                                 : 0);
    };
}

HomeWiring::~HomeWiring()
{
    m_economy.setHomeSettings(nullptr);
}

void HomeWiring::setChat(HomeChat* chat)
{
    m_quickMenu.setChat(chat);
    m_welcome.setChat(chat);
    m_suggestions.setChat(chat);
}

void HomeWiring::showPage(int page)
{
    // Leaving the chat for a page of the home screen leaves no mode behind.
    m_player.AddElementToChatVariableList(QStringLiteral("mod"), QString());
    m_welcome.showFromChat(page);
    static const char* const kKeys[] = {"karsilama", "gelenKutusu", "falHaklari"};
    m_info.KarsilamaMetniAyarla(QString::fromLatin1(kKeys[page]));
}

} // namespace lurova
