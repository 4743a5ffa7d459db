#include "app/GameWiring.h"

#include "platform/Platform.h"

namespace lurova {

GameWiring::GameWiring(const Platform&, StateWiring&, ServiceWiring&, ChatWiring&, PresentationWiring&) {}

} // namespace lurova
