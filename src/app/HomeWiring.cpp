#include "app/HomeWiring.h"

#include "platform/Platform.h"

namespace lurova {

HomeWiring::HomeWiring(const Platform&, StateWiring&, ServiceWiring&, ChatWiring&, PresentationWiring&,
                       InboxWiring&)
{}

} // namespace lurova
