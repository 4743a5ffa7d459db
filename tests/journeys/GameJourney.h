// A journey to a mini-game: a returning user with a full profile opens it from the quick menu's games tab.
#pragma once

#include "app/AppTree.h"
#include "app/GameWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"

#include "support/WindowHarness.h"

#include <QQuickItem>

namespace lurova::test {

struct GameJourney : WindowHarness {
    explicit GameJourney(bool english)
    {
        static const char* const kProfile[][2] = {
            {"isim", "ipek"},          {"soyisim", "yıldız"},    {"cinsiyet", "kadın"},
            {"medeni durum", "bekar"}, {"meslek", "mimar"},      {"dogum yili", "1994"},
            {"dogum ayi", "8"},        {"dogum gunu", "9"},      {"dogum saati", "21"},
            {"dogum dakikasi", "30"},  {"dogum sehri", "izmir"}, {"burc", "aslan"},
            {"yukselen", "terazi"},    {"ayburcu", "balık"},
        };
        if (english)
            desktop.language = Language::English;
        startAtHome([&] {
            CurrentPlayerData& player = *tree().state->playerData();
            for (const auto& [name, value] : kProfile)
                player.AddElementToChatVariableList(name, value);
            player.AddElementToChatVariableList("language", english ? "1" : "0");
            player.datas().dahaOnceGeldi = true;
        });
        run(2);
    }

    GameWiring& games() { return *tree().games; }

    // Taps the game's cell in the quick menu's games tab.
    [[nodiscard]] bool openFromQuickMenu(const QString& title)
    {
        tap("openQuickMenu");
        if (!waitFor("quickMenu", 3))
            return false;
        tap("quickTabs1");
        run(0.5);
        QQuickItem* cell = findText(title);
        if (!cell)
            return false;
        tap(cell);
        run(4);
        return true;
    }
};

} // namespace lurova::test
