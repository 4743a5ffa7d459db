#include "app/PanelWiring.h"

#include "platform/Platform.h"

namespace lurova {

PanelWiring::PanelWiring(const Platform&, StateWiring&, ServiceWiring&, ChatWiring&, PresentationWiring&,
                         InboxWiring&)
{}

} // namespace lurova
