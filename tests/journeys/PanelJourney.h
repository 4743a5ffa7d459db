// A user with a profile, on the home screen, who opens an activity from the quick menu: the road the
// activity panels' journeys share.
#pragma once

#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/PanelWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"

#include "support/WindowHarness.h"

namespace lurova::test {

struct PanelJourney : WindowHarness {
    explicit PanelJourney(bool english) : english(english)
    {
        clock.set(QDateTime(QDate(2026, 12, 22), QTime(20, 15)));
        startAtHome([&] {
            CurrentPlayerData& player = *tree().state->playerData();
            const char* const profile[][2] = {
                {"isim", "ipek"},          {"soyisim", "yıldız"},    {"cinsiyet", "kadın"},
                {"medeni durum", "bekar"}, {"meslek", "mimar"},      {"dogum yili", "1994"},
                {"dogum ayi", "8"},        {"dogum gunu", "9"},      {"dogum saati", "21"},
                {"dogum dakikasi", "30"},  {"dogum sehri", "izmir"}, {"burc", "aslan"},
                {"yukselen", "terazi"},    {"ayburcu", "balık"},
            };
            for (const auto& [name, value] : profile)
                player.AddElementToChatVariableList(name, value);
            player.AddElementToChatVariableList("language", english ? "1" : "0");
            player.datas().energy = 8;
        });
        run(2);
    }

    // Opens the quick menu on a tab, taps the cell of that title and lets the chat speak.
    void openFromQuickMenu(int tab, const QString& title)
    {
        tap("openQuickMenu");
        waitFor("quickMenu", 3);
        run(0.5);
        tap("quickTabs" + QString::number(tab));
        run(0.5);
        QQuickItem* cell = findText(title);
        ASSERT_TRUE(cell) << title.toStdString();
        tap(cell);
        run(4);
    }

    ChatManager& chat() { return *tree().chat->manager(); }
    PanelWiring& panels() { return *tree().panels; }
    QString suffix() const { return english ? "-en" : "-tr"; }
    // The first answer of the chat shown, once it is there.
    void answer(int number = 1)
    {
        tap("answer" + QString::number(number));
        run(3);
    }

    bool english;
};

} // namespace lurova::test
