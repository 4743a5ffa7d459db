// The home screen as the user meets it after start-up: greeting, sign card, suggestions, the pages behind the
// tabs, the ticker and the notice of a missing profile value; in both languages.
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/PresentationWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/economy/PlayerEconomy.h"
#include "presentation/ChatScreen.h"
#include "support/WindowHarness.h"

#include "Profile.h"

namespace lurova::test {
namespace {

// Her own business, and the shares of her chart that the graphs draw.
const ChatVariable kChart[] = {
    {"meslek", "kendi işim"},    {"polarite feminen", "40"},  {"polarite maskulen", "60"},
    {"modalite kardinal", "30"}, {"modalite degisken", "25"}, {"modalite sabit", "45"},
    {"element ates", "35"},      {"element toprak", "15"},    {"element hava", "30"},
    {"element su", "20"},
};

// Sets up a returning user on the home screen. The constructor serves fixed texts, stops the clock
// at one evening, fills in the player through the callback of startAtHome, then sets the diamonds
// and lets the screen settle. A test can therefore look for exact words from its first line.
struct HomeJourney : WindowHarness {
    // Without a profile the chart shares are left out as well, which is what the notice of a
    // missing value needs. The defaults give a Turkish user with a full profile.
    explicit HomeJourney(bool withProfile = true, bool english = false)
    {
        // Each list holds a single text, so whichever entry the app picks, the test knows the
        // words to look for.
        http.route("/db/OnlineTexts/karsilamaMesajlari", R"(["Bu gece ay senden yana."])");
        http.route("/db/OnlineTexts/karsilamaMesajlariEn", R"(["The moon is on your side tonight."])");
        http.route("/db/OnlineTexts/gelenKutusuMesajlari", R"(["Fincanın soğurken yıldızlara baktım."])");
        http.route("/db/OnlineTexts/falHaklariMesajlari",
                   R"(["Bugünkü fal haklarını buradan görebilirsin."])");
        http.route("/db/OnlineTexts/duzenlemeMesajlari", R"(["Bilgilerini güncel tut."])");
        http.route("/db/OnlineTexts/gelenKutusuMesajlariEn",
                   R"(["While your cup cooled, I read the stars."])");
        http.route("/db/OnlineTexts/falHaklariMesajlariEn", R"(["Here are today's readings left to you."])");
        http.route("/db/OnlineTexts/kayanYazi",
                   R"(["Kahveni içtiysen fincanını kapat, Lurova seni bekliyor."])");
        // Routes match by fragment and the latest wins, so the longer English path comes after the Turkish
        // one.
        http.route("/db/OnlineTexts/kayanYaziEn",
                   R"(["Finished your coffee? Turn the cup over, Lurova is waiting."])");
        // A quarter past eight in the evening is what makes the greeting "İyi akşamlar" or "Good
        // evening". Moving the hour can break the summary tests.
        clock.set(QDateTime(QDate(2026, 12, 22), QTime(20, 15)));
        startAtHome([&] {
            CurrentPlayerData& player = *tree().state->playerData();
            if (withProfile) {
                giveProfile(player);
                // The second call adds the profession and the chart shares to the basic profile
                // given just before.
                giveProfile(player, kChart);
            }
            // The language is stored as a string: "1" for English, "0" for Turkish.
            player.AddElementToChatVariableList("language", english ? "1" : "0");
            // The gold pill is checked against this number: 8 here and ten for the new day make
            // the 18 that the summary test expects.
            player.datas().energy = 8;
            // The home screens are where a returning user lands.
            player.datas().introGosterildi = true;
        });
        tree().services->economy().setBalance(Currency::Diamonds, 4);
        // The balance is set after the start, so the bar is told to show it.
        tree().services->diamondBar()->UpdateBars();
        run(1.5);
    }

    HomeWiring& home() { return *tree().home; }
};

// The default fixture is used, so the expected name, signs and greeting come from the given
// profile and the Turkish routes.
TEST(Home, TheSummaryGreetsByNameAndShowsTheSignAndSuggestions)
{
    HomeJourney app;
    EXPECT_TRUE(app.find("homeScreen"));
    EXPECT_TRUE(app.findText("İyi akşamlar, İpek"));
    EXPECT_TRUE(app.findText("Bu gece ay senden yana."));
    EXPECT_TRUE(app.findText("Aslan"));
    EXPECT_TRUE(app.findText("Yükselen Terazi · Ay Balık"));
    // A new day tops the gold up by ten.
    EXPECT_TRUE(app.findText("ALTIN: 18"));
    EXPECT_TRUE(app.find("suggestion5"));
    // The ticker's words are looked for after a longer run than the rest, which gives the moving
    // text time to come into view. The search needs just a part of the sentence.
    app.run(6);
    EXPECT_TRUE(app.findText("Kahveni içtiysen fincanını kapat"));
    app.screenshot("home-summary-tr");
}

TEST(Home, TheEnglishSummaryShowsTheSignsInEnglish)
{
    // The first argument keeps the profile, the second switches to English.
    HomeJourney app(true, true);
    // Just the start of the greeting is matched, so the spelling of the name in English does not
    // matter here.
    EXPECT_TRUE(app.findText("Good evening, "));
    EXPECT_TRUE(app.findText("The moon is on your side tonight."));
    EXPECT_TRUE(app.findText("Rising Libra · Moon Pisces"));
    EXPECT_TRUE(app.findText("Leo"));
    EXPECT_TRUE(app.findText("Talk to Lurova"));
    app.run(6);
    app.screenshot("home-summary-en");
    app.tap("homeTabs2");
    app.run(0.5);
    // Nothing has been used on this day yet, so the full number of readings is left.
    EXPECT_TRUE(app.findText("3 of 3 left today"));
    app.screenshot("home-rights-en");
    app.tap("homeTabs1");
    app.run(0.5);
    app.screenshot("home-inbox-en");
}

TEST(Home, TheTabsOpenTheInboxAndTheFortuneRights)
{
    HomeJourney app;
    app.tap("homeTabs1");
    app.run(0.5);
    EXPECT_TRUE(app.find("inboxPage"));
    // This sentence comes from the inbox route of the fixture, so finding it shows that the served
    // text reached the page.
    EXPECT_TRUE(app.findText("Fincanın soğurken yıldızlara baktım."));
    app.screenshot("home-inbox-tr");

    app.tap("homeTabs2");
    app.run(0.5);
    EXPECT_TRUE(app.findText("Bugünkü fal haklarını buradan görebilirsin."));
    // The introduction above comes from the server, while this count is worked out from the
    // player's data: no reading used, so all three remain.
    EXPECT_TRUE(app.findText("Bugün 3 / 3 hakkın kaldı"));
    app.screenshot("home-rights-tr");
}

TEST(Home, TheProfileExplainsEachFieldOnATap)
{
    // The fixture is built anew for each language, so no open page or running explanation carries
    // over.
    for (const bool english : {false, true}) {
        HomeJourney app(true, english);
        app.tap("openProfile");
        ASSERT_TRUE(app.waitFor("profileSummary", 3));
        // The English interface writes the first name with a plain I, but the surname keeps its
        // dotless ı.
        EXPECT_TRUE(app.findText(english ? "Ipek Yıldız" : "İpek Yıldız"));
        // Day first and without leading zeros, in both languages: 9 August 1994, which falls under
        // Leo, the sign explained below.
        EXPECT_TRUE(app.findText("9.8.1994"));
        EXPECT_TRUE(app.findText(english ? "Sun" : "Güneş"));
        app.tap("profileField7");
        app.run(0.5);
        EXPECT_TRUE(app.findText(english ? "Leo loves the stage" : "Aslan burcu sahneyi sever"));
        app.screenshot(english ? "home-profile-en" : "home-profile-tr");
        // The explanation closes by itself within this time. It has to be gone before the last
        // field is tried, or the bubble found later could belong to the first one.
        app.run(6);
        EXPECT_FALSE(app.tree().home->explanations()->isActive());
        // The last field's explanation opens under it, and the page scrolls to keep it in sight.
        app.wheel(app.centreOf(app.find("profileScroller")), -10);
        app.run(0.5);
        app.tap("profileField10");
        app.run(1);
        // The centre plus half the height is the bubble's lower edge. A bubble 200 high centred at
        // 980 would end exactly at the limit of 1080; one centred any lower would be cut off.
        QQuickItem* bubble = app.find("explanationBubble");
        ASSERT_TRUE(bubble);
        EXPECT_LE(app.centreOf(bubble).y() + bubble->height() / 2, 1080);
        app.screenshot(english ? "home-profile-last-en" : "home-profile-last-tr");
        app.key(Qt::Key_Escape);
        app.run(0.5);
        // Escape leaves the profile page itself, not just the explanation.
        EXPECT_FALSE(app.find("profileSummary"));
    }
}

TEST(Home, TheProfileIsEditedAndSaved)
{
    for (const bool english : {false, true}) {
        HomeJourney app(true, english);
        app.tap("openProfile");
        ASSERT_TRUE(app.waitFor("editProfile", 3));
        app.tap("editProfile");
        ASSERT_TRUE(app.waitFor("profileEdit", 3));
        app.run(0.5);
        EXPECT_TRUE(app.findText(english ? "Single" : "Bekar"));
        // Every field is named, and the signs follow from the birth: no list to set them by hand.
        EXPECT_TRUE(app.findText(english ? "Minute" : "Dakika"));
        EXPECT_TRUE(app.findText(english ? "Year" : "Yıl"));
        // The same index is asked for in two forms: field 4 must exist as a worked-out value and
        // must not exist as a list of choices.
        EXPECT_TRUE(app.find("workedOut4"));
        EXPECT_FALSE(app.find("choice4_0")) << "the sign cannot be chosen against the birth date";
        app.screenshot(english ? "home-edit-en" : "home-edit-tr");
        // The marital status's dropdown opens as a list nine tenths of the screen wide, in its middle, and
        // a choice closes it back into its field.
        app.tap("dropdown1");
        app.run(1);
        QQuickItem* list = app.find("dropdownList");
        // The size checks below read the list, so the test stops here if it did not open.
        ASSERT_TRUE(list);
        // Nine tenths of a width of 500 is 450, and the middle is 250. One unit of rounding is
        // allowed on both.
        EXPECT_NEAR(list->width(), 450, 1);
        EXPECT_NEAR(app.centreOf(list).x(), 250, 1);
        app.screenshot(english ? "home-edit-dropdown-en" : "home-edit-dropdown-tr");
        // The name joins the field and the option: option 3 of dropdown 1.
        app.tap("choice1_3");
        app.run(1);
        EXPECT_FALSE(app.find("dropdownList"));
        // The editor keeps the Turkish key whatever the interface shows, so "evli" is expected in
        // English too, while the label on screen is translated.
        EXPECT_EQ(app.tree().home->profile()->chosen(ProfileEditor::maritalStatus), "evli");
        EXPECT_TRUE(app.findText(english ? "Married" : "Evli"));
        app.tap("editHour");
        // End puts the cursor behind the hour that is there, so the 5 is appended: 21 becomes 215,
        // which is no hour of the day.
        app.key(Qt::Key_End);
        app.type("5");
        // The save button waits at the foot of the form.
        app.drag({250, 880}, {250, 380}, 0.5);
        // The form must have stopped scrolling before the tap, since the button's place is read at
        // that moment.
        app.run(1);
        app.tap("editSave");
        app.run(0.5);
        // Saving with the impossible hour has to bring up the notice.
        ASSERT_TRUE(app.waitFor("homeNotice", 3));
        app.screenshot(english ? "home-edit-warning-en" : "home-edit-warning-tr");
        // The stored hour is still 21, so the refused entry did not reach the player's data.
        EXPECT_EQ(app.tree().state->playerData()->GetChatVariableValue("dogum saati"), "21");
    }
}

TEST(Home, TheQuickMenuShowsEveryTab)
{
    for (const bool english : {false, true}) {
        HomeJourney app(true, english);
        app.tap("openQuickMenu");
        ASSERT_TRUE(app.waitFor("quickMenu", 3));
        app.run(0.5);
        EXPECT_TRUE(app.findText(english ? "Coffee Reading" : "Kahve Falı"));
        app.screenshot(english ? "home-quick-menu-en" : "home-quick-menu-tr");
        app.tap("quickTabs1");
        app.run(0.5);
        EXPECT_TRUE(app.findText(english ? "Wheel Of Luck" : "Şans Çarkı"));
        app.screenshot(english ? "home-quick-games-en" : "home-quick-games-tr");
        // Closed and opened again, the bar still lights the games beside their cells.
        app.key(Qt::Key_Escape);
        // The menu has to be gone before it is opened again. Otherwise the next wait could be met
        // by the menu that is still closing.
        ASSERT_TRUE(app.runUntil([&] { return !app.find("quickMenu"); }, 3));
        app.tap("openQuickMenu");
        ASSERT_TRUE(app.waitFor("quickMenu", 3));
        app.run(0.5);
        EXPECT_TRUE(app.findText(english ? "Wheel Of Luck" : "Şans Çarkı"));
        // Both tabs are checked, because a bar that lit the second tab without putting out the
        // first would pass the check above.
        EXPECT_TRUE(app.find("quickTabs1")->property("checked").toBool());
        EXPECT_FALSE(app.find("quickTabs0")->property("checked").toBool());
    }
}

TEST(Home, TalkingToLurovaLeavesTheHomeScreenForTheChat)
{
    HomeJourney app;
    // The player's data must report itself loaded before the test leaves the home screen.
    ASSERT_TRUE(app.runUntil([&] { return app.tree().state->playerData()->isDatabaseLoaded(); }, 10));
    app.tap("talkButton");
    app.run(1);
    // Two separate objects hold this state, so both are checked: the welcome screen is gone and
    // the chat has become active.
    EXPECT_FALSE(app.tree().home->welcome()->shown());
    EXPECT_TRUE(app.tree().chat->manager()->isChatScreenActive());
}

TEST(Home, AnUpdateIsOfferedAsTheChatOpensAndTheTopBarMakesRoom)
{
    for (const bool english : {false, true}) {
        HomeJourney app(true, english);
        ASSERT_TRUE(app.runUntil([&] { return app.tree().state->playerData()->isDatabaseLoaded(); }, 10));
        // The offer is raised by this flag on the player's local data, set after the load and
        // before the chat opens.
        app.tree().state->playerData()->localPlayerDatas().showUpdateNotification = true;
        // The draws as the chat opens (its weather chance, then the prompt's) fall high.
        app.random.script = {0.9, 0.9, 0.9, 0.9, 0.9};
        app.tap("talkButton");
        ASSERT_TRUE(app.waitFor("updatePrompt", 3));
        // The chat screen opened: the top bar is out of the way, and no currency pop-up covers the prompt.
        EXPECT_FALSE(app.tree().presentation->screen()->topBarShown());
        EXPECT_TRUE(app.tree().services->goldBar()->property("promptShowing").toBool());
        app.screenshot(english ? "home-update-prompt-en" : "home-update-prompt-tr");
        app.tap("updateButton");
        ASSERT_TRUE(app.runUntil([&] { return !app.tree().home->welcome()->prompts()->showing(); }, 3));
        // The mark on the gold bar must go down with the prompt, as it was up while the prompt
        // showed.
        EXPECT_FALSE(app.tree().services->goldBar()->property("promptShowing").toBool());
        // Accepting the update also clears the flag that raised the offer.
        EXPECT_FALSE(app.tree().state->playerData()->localPlayerDatas().showUpdateNotification);
    }
}

TEST(Home, TheCalendarAndTheGreetingHaveTheirButtons)
{
    HomeJourney app;
    ASSERT_TRUE(app.runUntil([&] { return app.tree().state->playerData()->isDatabaseLoaded(); }, 10));
    app.tap("renewGreeting");
    app.run(0.3);
    // The route serves one greeting, so the renewed one reads the same. What is checked is that a
    // greeting still stands after the tap.
    EXPECT_TRUE(app.findText("Bu gece ay senden yana."));
    app.tap("openCalendar");
    app.run(1);
    // The calendar button does two things: it notes the kind of calendar in the player's variables
    // and moves on to the chat.
    EXPECT_EQ(app.tree().state->playerData()->GetChatVariableValue("takvimMod"), "transit");
    EXPECT_FALSE(app.tree().home->welcome()->shown());
    EXPECT_TRUE(app.tree().chat->manager()->isChatScreenActive());
}

TEST(Home, TheHomeScreenSaysWhatItShowsAndIsReachedFromTheChat)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Turkish");
        const QString suffix = english ? "-en" : "-tr";
        HomeJourney app(true, english);
        // The rings name their parts with their shares.
        EXPECT_TRUE(app.findText(english ? "Fire 35%" : "Ateş %35"));
        // The number is the masculine share from the chart above. Turkish writes the percent sign
        // before the number, English after it.
        EXPECT_TRUE(app.findText(english ? "Masculine 60%" : "Eril %60"));
        app.screenshot("home-rings" + suffix);

        // A tile spent for today says so.
        app.tree().state->playerData()->datas().bugunGelenMods.push_back(
            PlayerData::BugunGelenMod("burç yorumu", 1));
        // The menu is opened after the used reading was added, so its tiles are built with that
        // entry in place.
        app.tap("openQuickMenu");
        ASSERT_TRUE(app.waitFor("quickMenu", 3));
        app.tap("quickTabs3");
        app.run(0.8);
        // The horoscope is the first cell of this tab, hence index 0.
        EXPECT_TRUE(app.find("quickCell0UsedUp"));
        EXPECT_TRUE(app.findText(english ? "Done for today" : "Bugünlük bitti"));
        app.screenshot("home-used-up" + suffix);
        // The menu lies over the home screen and has to be closed before the gold pill can be
        // tapped.
        app.key(Qt::Key_Escape);
        app.run(1);

        // The gold pill opens the store.
        app.tap("goldBar");
        ASSERT_TRUE(app.waitFor("storeMenu", 3));
        app.key(Qt::Key_Escape);
        app.run(1);

        // The person opens the profile, which leads on to the account.
        app.tap("accountButton");
        ASSERT_TRUE(app.waitFor("profileSummary", 3));
        app.run(0.5);
        EXPECT_TRUE(app.find("openAccount"));
        app.key(Qt::Key_Escape);
        app.run(1);

        // From the chat, the home button leads back.
        ASSERT_TRUE(app.runUntil([&] { return app.tree().state->playerData()->isDatabaseLoaded(); }, 10));
        app.tap("talkButton");
        ASSERT_TRUE(app.runUntil([&] { return app.tree().chat->manager()->isChatScreenActive(); }, 10));
        // The chat counts as active before its screen has settled, so the picture and the tap on
        // the home button wait a little longer.
        app.run(2);
        app.screenshot("home-button-in-chat" + suffix);
        app.tap("homeButton");
        ASSERT_TRUE(app.runUntil([&] { return app.tree().home->welcome()->shown(); }, 10));
        // The way back must undo both halves of the change: the welcome screen is shown and the
        // chat is no longer active.
        EXPECT_FALSE(app.tree().chat->manager()->isChatScreenActive());
    }
}

TEST(Home, AMissingProfileValueIsNamedInANotice)
{
    // The profile is left out but the language is still set, so the notice is expected in Turkish
    // and names the missing first name.
    HomeJourney app(false);
    ASSERT_TRUE(app.waitFor("homeNotice", 3));
    EXPECT_TRUE(app.findText("İsim bilgisi eksik. Lütfen eksik bilgileri tamamla."));
    app.screenshot("home-missing-profile-tr");
}

} // namespace
} // namespace lurova::test
