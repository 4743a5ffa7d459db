// The chats that ship with the app rather than in a package: the two that say no chat was found, in Turkish
// and in English. They are authored like every other chat and converted when they are needed.
#pragma once

#include "model/Record.h"
#include "model/Sohbet.h"

namespace lurova {

struct BuiltInChats {
    Sohbet sohbetBulunamadiSohbeti;
    Sohbet sohbetBulunamadiSohbetiEng;
};

} // namespace lurova

LUROVA_RECORD(lurova::BuiltInChats, "BuiltInChats", sohbetBulunamadiSohbeti, sohbetBulunamadiSohbetiEng)
