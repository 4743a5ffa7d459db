#include "app/ServiceWiring.h"

#include "platform/FrameLoop.h"
#include "platform/Platform.h"

namespace lurova {

ServiceWiring::ServiceWiring(const Platform& platform, StateWiring&)
    : serverSession(platform.http, platform.server, platform.dataFolder),
      connectionChecker(platform.loop, serverSession)
{}

} // namespace lurova
