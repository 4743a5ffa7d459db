#include "app/ServiceWiring.h"

#include "platform/Platform.h"

namespace lurova {

ServiceWiring::ServiceWiring(const Platform&, StateWiring&) {}

} // namespace lurova
