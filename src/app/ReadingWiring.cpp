#include "app/ReadingWiring.h"

#include "platform/Platform.h"

namespace lurova {

ReadingWiring::ReadingWiring(const Platform&, StateWiring&, ServiceWiring&, ChatWiring&, PresentationWiring&,
                             InboxWiring&)
{}

} // namespace lurova
