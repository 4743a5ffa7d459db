#include "app/ChatWiring.h"

#include "platform/Platform.h"

namespace lurova {

ChatWiring::ChatWiring(const Platform&, StateWiring&, ServiceWiring&) {}

} // namespace lurova
