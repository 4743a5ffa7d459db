// What the journeys through the activity panels share: a returning user at home, in either language, and the
// road from the quick menu's games into the chat.
#pragma once

#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/PanelWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"

#include "support/WindowHarness.h"

#include "Profile.h"

#include <QQuickItem>
#include <functional>
#include <gtest/gtest.h>

namespace lurova::test {

struct PanelJourney : WindowHarness {
    explicit PanelJourney(bool english) : PanelJourney(english, [](CurrentPlayerData&) {}) {}
    // A returning reader at home, with her profile; what more she has is given before the app starts.
    PanelJourney(bool english, const std::function<void(CurrentPlayerData&)>& more)
        : english(english), suffix(english ? "-en" : "-tr")
    {
        // The package of the language is the one read at start.
        tree().state->language()->SetLanguage(english ? LocalizationManagerLurova::kEnglish
                                                      : LocalizationManagerLurova::kTurkish);
        tree().state->playerData()->AddElementToChatVariableList("language", english ? "1" : "0");
        startAtHome([&] {
            CurrentPlayerData& player = *tree().state->playerData();
            giveProfile(player);
            player.AddElementToChatVariableList("language", english ? "1" : "0");
            player.datas().energy = 12;
            player.datas().introGosterildi = true;
            more(player);
        });
        run(2);
    }

    ChatManager& chat() { return *tree().chat->manager(); }
    PanelWiring& panels() { return *tree().panels; }
    QString mod() { return tree().state->playerData()->Mod(); }

    // Opens a cell of the quick menu, by default among the games, which starts its chat.
    void openGame(const QString& turkish, const QString& english, int tab = 1)
    {
        tap("openQuickMenu");
        ASSERT_TRUE(waitFor("quickMenu", 3));
        tap("quickTabs" + QString::number(tab));
        run(0.5);
        QQuickItem* cell = findText(this->english ? english : turkish);
        ASSERT_TRUE(cell) << turkish.toStdString();
        tap(cell);
        run(4);
    }

    // Taps the answer that reads so, in the language of the journey.
    void answer(const QString& turkish, const QString& english)
    {
        QQuickItem* bubble = findText(this->english ? english : turkish);
        ASSERT_TRUE(bubble) << turkish.toStdString();
        tap(bubble);
    }

    const bool english;
    const QString suffix;
};

} // namespace lurova::test
