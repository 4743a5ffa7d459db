#include "app/HomeWiring.h"

#include "app/ChatWiring.h"
#include "app/HomeChatLink.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/SettingsAssets.h"
#include "home/HomeChat.h"
#include "platform/Platform.h"

namespace lurova {

// The interview's look-ups, answered by the astrology client and the weather's position look-up.
class HomeWiring::InterviewServices final : public BirthLookups, public LocationStarter {
public:
    InterviewServices(AstrologyLookups& astrology, OpenWeatherApi& weather)
        : m_astrology(astrology), m_weather(weather)
    {}

    void AstrologyApiRequestAscendant(const BirthMoment& birth, QObject* owner, Done done) override
    {
        m_astrology.AstrologyApiRequestAscendant(birth.day, birth.month, birth.year, birth.hour, birth.minute,
                                                 float(birth.latitude), float(birth.longitude), owner,
                                                 [done](std::optional<QString> failure) { done(!failure); });
    }
    void AstrologyApiRequestMoonSign(const BirthMoment& birth, QObject* owner, Done done) override
    {
        m_astrology.AstrologyApiRequestMoonSign(birth.day, birth.month, birth.year, birth.hour, birth.minute,
                                                float(birth.latitude), float(birth.longitude), owner,
                                                [done](std::optional<QString> failure) { done(!failure); });
    }
    void startLocating(bool forceReverseGeocoding) override { m_weather.locate(forceReverseGeocoding); }
    bool takeCheckAgain() override { return std::exchange(m_weather.checkGpsAgain, false); }

private:
    AstrologyLookups& m_astrology;
    OpenWeatherApi& m_weather;
};

HomeWiring::HomeWiring(const Platform& platform, StateWiring& state, ServiceWiring& services,
                       ChatWiring& chat, PresentationWiring&, InboxWiring&)
    : m_settings(loadSettingsAsset<BilgiEkraniSettings>(platform.shipped, "BilgiEkraniSettings")),
      m_preferences(loadSettingsAsset<PreferencesObject>(platform.shipped, "Preferences")),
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
      m_astrology(platform.http, platform.settings, platform.server, *state.playerData()),
      m_position(platform.settings), m_birthCity(CountryCityDatabase::shared(), *state.playerData()),
      m_weather(platform.http, platform.settings, platform.loop, platform.clock, *state.playerData(),
                m_position, CountryCityDatabase::shared()),
      m_natalWheel(m_astrology, platform.http, *state.playerData()),
      m_interviewServices(std::make_unique<InterviewServices>(m_astrology, m_weather)),
      m_interview(std::make_unique<FirstWelcomeScreenManager>(
          platform.loop, platform.clock, platform.random, *state.playerData(), state.chatVariables(),
          *state.language(),
          loadSettingsAsset<std::vector<TerminalSohbet>>(platform.shipped,
                                                         QStringLiteral("TerminalVeritabani")))),
      m_camera(platform.loop, m_cameraDevice, *state.playerData())
{
    if (m_preferences.gunlukModlarNew.empty())
        m_preferences.gunlukModlarNew = m_preferences.gunlukModlar;
    // Once the online texts are in, the page messages are prepared and the profile shown again.
    m_texts.onTextsReady = [this] {
        m_info.KarsilamaMetniAyarla(false);
        m_welcome.refreshSummary();
    };
    m_interview->setLookups(m_interviewServices.get());
    m_interview->setLocation(m_interviewServices.get());
    // The chosen birth city is the interview's answer.
    connect(&m_birthCity, &InputFieldSuggestion::cityForInterview, m_interview.get(),
            &FirstWelcomeScreenManager::setAnswer);
    m_chatLink = std::make_unique<HomeChatLink>(*chat.manager(), m_natalWheel);
    setChat(m_chatLink.get());
    // Leaving the chat for a page of the home screen shows that page, which leaves no mode behind.
    chat.manager()->specialFunctions().setShowPage([this](SpecialFunctions::Page page) {
        m_welcome.setPage(static_cast<int>(page));
        m_welcome.SetActive(true, false);
    });
}

HomeWiring::~HomeWiring() = default;

void HomeWiring::setChat(HomeChat* chat)
{
    m_welcome.setChat(chat);
    m_suggestions.setChat(chat);
}

} // namespace lurova
