#include "app/StartupWiring.h"

#include "platform/Platform.h"

namespace lurova {

StartupWiring::StartupWiring(const Platform&, StateWiring&, ServiceWiring&, ChatWiring&, PresentationWiring&,
                             InboxWiring&, HomeWiring&)
{}

void StartupWiring::start() {}

} // namespace lurova
