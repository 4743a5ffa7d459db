#include "app/HomeWiring.h"

#include "app/ChatWiring.h"
#include "app/HomeChatLink.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "core/SettingsAssets.h"
#include "home/HomeChat.h"
#include "home/welcome/BirthValues.h"
#include "platform/Platform.h"

#include <cmath>

namespace lurova {

HomeWiring::HomeWiring(const Platform& platform, StateWiring& state, ServiceWiring& services,
                       ChatWiring& chat, PresentationWiring&, InboxWiring&)
    : m_playerData(state.playerData()),
      m_settings(loadSettingsAsset<BilgiEkraniSettings>(platform.shipped, "BilgiEkraniSettings")),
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
      m_interview(std::make_unique<FirstWelcomeScreenManager>(
          platform.loop, platform.clock, platform.random, *state.playerData(), state.chatVariables(),
          *state.language(),
          loadSettingsAsset<std::vector<TerminalSohbet>>(platform.shipped,
                                                         QStringLiteral("TerminalVeritabani"))))
{
    if (m_preferences.gunlukModlarNew.empty())
        m_preferences.gunlukModlarNew = m_preferences.gunlukModlar;
    // Once the online texts are in, the page messages are prepared and the profile shown again.
    m_texts.onTextsReady = [this] {
        m_info.KarsilamaMetniAyarla(false);
        m_welcome.refreshSummary();
    };
    m_chatLink = std::make_unique<HomeChatLink>(*chat.manager(), m_natalWheel);
    // The interview asks the astrology service and the position, and takes the chosen birth city as its
    // answer.
    m_interview->setLookups(&m_interviewLookups);
    m_welcome.onAstrologyLookupNeeded = [this](const BirthValues& birth) { askSigns(birth); };
    m_welcome.onGraphsNeeded = [this](const BirthValues& birth) { askGraphs(birth); };
    m_welcome.onLocationNeeded = [this] { m_weather.locate(false); };
    m_interview->setLocation(&m_weather);
    connect(&m_birthCity, &InputFieldSuggestion::cityForInterview, m_interview.get(),
            &FirstWelcomeScreenManager::setAnswer);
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

void HomeWiring::askSigns(const BirthValues& birth)
{
    const auto latitude = static_cast<float>(birth.latitude);
    const auto longitude = static_cast<float>(birth.longitude);
    // One after the other, as the interview asks them.
    m_astrology.AstrologyApiRequestAscendant(
        birth.day, birth.month, birth.year, birth.hour, birth.minute, latitude, longitude, this,
        [this, birth, latitude, longitude](const std::optional<QString>&) {
            m_astrology.AstrologyApiRequestMoonSign(birth.day, birth.month, birth.year, birth.hour,
                                                    birth.minute, latitude, longitude, this,
                                                    [](const std::optional<QString>&) {});
        });
}

void HomeWiring::askGraphs(const BirthValues& birth)
{
    m_astrology.RequestGraphs(
        birth.day, birth.month, birth.year, birth.hour, birth.minute, static_cast<float>(birth.latitude),
        static_cast<float>(birth.longitude), this,
        [this](std::optional<AstrologyLookups::AstrologyGraphs> graphs) {
            if (!graphs)
                return;
            CurrentPlayerData& player = *m_playerData;
            const auto whole = [](double percent) { return QString::number(std::lround(percent)); };
            player.AddElementToChatVariableList("polarite feminen", whole(graphs->positive));
            player.AddElementToChatVariableList("polarite maskulen", whole(graphs->negative));
            const char* const modes[] = {"modalite kardinal", "modalite degisken", "modalite sabit"};
            for (int i = 0; i < 3; ++i)
                player.AddElementToChatVariableList(modes[i], whole(graphs->modes[i]));
            const char* const elements[] = {"element ates", "element toprak", "element hava", "element su"};
            for (int i = 0; i < 4; ++i)
                player.AddElementToChatVariableList(elements[i], whole(graphs->elements[i]));
            // Polarity is shown as shares of its own total; a total of nothing shows two empty halves.
            const double total = graphs->positive + graphs->negative;
            const QList<double> polarity =
                total > 0 ? QList<double>{graphs->positive / total, graphs->negative / total}
                          : QList<double>{0, 0};
            m_info.setGraphs(polarity,
                             {graphs->modes[0] / 100, graphs->modes[1] / 100, graphs->modes[2] / 100},
                             {graphs->elements[0] / 100, graphs->elements[1] / 100, graphs->elements[2] / 100,
                              graphs->elements[3] / 100});
        });
}

} // namespace lurova
