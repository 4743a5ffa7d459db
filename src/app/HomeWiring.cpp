#include "app/HomeWiring.h"

#include "app/StateWiring.h"
#include "core/SettingsAssets.h"
#include "platform/Platform.h"

namespace lurova {

HomeWiring::HomeWiring(const Platform& platform, StateWiring& state, ServiceWiring&, ChatWiring&,
                       PresentationWiring&, InboxWiring&)
    : m_interview(std::make_unique<FirstWelcomeScreenManager>(
          platform.loop, platform.clock, platform.random, *state.playerData(), state.chatVariables(),
          *state.language(),
          loadSettingsAsset<std::vector<TerminalSohbet>>(platform.shipped,
                                                         QStringLiteral("TerminalVeritabani"))))
{}

HomeWiring::~HomeWiring() = default;

} // namespace lurova
