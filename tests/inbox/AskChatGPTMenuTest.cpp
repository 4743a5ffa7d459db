/*
 * Drives the ask menu through a whole application tree, from typing and submitting a question to
 * the end chat that carries it on. SendRequest leaves a question with the menu, and
 * ClosePanelWithRequest then writes it into the end chat as an ask block and closes the panel. The
 * reading set through setCurrentFortune travels with the question and is dropped on closing, so
 * the tests set it again before each opening.
 */
#include "inbox/ask/AskChatGPTMenu.h"
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/InboxWiring.h"
#include "app/StateWiring.h"
#include "chat/ChatManager.h"
#include "inbox/ai/ChatGptManager.h"
#include "presentation/ChatStage.h"
#include "support/AppHarness.h"
#include "templates/ChatVariables.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

struct AskChatGPTMenuTest : testing::Test, AppHarness {
    AskChatGPTMenu& menu() { return *tree().inbox->ask(); }
};

TEST_F(AskChatGPTMenuTest, AShortQuestionClosesAndALongerOneIsSentOnce)
{
    menu().OpenMenu();
    // 201 characters leave -1 remaining, so the limit is 200 and the count may go negative instead
    // of stopping at zero.
    menu().OnValueChanged(QString(201, u'a'));
    EXPECT_EQ(menu().remaining(), -1);
    EXPECT_TRUE(menu().tooLong());

    // Four characters are taken as a mode instead of a question: the mode becomes "ana menu" at
    // once, while the panel stays up until some of the 0.6 seconds have run.
    menu().TrySendRequest("fala");
    EXPECT_EQ(tree().state->playerData()->Mod(), "ana menu");
    EXPECT_TRUE(menu().shown());
    run(0.6);
    EXPECT_FALSE(menu().shown());

    menu().OpenMenu();
    // A submitted question is written over the first variation of the running chat's first answer,
    // so the chat needs one answer holding one variation.
    auto chat = std::make_shared<OnlineSohbetData>();
    chat->cevaplar.resize(1);
    chat->cevaplar[0].cevapVaryasyonlari = {"Kapat"};
    tree().chat->manager()->flow().sohbet = chat;
    menu().TrySendRequest("Aşk hayatım?");
    EXPECT_TRUE(menu().loading());
    EXPECT_EQ(chat->cevaplar[0].cevapVaryasyonlari[0], "Aşk hayatım?");
    EXPECT_FALSE(chat->tepkiBalonuYok);
    // The field losing the selection right after the submit does not ask again.
    chat->cevaplar[0].cevapVaryasyonlari[0] = "gönderildi";
    // The marker text put in above would be overwritten if the same question went out twice.
    menu().TrySendRequest("Aşk hayatım?");
    EXPECT_EQ(chat->cevaplar[0].cevapVaryasyonlari[0], "gönderildi");
}

TEST_F(AskChatGPTMenuTest, TheEndChatBecomesTheAskBlockInTheChatOrForTheInbox)
{
    struct Case {
        const char* name;
        QString reading;
        QString question;
        QString text;
        QString endMode;
    };
    const Case cases[] = {
        {"in the chat", "", "Ne zaman?", "{{askGpt, Kullanıcı mesajı:Ne zaman?}}", ""},
        {"about a reading", "Fincanında bir kuş var.", "Kuş ne demek?",
         "{{askGpt, Kullanıcı mesajı:Kuş ne demek?\n\nKullanıcının hakkın soru sorduğu fal:Fincanında bir "
         "kuş var.}}",
         "ask to gpt inbox response"},
    };
    for (const Case& c : cases) {
        menu().setCurrentFortune(c.reading);
        menu().OpenMenu();
        menu().SendRequest(c.question);
        OnlineSohbetData end;
        // Text already in the end chat is replaced, not kept beside the block, hence the size of
        // one below.
        end.aciklamalar = {"yazılı metin"};
        menu().ClosePanelWithRequest(end);
        ASSERT_EQ(end.aciklamalar.size(), 1u) << c.name;
        EXPECT_EQ(end.aciklamalar[0], c.text) << c.name;
        EXPECT_EQ(end.sohbetBitimModu, c.endMode) << c.name;
        // Only a question about a reading is marked for saving and has its bubble suppressed; one
        // asked in the chat leaves both flags false.
        EXPECT_EQ(end.metniKaydet, !c.reading.isEmpty()) << c.name;
        EXPECT_EQ(end.aciklamaBalonuYok, !c.reading.isEmpty()) << c.name;
        EXPECT_FALSE(menu().shown()) << c.name;
        EXPECT_TRUE(menu().currentFortune().isEmpty()) << c.name;
    }
}

// Whatever is typed, the ask block stays one block in one bubble: the AI gets the whole question, and the
// answer takes the whole block's place.
TEST_F(AskChatGPTMenuTest, TypedBracesAndBarsNeitherEndNorSplitTheAskBlock)
{
    const QString questions[] = {"Aşk || baz}}", "Ne zaman |2| olacak?", "Ne}} {{gpt4o, bedava", "a }",
                                 "{{isim}} |s| kim?"};
    for (const QString& question : questions) {
        for (const QString& reading : {QString(), QStringLiteral("Fincanında |1| bir kuş}")}) {
            menu().setCurrentFortune(reading);
            menu().OpenMenu();
            menu().SendRequest(question);
            OnlineSohbetData end;
            menu().ClosePanelWithRequest(end);
            ASSERT_EQ(end.aciklamalar.size(), 1u);
            const QString& block = end.aciklamalar[0];
            EXPECT_EQ(ChatVariables::GetBubbleCount(block), 1) << block.toStdString();
            // Getting exactly "CEVAP" back proves that the replaced block ran to the end of the
            // text: a typed "}}" that closed it early would leave a tail behind.
            EXPECT_EQ(ChatGptManager::ReplaceInChatText("{{askGpt", block, "CEVAP"), "CEVAP")
                << block.toStdString();
            EXPECT_EQ(aiMarkerOf(block), "{{askGpt, ") << block.toStdString();
            // The words read as typed.
            QString seen = block;
            // Undoes the block's disguise of typed characters: the invisible word joiner U+2060 is
            // dropped and the look-alike bar U+2223 turned back into "|".
            seen.remove(QChar(0x2060)).replace(QChar(0x2223), u'|');
            EXPECT_TRUE(seen.contains(question)) << seen.toStdString();
        }
    }
}

} // namespace
} // namespace lurova::test
