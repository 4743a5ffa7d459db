// A player's store and the template engine over it, on fake clock, random source and desktop, with its save
// files in a folder of its own: what the chat and template benches measure against.
#pragma once

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "support/FakeBasics.h"
#include "templates/ChatVariables.h"
#include "templates/PlayerTemplateState.h"

#include <QTemporaryDir>

namespace lurova::bench {

struct PlayerOnFakes {
    explicit PlayerOnFakes(quint32 seed) : random(seed) {}

    test::FakeClock clock;
    test::FakeRandom random;
    test::FakeDesktop desktop;
    LocalizationManagerLurova language{desktop};
    QTemporaryDir folder;
    DataFolder data{folder.path()};
    SaveData saves{data};
    CurrentPlayerData store{language, clock, saves, {}, {}};
    PlayerTemplateState state{store, language};
    TemplateDefaults defaults;
    ChatVariables templates{state, defaults, clock, random};
};

} // namespace lurova::bench
