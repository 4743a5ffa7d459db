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
    // A returning user lands on the home screen; a new one goes straight into the first conversation.
    if (m_state.playerData()->datas().introGosterildi)
        m_home.welcome()->SetActive(true, true);
}

} // namespace lurova
