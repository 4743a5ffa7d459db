// The whole tree headless with the shipped content, opened in the chat at a game's mode: the games are played
// through the real chat, as a user reaches them.
#pragma once

#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/GameWiring.h"
#include "app/HomeWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "chat/BubbleColumn.h"
#include "chat/ChatManager.h"
#include "core/CurrentPlayerData.h"
#include "core/economy/PlayerEconomy.h"
#include "home/welcome/WelcomeScreen.h"
#include "support/AppHarness.h"

#include <gtest/gtest.h>

namespace lurova::test {

class GameInTheChat : public testing::Test, public AppHarness {
protected:
    ChatManager& chat() { return *tree().chat->manager(); }
    CurrentPlayerData& store() { return *tree().state->playerData(); }
    GameWiring& games() { return *tree().games; }
    float balance(Currency currency) { return tree().services->economy().balance(currency); }

    // The home screen's way into the chat, at a mode; the first visit is over already.
    void openAt(const QString& mode)
    {
        startAtHome([this] { store().datas().dahaOnceGeldi = true; });
        ASSERT_TRUE(runUntil([&] { return !chat().modSohbetManager().onlineSohbetCache().empty(); }));
        tree().home->welcome()->ButtonSohbeteGec(mode);
    }
    // The answer bubbles on screen.
    std::vector<QObject*> answerViews()
    {
        std::vector<QObject*> views;
        for (const auto& bubble : chat().column()->bubbles())
            if (bubble.shown && bubble.kind == BubbleColumn::Kind::answer && bubble.view)
                views.push_back(bubble.view);
        return views;
    }
    QStringList answers()
    {
        QStringList texts;
        for (QObject* view : answerViews())
            texts << view->property("shownText").toString();
        return texts;
    }
    [[nodiscard]] bool waitForAnswers(double limit = 30)
    {
        return runUntil([&] { return !answers().isEmpty() && !chat().flow().isCreatingBubbles; }, limit);
    }
    // Taps the answer of that text once the answers are out.
    void tap(const QString& text)
    {
        ASSERT_TRUE(waitForAnswers());
        const int index = static_cast<int>(answers().indexOf(text));
        ASSERT_GE(index, 0) << answers().join(" / ").toStdString();
        QMetaObject::invokeMethod(answerViews()[static_cast<size_t>(index)], "tap");
    }
};

} // namespace lurova::test
