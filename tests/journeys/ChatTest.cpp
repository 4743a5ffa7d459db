/*
 * Drives the chat from the home screen through the window harness. The first journey answers
 * several questions, leaves with Escape and returns to the conversation; the second sets English
 * before the start and checks the greeting. Taps come only after a wait for text or an answer
 * button.
 */
#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/StateWiring.h"
#include "core/LocalizationManagerLurova.h"
#include "support/WindowHarness.h"

namespace lurova::test {
namespace {

TEST(ChatJourney, AFirstVisitTalksAndTakesAnAnswer)
{
    WindowHarness app;
    app.startAtHome();
    app.run(2);
    app.tree().home->welcome()->ButtonSohbeteGec();
    ASSERT_TRUE(app.waitFor("answer1", 60));
    EXPECT_TRUE(app.findText("Ben Lurova."));
    app.screenshot("chat-first-visit");
    app.tap("answer1");
    // The name answer1 is used again from one question to the next, so finding it doesn't show
    // that the tap took effect; the new text does.
    ASSERT_TRUE(app.runUntil([&] { return app.findText("Ben de sevindim") != nullptr; }));
    ASSERT_TRUE(app.waitFor("answer1"));
    app.tap("answer1");
    ASSERT_TRUE(app.runUntil([&] { return app.findText("Nasıl başlıyoruz?") != nullptr; }));
    app.tap("answer1");
    ASSERT_TRUE(app.runUntil([&] { return app.findText("Çok kolay.") != nullptr; }));
    ASSERT_TRUE(app.waitFor("answer1"));
    EXPECT_TRUE(app.findText("Tanıştığımıza sevindim"));
    app.screenshot("chat-after-answer");

    // Back leaves for the home screen; the chat, opened once, is found again as it was left.
    app.key(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("talkButton"));
    // With answer1 gone here, finding it again below proves that the chat was reopened.
    EXPECT_FALSE(app.find("answer1"));
    app.tree().home->welcome()->ButtonSohbeteGec();
    ASSERT_TRUE(app.waitFor("answer1"));
    EXPECT_TRUE(app.findText("Menüyü göster"));
}

TEST(ChatJourney, AnEnglishVisitReadsTheEnglishPackage)
{
    WindowHarness app;
    // The language and the chat variable are both set before startAtHome, so the start already
    // sees them.
    app.tree().state->language()->SetLanguage(LocalizationManagerLurova::kEnglish);
    app.tree().state->playerData()->AddElementToChatVariableList("language", "1");
    app.startAtHome();
    app.run(2);
    app.tree().home->welcome()->ButtonSohbeteGec();
    ASSERT_TRUE(app.waitFor("answer1", 60));
    EXPECT_TRUE(app.findText("I'm Lurova."));
    app.screenshot("chat-first-visit-english");
}

} // namespace
} // namespace lurova::test
