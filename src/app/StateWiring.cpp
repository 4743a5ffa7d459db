#include "app/StateWiring.h"

#include "platform/Platform.h"

namespace lurova {

StateWiring::StateWiring(const Platform&) {}

} // namespace lurova
