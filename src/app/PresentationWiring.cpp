#include "app/PresentationWiring.h"

#include "platform/Platform.h"

namespace lurova {

PresentationWiring::PresentationWiring(const Platform&, StateWiring&, ServiceWiring&, ChatWiring&) {}

} // namespace lurova
