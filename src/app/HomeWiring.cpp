#include "app/HomeWiring.h"

#include "app/StateWiring.h"
#include "platform/Platform.h"

namespace lurova {

HomeWiring::HomeWiring(const Platform& platform, StateWiring& state, ServiceWiring&, ChatWiring&,
                       PresentationWiring&, InboxWiring&)
    : m_astrology(platform.http, platform.settings, platform.server, *state.playerData()),
      m_position(platform.settings), m_birthCity(CountryCityDatabase::shared(), *state.playerData()),
      m_weather(platform.http, platform.settings, platform.loop, platform.clock, *state.playerData(),
                m_position, CountryCityDatabase::shared()),
      m_natalWheel(m_astrology, platform.http, *state.playerData())
{}

} // namespace lurova
