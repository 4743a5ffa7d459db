// A journey to a mini-game: a returning user with a full profile opens it from the quick menu's games tab.
#pragma once

#include "app/AppTree.h"
#include "app/GameWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"

#include "support/WindowHarness.h"

#include "Profile.h"

#include <QQuickItem>

namespace lurova::test {

struct GameJourney : WindowHarness {
    explicit GameJourney(bool english)
    {
        if (english)
            desktop.language = Language::English;
        startAtHome([&] {
            CurrentPlayerData& player = *tree().state->playerData();
            giveProfile(player);
            player.AddElementToChatVariableList("language", english ? "1" : "0");
            player.datas().dahaOnceGeldi = true;
        });
        run(2);
    }

    GameWiring& games() { return *tree().games; }

    // Taps the game's cell in the quick menu's games tab, with a picture of the tab first when one is named.
    [[nodiscard]] bool openFromQuickMenu(const QString& title, const QString& picture = {})
    {
        tap("openQuickMenu");
        if (!waitFor("quickMenu", 3))
            return false;
        tap("quickTabs1");
        run(0.5);
        if (!picture.isEmpty())
            screenshot(picture);
        QQuickItem* cell = findText(title);
        if (!cell)
            return false;
        tap(cell);
        run(4);
        return true;
    }
};

} // namespace lurova::test
