#include "app/HomeWiring.h"

#include "app/ChatWiring.h"
#include "app/HomeChatLink.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/SettingsAssets.h"
#include "home/HomeChat.h"
#include "platform/Platform.h"

namespace lurova {

HomeWiring::HomeWiring(const Platform& platform, StateWiring& state, ServiceWiring& services,
                       ChatWiring& chat, PresentationWiring&, InboxWiring&)
    : m_settings(loadSettingsAsset<BilgiEkraniSettings>(platform.shipped, "BilgiEkraniSettings")),
      m_preferences(chat.preferences()),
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
                                                         QStringLiteral("TerminalVeritabani")))),
      m_explanations(m_settings, *state.playerData(), *state.language(), state.chatVariables(), state.saves(),
                     platform.loop, platform.random),
      m_profile(*state.playerData(), *state.language(), m_settings, m_preferences, m_welcome, m_info,
                m_astrology, m_birthCity, platform.clock),
      m_quickMenu(m_settings, m_preferences, *state.playerData(), *state.language(), *services.goldBar(),
                  *services.diamondBar(), m_welcome)
{
    m_explanations.start();
    m_info.setAstrology(&m_astrology);
    if (m_preferences.gunlukModlarNew.empty())
        m_preferences.gunlukModlarNew = m_preferences.gunlukModlar;
    // Once the online texts are in, the page messages are prepared and the profile shown again.
    m_texts.onTextsReady = [this] {
        m_info.KarsilamaMetniAyarla(false);
        m_profile.SetTextsOfInputObjects();
        m_welcome.refreshSummary();
    };
    m_welcome.onGraphsNeeded = [this](const BirthValues& birth) {
        m_info.AstrologyGraphsRequest(birth.day, birth.month, birth.year, birth.hour, birth.minute,
                                      static_cast<float>(birth.latitude),
                                      static_cast<float>(birth.longitude));
    };
    m_welcome.onAstrologyLookupNeeded = [this](const BirthValues& birth) { lookUpSigns(birth); };
    connect(&m_welcome, &WelcomeScreen::editModeRequested, this, [this](bool on) {
        if (on) {
            m_profile.EditModeOn();
        } else {
            m_profile.SetTextsOfInputObjects();
            m_profile.EditModeOff();
        }
    });
    m_chatLink = std::make_unique<HomeChatLink>(*chat.manager(), m_natalWheel);
    setChat(m_chatLink.get());
    // Leaving the chat for a page of the home screen shows that page, which leaves no mode behind.
    chat.manager()->specialFunctions().setShowPage([this](SpecialFunctions::Page page) {
        m_welcome.setPage(static_cast<int>(page));
        m_welcome.SetActive(true, false);
    });
}

HomeWiring::~HomeWiring() = default;

void HomeWiring::lookUpSigns(const BirthValues& birth)
{
    const float lat = static_cast<float>(birth.latitude);
    const float lon = static_cast<float>(birth.longitude);
    m_astrology.AstrologyApiRequestAscendant(
        birth.day, birth.month, birth.year, birth.hour, birth.minute, lat, lon, this,
        [this, birth, lat, lon](std::optional<QString> failure) {
            if (failure)
                return;
            m_astrology.AstrologyApiRequestMoonSign(
                birth.day, birth.month, birth.year, birth.hour, birth.minute, lat, lon, this,
                [this, birth, lat, lon](std::optional<QString> failure) {
                    if (failure)
                        return;
                    m_info.AstrologyGraphsRequest(birth.day, birth.month, birth.year, birth.hour,
                                                  birth.minute, lat, lon);
                    m_welcome.refreshSummary();
                });
        });
}

void HomeWiring::setChat(HomeChat* chat)
{
    m_quickMenu.setChat(chat);
    m_welcome.setChat(chat);
    m_suggestions.setChat(chat);
}

} // namespace lurova
