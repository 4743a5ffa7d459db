// The whole tree, headless, with the chat engine at hand: chats are loaded by hand, time is stepped.
#pragma once

#include "PickerFixture.h"
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/PresentationWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/economy/PlayerEconomy.h"
#include "platform/Markup.h"
#include "presentation/AnswerBubble.h"
#include "presentation/ChatScreen.h"
#include "support/AppHarness.h"

namespace lurova::test {

// An answer with its text and what it sets.
inline OnlineCevapSohbetData answerOf(QString text, std::vector<std::pair<QString, QString>> settings = {},
                                      float gold = 0, float diamonds = 0)
{
    OnlineCevapSohbetData answer;
    answer.cevapVaryasyonlari = {std::move(text)};
    for (auto& [name, value] : settings) {
        Sohbet::AyarlanacakDegisken setting;
        setting.degiskenAdi = name;
        setting.degiskenDegeri = value;
        answer.ayarlananDegiskenler.push_back(setting);
    }
    answer.gerekenEnerjiKons = {gold, diamonds};
    return answer;
}

inline SharedChat withAnswers(SharedChat chat, std::vector<OnlineCevapSohbetData> answers)
{
    chat->cevaplar = std::move(answers);
    return chat;
}

class Conversation : public testing::Test, public AppHarness {
protected:
    PreferencesObject& preferences() { return tree().chat->preferences(); }
    void setBalances(float gold, float diamonds)
    {
        tree().services->economy().setBalance(Currency::Gold, gold);
        tree().services->economy().setBalance(Currency::Diamonds, diamonds);
    }
    // Taps an answer once the answers are out.
    void answer(int number)
    {
        ASSERT_TRUE(waitForAnswers());
        for (AnswerBubble* shown : screen().answerBubbles())
            if (shown->bubbleType() == number) {
                shown->tapped();
                return;
            }
        FAIL() << "no answer " << number;
    }
    QString shownId() { return flow().sohbet ? flow().sohbet->ID : QString(); }
    // Runs until the chat of that id is on screen with its bubbles started.
    [[nodiscard]] bool waitForChat(const QString& id, double limit = 30)
    {
        return runUntil([&] { return shownId() == id && flow().spawned; }, limit);
    }
    ChatManager& chat() { return *tree().chat->manager(); }
    CurrentPlayerData& store() { return *tree().state->playerData(); }
    ChatFlow& flow() { return chat().flow(); }
    BubbleColumn& column() { return *chat().column(); }

    ChatScreen& screen() { return *tree().presentation->screen(); }

    // The persona's and the user's texts that are shown, in order, without their markup.
    QStringList shownTexts()
    {
        QStringList texts;
        ShownBubbles& shown = *screen().column();
        for (int row = 0; row < shown.rowCount(); ++row) {
            QObject* bubble = shown.data(shown.index(row), ShownBubbles::BubbleRole).value<QObject*>();
            texts << withoutTags(bubble->property("shownText").toString());
        }
        return texts;
    }
    QStringList answers()
    {
        QStringList texts;
        for (const AnswerBubble* shown : screen().answerBubbles())
            texts << withoutTags(shown->shownText());
        return texts;
    }
    // Loads the chats as the main package and opens the chat in a mode.
    void open(const ChatCollection& chats, const QString& mode)
    {
        store().isMainOnlineDataDownloaded = true;
        chat().modSohbetManager().replaceMods(chats);
        step();
        chat().SetActive();
        chat().StartChatManager(mode);
    }
    [[nodiscard]] bool waitForAnswers(double limit = 30)
    {
        return runUntil([&] { return !answers().isEmpty() && !flow().isCreatingBubbles; }, limit);
    }
};

} // namespace lurova::test
