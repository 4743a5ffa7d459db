#include "app/StateWiring.h"

#include "platform/Platform.h"

namespace lurova {

StateWiring::StateWiring(const Platform& platform) : m_language(platform.desktop) {}

} // namespace lurova
