// What the persona says in the chat, as the user reads it.
#pragma once

#include <QStringList>

namespace lurova {
class ChatManager;
}

namespace lurova::test {

// The persona's bubbles that the chat shows, in order, without their markup.
QStringList personaBubbles(ChatManager& chat);

} // namespace lurova::test
