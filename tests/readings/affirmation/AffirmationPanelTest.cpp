/*
 * Drives the affirmation panel by hand through the fake chat: texts are pushed in as the engine
 * would, drags move through the list, and hand-backs, pauses and adverts are counted. The panel
 * and the fake share one frame loop and one variable table, so a changed mod or a finished swipe
 * takes effect once frames have run. At the end of its list the panel hands its mode back and
 * waits, and the test then plays the chat's part with the next text. The AI service is a stored
 * callback that the test answers when it chooses.
 */
#include "readings/affirmation/OlumlamaPanel.h"

#include "readings/FakePanelChat.h"
#include "support/FakeBasics.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

OnlineSohbetData chatSaying(const QString& text)
{
    OnlineSohbetData chat;
    chat.aciklamalar = {text};
    return chat;
}

// The fake chat is a base class, so it is destroyed after the members and the panel never outlives
// the loop and callbacks it was given.
class AffirmationPanel : public ::testing::Test, protected FakePanelChat {
protected:
    AffirmationPanel()
    {
        data.olumlamaMod = "olumlama";
        data.ozluSozMod = "özlü söz";
        data.exitMod = "ana menu";
        // The number of requests for a new text up to and including the one that shows an advert.
        data.swipesBeforeAd = 3;
        data.panelBackgroundImages = {"sky-a", "sky-b"};
        // Set before any frame runs, because the panel closes itself when the mod is neither of
        // its two modes.
        variables["mod"] = "olumlama";
        panel = std::make_unique<OlumlamaPanel>(
            loop, random, data, chat(),
            OlumlamaPanel::Links{
                [](const QString& text) { return QString(text).replace("{{isim}}", "İpek"); },
                [this] { ++adverts; },
                [this](const QString& text, SharedChat, std::function<void(const QString&)> done) {
                    // The request is only recorded and reported as taken, so a test can look at
                    // the panel while the answer is still on its way.
                    askedAi = text;
                    pendingAi = std::move(done);
                    return true;
                }});
    }

    // The chat's end-of-chat step, as the engine runs it for a chat of the mode.
    void chatShows(const QString& text)
    {
        // The field is set directly, so this pause does not appear among the logged events.
        paused = true;
        panel->open(chatSaying(text));
        run(1);
    }

    // A positive distance drags up and asks for the next text, a negative one drags down and goes
    // back: 80 starts at 600 and ends at 520. The second of frames afterwards lets the movement
    // finish.
    void swipe(double dy)
    {
        panel->dragStarted(200, 600);
        panel->dragEnded(200, 600 - dy);
        run(1);
    }

    OlumlamaData data;
    FakeRandom random;
    std::unique_ptr<OlumlamaPanel> panel;
    int adverts = 0;
    std::function<void(const QString&)> pendingAi;
    QString askedAi;
};

TEST_F(AffirmationPanel, OnlyADragLongerThanFiftyUnitsSwipes)
{
    chatShows("Bugün kendime nazik davranıyorum.");
    chatShows("Işığım yolumu aydınlatıyor.");
    ASSERT_EQ(panel->text(), "Bugün kendime nazik davranıyorum.");
    // The limit itself does not count in either direction: 50 leaves the index at 0, while 51
    // below moves it to 1.
    for (const double dy : {50.0, -50.0, 20.0})
        swipe(dy);
    EXPECT_EQ(panel->currentIndex, 0);
    swipe(51);
    EXPECT_EQ(panel->currentIndex, 1);
    EXPECT_EQ(panel->text(), "Işığım yolumu aydınlatıyor.");
    swipe(-51);
    EXPECT_EQ(panel->text(), "Bugün kendime nazik davranıyorum.");
    // Both texts were already on the list, so nothing had to be asked of the chat.
    EXPECT_TRUE(handBacks.isEmpty());
}

TEST_F(AffirmationPanel, SwipingDownOnTheFirstTextShakesAndChangesNothing)
{
    chatShows("Bir.");
    // Far enough to count as a swipe, so it is the lack of an earlier text that stops it and not
    // the drag limit.
    swipe(-80);
    EXPECT_EQ(panel->currentIndex, 0);
    EXPECT_EQ(panel->text(), "Bir.");
    EXPECT_TRUE(handBacks.isEmpty());
}

TEST_F(AffirmationPanel, TheLastTextAsksForOneMoreAndEveryThirdRequestShowsAnAdvert)
{
    chatShows("Bir.");
    // With three requests to an advert, the first two show none, the third shows one and the
    // fourth starts a new count, so the total stays at 1.
    for (int request = 1; request <= 4; ++request) {
        swipe(80);
        EXPECT_EQ(handBacks.size(), request);
        EXPECT_EQ(handBacks.last(), "olumlama");
        EXPECT_FALSE(paused) << "the chat goes on to pick the next text";
        EXPECT_TRUE(panel->waiting());
        // A second swipe before the text has come asks for nothing.
        swipe(80);
        EXPECT_EQ(handBacks.size(), request);
        chatShows(QString("Metin %1.").arg(request));
        EXPECT_EQ(panel->text(), QString("Metin %1.").arg(request));
        EXPECT_EQ(adverts, request >= 3 ? 1 : 0);
    }
    // Going back and forth between texts already received asks for nothing and counts nothing.
    swipe(-80);
    swipe(80);
    EXPECT_EQ(handBacks.size(), 4);
    // The fourth request has used one of the new three; the two swipes between known texts have
    // used none.
    EXPECT_EQ(panel->freeSwipes, 2);
}

TEST_F(AffirmationPanel, AReopenedPanelKeepsItsListUntilItWasHidden)
{
    chatShows("Bir.");
    chatShows("İki.");
    EXPECT_EQ(panel->count(), 2);

    // The mod changes without the panel being told; it sees this in the next frames, hides and
    // lets the chat go on.
    variables["mod"] = "ana menu";
    run(0.1);
    EXPECT_FALSE(panel->shown());
    EXPECT_FALSE(paused);
    EXPECT_TRUE(handBacks.isEmpty()) << "leaving the modes closes without a hand-back";

    variables["mod"] = "özlü söz";
    chatShows("Üç.");
    // The two earlier texts are gone because the panel was hidden in between; had it stayed open,
    // this would be 3.
    EXPECT_EQ(panel->count(), 1);
    EXPECT_EQ(panel->text(), "Üç.");
    EXPECT_TRUE(panel->quote());

    // Closing by hand differs from leaving the modes: here the exit mode is handed back to the
    // chat.
    panel->ClosePanel(true);
    EXPECT_EQ(handBacks, QStringList{"ana menu"});
    EXPECT_FALSE(paused);
    EXPECT_FALSE(panel->shown());
}

TEST_F(AffirmationPanel, AnAffirmationOfTheAiServiceIsAskedForAsWrittenAndShownFilled)
{
    // The engine's step asks first and waits: the answer is in the chat's text when the panel opens.
    auto chat = std::make_shared<OnlineSohbetData>(chatSaying("{{isim}}, {{gpt4o, bana bir olumlama yaz}}"));
    panel->askForText(chat);
    // The name marker is still unfilled in the request; it is replaced only for display.
    EXPECT_EQ(askedAi, "{{isim}}, {{gpt4o, bana bir olumlama yaz}}") << "the chat's text as written";
    ASSERT_TRUE(pendingAi);
    pendingAi("{{isim}}, Kalbim huzurla dolu.");
    chat->aciklamalar.front() = "{{isim}}, Kalbim huzurla dolu.";
    chatShows(chat->aciklamalar.front());
    EXPECT_EQ(panel->text(), "İpek, Kalbim huzurla dolu.") << "shown filled";

    // A chat that goes on without waiting leaves its place on the list until the answer comes.
    askedAi.clear();
    chatShows("Bir.");
    auto unwaited = std::make_shared<OnlineSohbetData>(chatSaying("{{gpt4, bir olumlama daha}}"));
    panel->askForText(unwaited);
    EXPECT_EQ(askedAi, "{{gpt4, bir olumlama daha}}");
    // The unanswered text is not counted: the list still holds the first affirmation and "Bir.".
    chatShows(unwaited->aciklamalar.front());
    EXPECT_EQ(panel->count(), 2);
    // The first swipe moves from the affirmation to "Bir."; the second meets the end of the list
    // while an answer is pending, so it moves nowhere and asks the chat for nothing.
    swipe(80);
    swipe(80);
    EXPECT_EQ(panel->text(), "Bir.");
    EXPECT_TRUE(handBacks.isEmpty()) << "one text at a time";
    pendingAi("{{isim}}, Yolum açık.");
    // The answer joins the list on its own, with no further step from the chat, and one swipe then
    // reaches it.
    EXPECT_EQ(panel->count(), 3);
    swipe(80);
    EXPECT_EQ(panel->text(), "İpek, Yolum açık.");

    // A text without a marker asks nothing.
    askedAi.clear();
    panel->askForText(std::make_shared<OnlineSohbetData>(chatSaying("Sade bir söz.")));
    EXPECT_TRUE(askedAi.isEmpty());
}

} // namespace
} // namespace lurova::test
