// Getting to know each other as a user meets it from the chat's menu: the questions of the first sitting and
// the answers they offer, in the reader's own language and world.
#include "app/AppTree.h"
#include "app/StartupWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"

#include "support/LoopbackServer.h"
#include "support/WindowHarness.h"

#include "Profile.h"

#include <QQuickItem>

namespace lurova::test {
namespace {

// Drives one run of the app in one language against a local server. The constructor prepares the
// server's answer and the desktop language before the test signs in, and answer() then picks the
// wording of that language at each step, so one test body serves both.
struct GettingToKnowJourney : WindowHarness {
    explicit GettingToKnowJourney(bool english) : english(english)
    {
        // The service member is built before this body runs, so the route is added with the
        // loopback server already in place.
        http.route("/health", R"({"status":"ok"})");
        desktop.language = english ? Language::English : Language::Turkish;
    }

    CurrentPlayerData& player() { return *tree().state->playerData(); }

    // Waits for the button with the wording of this run's language and taps it. An ASSERT here
    // leaves just this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to end the
    // whole test.
    void answer(const QString& turkish, const QString& englishText)
    {
        const QString text = english ? englishText : turkish;
        ASSERT_TRUE(runUntil([&] { return findText(text) != nullptr; }, 30)) << text.toStdString();
        run(0.5);
        // The text is looked up afresh after the pause instead of keeping the item found by the
        // wait, which may have been replaced meanwhile.
        tap(findText(text));
    }

    const bool english;
    // Declared last, so it is built after the harness it is given and destroyed before it.
    LoopbackServer service{*this};
};

// The football question offers the clubs a reader of that language follows, and none of the other's.
TEST(GettingToKnow, TheFootballQuestionOffersClubsOfTheReadersOwnLeague)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english);
        // Each language gets a fresh app, so the second round starts without the first one's
        // answers.
        GettingToKnowJourney app(english);
        ASSERT_TRUE(app.signInAnonymously());
        ASSERT_TRUE(app.runInRealTimeUntil([&] { return app.tree().startup->chatOpen(); }, 20));
        giveProfile(app.player());
        ASSERT_TRUE(app.waitFor("changeTopic", 60));
        app.run(0.5);
        app.tap("changeTopic");
        // The mode must have reached the main menu before its buttons are answered. The value is
        // the Turkish key in both languages.
        ASSERT_TRUE(app.runUntil([&] { return app.player().Mod() == "ana menu"; }, 10));
        ASSERT_NO_FATAL_FAILURE(app.answer("Seninle konuşalım", "Let's talk"));
        ASSERT_NO_FATAL_FAILURE(app.answer("Beni tanı", "Get to know me"));
        ASSERT_NO_FATAL_FAILURE(app.answer("Başlayalım", "Let's begin"));
        // Four questions skipped on the way: the weather inside, the home, brothers and sisters, the eyes.
        const std::pair<const char*, const char*> questions[] = {
            {"içinde nasıl bir hava var?", "What is the weather inside you today?"},
            {"Evde kiminle yaşıyorsun?", "Who do you live with?"},
            {"Kaç kardeşin var?", "How many brothers and sisters do you have?"},
            {"Gözlerin ne renk?", "What colour are your eyes?"},
        };
        for (const auto& [turkish, englishText] : questions) {
            const QString asked = QString::fromUtf8(english ? englishText : turkish);
            // The skip button reads the same under each question, so the question itself is
            // awaited first. Otherwise the tap could land on the button of the previous one.
            ASSERT_TRUE(app.runUntil([&] { return app.findText(asked); }, 30)) << asked.toStdString();
            ASSERT_NO_FATAL_FAILURE(app.answer("Geç", "Skip"));
        }
        ASSERT_TRUE(app.runUntil(
            [&] { return app.findText(english ? "do you support a team?" : "tuttuğun bir takım var mı?"); },
            30));
        // The clubs are checked for absence too, and that would pass on an empty list. Waiting for
        // the option that closes the choice shows that the list is there.
        ASSERT_TRUE(app.runUntil(
            [&] { return app.findText("Another team") || app.findText("Başka bir takım"); }, 30));
        app.run(1);
        app.screenshot(english ? "getting-to-know-football-en" : "getting-to-know-football-tr");
        // Each club must be present exactly when the run is English: found gives true against
        // true, and in the Turkish run not found gives false against false.
        for (const char* club : {"Liverpool", "Arsenal", "Chelsea"})
            EXPECT_EQ(app.findText(club) != nullptr, english) << club;
        for (const char* club : {"Galatasaray", "Fenerbahçe", "Trabzonspor"})
            EXPECT_EQ(app.findText(club) != nullptr, !english) << club;
        ASSERT_NO_FATAL_FAILURE(app.answer("Galatasaray", "Liverpool"));
        // The stored value is a lower-case key under a Turkish variable name, so "Liverpool" on
        // the button becomes "liverpool" in the player's data.
        EXPECT_TRUE(app.runUntil(
            [&] {
                return app.player().GetChatVariableValue("tutulantakım") ==
                       (english ? "liverpool" : "galatasaray");
            },
            10));
    }
}

} // namespace
} // namespace lurova::test
