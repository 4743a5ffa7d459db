#include "app/ServiceWiring.h"

#include "platform/Platform.h"

namespace lurova {

ServiceWiring::ServiceWiring(const Platform& platform, StateWiring&)
    : m_menus(platform.loop,
              {MenuTemplate::of<ConversationMenu>(QUrl("qrc:/qml/Lurova/Kit/ConfirmSheet.qml"))})
{}

} // namespace lurova
