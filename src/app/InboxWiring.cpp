#include "app/InboxWiring.h"

#include "platform/Platform.h"

namespace lurova {

InboxWiring::InboxWiring(const Platform&, StateWiring&, ServiceWiring&, ChatWiring&, PresentationWiring&) {}

} // namespace lurova
