#include "app/StateWiring.h"

#include "platform/Platform.h"

namespace lurova {

StateWiring::StateWiring(const Platform& platform)
    : m_language(platform.desktop), m_dates(platform.clock), m_saves(platform.dataFolder),
      m_playerData(m_language, platform.clock, m_saves, {}, {})
{}

} // namespace lurova
