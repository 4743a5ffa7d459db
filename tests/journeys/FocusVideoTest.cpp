// The focus panel's videos as a user meets them from the chat's menu: today's word opens over its mode's
// video, which runs the clip's own length and leaves a glow behind, and the birth chart opens with its wheel
// large for the length of its video and a little more.
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/PresentationWiring.h"
#include "app/StartupWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "presentation/ChatScreen.h"
#include "presentation/PanelShowWholeTextManager.h"

#include "support/LoopbackServer.h"
#include "support/WindowHarness.h"

#include "Profile.h"

#include <QQuickItem>

namespace lurova::test {
namespace {

struct FocusVideoJourney : WindowHarness {
    explicit FocusVideoJourney(bool english) : english(english), suffix(english ? "-en" : "-tr")
    {
        http.route("/health", R"({"status":"ok"})");
    }

    CurrentPlayerData& player() { return *tree().state->playerData(); }
    PanelShowWholeTextManager& focus() { return *tree().presentation->screen()->focus(); }

    void intoTheChat()
    {
        desktop.language = english ? Language::English : Language::Turkish;
        ASSERT_TRUE(signInAnonymously());
        ASSERT_TRUE(runInRealTimeUntil([&] { return tree().startup->chatOpen(); }, 20));
        giveProfile(player());
        player().datas().energy = 12;
    }

    void answer(const QString& turkish, const QString& englishText)
    {
        const QString text = english ? englishText : turkish;
        ASSERT_TRUE(runUntil([&] { return findText(text) != nullptr; }, 30)) << text.toStdString();
        run(0.5);
        tap(findText(text));
    }

    void toTheMenu()
    {
        ASSERT_TRUE(waitFor("changeTopic", 60));
        run(0.5);
        tap("changeTopic");
        ASSERT_TRUE(runUntil([&] { return player().Mod() == "ana menu"; }, 10));
    }

    // Once the message has its answers, a tap on one of its bubbles opens it whole.
    void openTheMessage(const QString& turkish, const QString& englishText)
    {
        ASSERT_TRUE(waitFor("answer1", 30));
        run(0.5);
        // The message's words vary from day to day; its newest bubble stands for them when these are not
        // shown.
        QQuickItem* words = findText(english ? englishText : turkish);
        if (!words)
            words = find("personaBubble");
        ASSERT_TRUE(words);
        tap(words);
        ASSERT_TRUE(waitFor("focusPanel", 5));
    }

    bool shown(const char* name)
    {
        QQuickItem* item = find(name);
        return item && item->isVisible();
    }

    double opacityOf(const char* name)
    {
        QQuickItem* item = find(name);
        return item ? item->opacity() : 0;
    }

    const bool english;
    const QString suffix;
    LoopbackServer service{*this};
};

void watchTheFocusVideos(bool english)
{
    FocusVideoJourney app(english);
    ASSERT_NO_FATAL_FAILURE(app.intoTheChat());

    // Today's word: its mode's video plays over the message for the four seconds the clip lasts.
    ASSERT_NO_FATAL_FAILURE(app.toTheMenu());
    ASSERT_NO_FATAL_FAILURE(app.answer("Sakin bir köşe", "A quiet corner"));
    ASSERT_NO_FATAL_FAILURE(app.answer("Bugünün sözü", "Today's word"));
    ASSERT_NO_FATAL_FAILURE(app.answer("Söyle", "Tell me"));
    ASSERT_TRUE(app.runUntil([&] { return app.player().Mod() == "gunun sozu"; }, 10));
    ASSERT_NO_FATAL_FAILURE(app.openTheMessage("Bugünün sözü geldi", "Here is today's word"));
    EXPECT_TRUE(app.shown("focusModeVideo"));
    app.run(1.5);
    app.screenshot("focus-mode-video" + app.suffix, 0);
    app.run(2.2);
    EXPECT_TRUE(app.shown("focusModeVideo"));
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("focusModeVideo"); }, 1));
    // Its end lights the card up for a moment.
    EXPECT_TRUE(app.runUntil([&] { return app.opacityOf("focusFlare") > 0.5; }, 0.5));
    app.screenshot("focus-mode-video-ended" + app.suffix, 0);
    app.run(1.5);
    EXPECT_EQ(app.opacityOf("focusFlare"), 0);
    app.tap("focusClose");
    app.run(1);
    EXPECT_FALSE(app.find("focusPanel"));

    // The birth chart opens large over the panel while its four-second video plays, and 1.5 s more.
    ASSERT_NO_FATAL_FAILURE(app.toTheMenu());
    ASSERT_NO_FATAL_FAILURE(app.answer("Yıldızlar ve sayılar", "Stars and numbers"));
    ASSERT_NO_FATAL_FAILURE(app.answer("Doğum haritam", "My birth chart"));
    ASSERT_TRUE(app.runUntil([&] { return app.player().Mod() == QString("doğum haritası"); }, 10));
    ASSERT_NO_FATAL_FAILURE(app.openTheMessage("Doğduğun anın", "I am opening the sky"));
    EXPECT_FALSE(app.shown("focusModeVideo"));
    app.run(1.5);
    EXPECT_EQ(app.opacityOf("focusZoomPhoto"), 1);
    app.screenshot("focus-wheel-chart" + app.suffix, 0);
    app.run(3.5);
    EXPECT_TRUE(app.focus().zoomPhotoShown());
    ASSERT_TRUE(app.runUntil([&] { return !app.focus().zoomPhotoShown(); }, 1));
    app.run(1);
    EXPECT_EQ(app.opacityOf("focusZoomPhoto"), 0);
    EXPECT_TRUE(app.find("focusPanel"));
    app.screenshot("focus-wheel-chart-settled" + app.suffix, 0);
}

TEST(FocusVideoJourney, TheWordsVideoAndTheBirthChartsWheelPlayInTurkish)
{
    watchTheFocusVideos(false);
}

TEST(FocusVideoJourney, TheWordsVideoAndTheBirthChartsWheelPlayInEnglish)
{
    watchTheFocusVideos(true);
}

} // namespace
} // namespace lurova::test
