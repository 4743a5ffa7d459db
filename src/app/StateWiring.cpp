/*
 * Builds the player's state in a single initialiser list in which later members use earlier ones,
 * so the declaration order in the class matters.
 */
#include "app/StateWiring.h"

#include "platform/Platform.h"

namespace lurova {

StateWiring::StateWiring(const Platform& platform)
    : m_language(platform.desktop), m_dates(platform.clock), m_saves(platform.dataFolder),
      m_playerData(m_language, platform.clock, m_saves, {}, {}), m_templateState(m_playerData, m_language),
      m_templateDefaults(templateDefaultsOf(m_playerData.defaultVariables())),
      m_chatVariables(m_templateState, m_templateDefaults, platform.clock, platform.random)
{}

} // namespace lurova
