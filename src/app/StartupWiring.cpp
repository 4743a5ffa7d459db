#include "app/StartupWiring.h"

#include "app/HomeWiring.h"
#include "app/StateWiring.h"

#include "platform/Platform.h"

namespace lurova {

StartupWiring::StartupWiring(const Platform&, StateWiring& state, ServiceWiring&, ChatWiring&,
                             PresentationWiring&, InboxWiring&, HomeWiring& home)
    : m_state(state), m_home(home)
{}

void StartupWiring::start()
{
    m_home.welcome()->SetActive(true, true);
}

} // namespace lurova
