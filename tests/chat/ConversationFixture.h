// The whole tree, headless, with the chat engine at hand: chats are loaded by hand, time is stepped.
#pragma once

#include "PickerFixture.h"
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "support/AppHarness.h"

namespace lurova::test {

class Conversation : public testing::Test, public AppHarness {
protected:
    ChatManager& chat() { return *tree().chat->manager(); }
    CurrentPlayerData& store() { return *tree().state->playerData(); }
    ChatFlow& flow() { return chat().flow(); }
    BubbleColumn& column() { return *chat().column(); }

    // The persona's and the user's texts that are shown, in order.
    QStringList shownTexts()
    {
        QStringList texts;
        for (const auto& bubble : column().bubbles())
            if (bubble.shown && bubble.kind != BubbleColumn::Kind::answer)
                texts << bubble.text;
        return texts;
    }
    QStringList answers()
    {
        QStringList texts;
        for (const auto& bubble : column().bubbles())
            if (bubble.shown && bubble.kind == BubbleColumn::Kind::answer)
                texts << bubble.text;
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
