// Going from the home screen into the chat: at once, or once the content is in; and the update prompt.
#include "support/Printers.h"

#include "HomeFixture.h"

namespace lurova::test {
namespace {

using NavigationTest = HomeFixture;

// Checks the way from the home screen into the chat and back, along with the store prompts, the
// sliding pages and the calendar button. The fixture adds nothing to HomeFixture, so a test that
// needs the content calls contentLoaded() itself, and leaving that out is what makes the chat
// wait. Entering the chat takes effect while the loop runs, so run() comes before the chat calls
// are read. WelcomeScreen::activateBackground is static and outlives a test, which is why the
// tests that deal with backgrounds set it back to false.
TEST_F(NavigationTest, GoingIntoTheChatHidesTheHomeScreenAndStartsTheMode)
{
    contentLoaded();
    welcome().SetActive(true, false);
    set("background id", "3");
    // With the flag off, entering the chat clears "background id"; with it on, as in the second
    // half, the id survives.
    WelcomeScreen::activateBackground = false;
    welcome().ButtonSohbeteGec(QStringLiteral("tarot falı"));
    run(0.2);
    EXPECT_FALSE(welcome().shown());
    EXPECT_EQ(chat.calls, (QStringList{"screen", "start tarot falı"}));
    EXPECT_EQ(variable("background id"), "");

    set("background id", "3");
    WelcomeScreen::activateBackground = true;
    welcome().SetActive(true, false);
    EXPECT_EQ(variable("mod"), "");
    welcome().ButtonSohbeteGec();
    run(0.2);
    // The first two calls belong to the first entry. Without a mode the order turns round: "start"
    // comes before "screen".
    EXPECT_EQ(chat.calls.mid(2), (QStringList{"start", "screen"}));
    EXPECT_EQ(variable("background id"), "3");
    WelcomeScreen::activateBackground = false;
}

TEST_F(NavigationTest, WhileTheContentDownloadsTheChatWaitsAndOpensOnce)
{
    welcome().ButtonSohbeteGec(QStringLiteral("kahve falı"));
    // The second tap while waiting must not queue a second opening.
    welcome().ButtonSohbeteGec(QStringLiteral("kahve falı"));
    run(0.2);
    EXPECT_TRUE(player().onlineDatabaseYukleniyorPanel());
    EXPECT_TRUE(chat.calls.isEmpty());
    contentLoaded();
    run(0.2);
    // The waiting entry was used up when the content first came in, so a repeated arrival opens
    // nothing.
    contentLoaded();
    run(0.2);
    EXPECT_EQ(chat.calls, (QStringList{"screen", "start kahve falı"}));
}

TEST_F(NavigationTest, WhileTheContentComesMenuTapsPayOnlyForTheChatThatOpens)
{
    using Element = BilgiEkraniSettings::HizliFalOyun::Element;
    // Has to run after dropTree(), since the new home screen needs the chat recorder attached and
    // the balances, lists and quotas set again.
    const auto prepare = [&] {
        home().setChat(&chat);
        chat.calls.clear();
        setBalances(10, 10);
        auto& menus = const_cast<BilgiEkraniSettings&>(home().settings()).hizliFalOyun;
        menus.oyunlar = {Element{.title = "A", .mod = "a", .energy = 3},
                         Element{.title = "B", .mod = "b", .kons = 2}};
        menus.fallar = {Element{.title = "Kahve Falı", .mod = "kahve falı", .energy = 2}};
        PreferencesObject::BugunGelenMod quota{"kahve falı"};
        quota.countPlus = 3;
        quota.uIInformation.title = "Kahve Falı";
        quota.falHaklariMenusundeGoster = true;
        // The quota goes into both lists because the rights page reads gunlukModlar while the
        // menus go by gunlukModlarNew.
        home().preferences().gunlukModlar = {quota};
        home().preferences().gunlukModlarNew = {quota};
        home().quickMenu()->SetSubMenuState("oyunlar");
        home().fortuneRights()->updateUI();
        home().suggestions()->updateUI();
        run(0.2);
    };
    // Taps while the content downloads: the last one opens once the content is in, and only it is paid.
    const struct {
        // A null opened marks the strip, whose draw is not known beforehand; its two balances in
        // the table are not used. The others start from 10 and pay 2 diamonds or 2 gold, which
        // leaves 8.
        const char* name;
        std::function<void()> last;
        const char* opened;
        float goldAfter, diamondsAfter;
    } cases[] = {
        {"quick menu", [&] { home().quickMenu()->ClickButton(1); }, "start b", 10, 8},
        {"fortune rights", [&] { home().fortuneRights()->FalAcButonu(0); }, "start kahve falı", 8, 10},
        {"suggestions", [&] { home().suggestions()->ClickButton(0); }, nullptr, 0, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        dropTree();
        prepare();
        // If the first cell took no tap, the strip's case would end up opening the quick menu's
        // choice instead.
        ASSERT_TRUE(home().suggestions()->cells()[0].toMap()["clickable"].toBool());
        // A is tapped twice and then replaced by the last tap. Paying at the tap would already
        // show here, as A costs 3 gold.
        home().quickMenu()->ClickButton(0);
        home().quickMenu()->ClickButton(0);
        test.last();
        run(0.2);
        EXPECT_TRUE(chat.calls.isEmpty());
        EXPECT_EQ(gold(), 10);
        EXPECT_EQ(diamonds(), 10);
        contentLoaded();
        run(0.2);
        // Exactly one opening: "screen" and one "start". The three taps before it must not add
        // more.
        ASSERT_EQ(chat.calls.size(), 2);
        if (!test.opened) {
            // The strip proposes what it drew; it opens that and pays for it alone.
            const auto& cell = home().suggestions()->cells()[0].toMap();
            // The expected balances come from the cell's own prices, so the check holds whichever
            // element was drawn.
            EXPECT_EQ(gold(), 10 - cell["energy"].toFloat());
            EXPECT_EQ(diamonds(), 10 - cell["kons"].toFloat());
            continue;
        }
        EXPECT_EQ(chat.calls.last(), test.opened);
        EXPECT_EQ(gold(), test.goldAfter);
        EXPECT_EQ(diamonds(), test.diamondsAfter);
    }
}

TEST_F(NavigationTest, TheUpdatePromptShowsOnADrawAboveFiftyAndLeavesAfterSevenSeconds)
{
    contentLoaded();
    player().localPlayerDatas().showUpdateNotification = true;
    // The limit itself does not count: a draw of 0.50 shows nothing and 0.51 shows the prompt.
    for (const auto& [draw, shown] : {std::pair{0.50, false}, std::pair{0.51, true}}) {
        random.script = {draw};
        welcome().ButtonSohbeteGec();
        run(0.2);
        EXPECT_EQ(welcome().updatePromptShown(), shown) << draw;
    }
    // The extra second leaves time for the prompt to move out after its stay, so that showing() is
    // false as well.
    run(StorePrompts::kStaySeconds + 1);
    EXPECT_FALSE(welcome().updatePromptShown());
    EXPECT_FALSE(welcome().prompts()->showing());
}

TEST_F(NavigationTest, ThePromptsLeadToTheStoreAndARatingEarnsOneDiamondOnce)
{
    contentLoaded();
    int storeOpened = 0;
    // Counts the visits in place of opening a store.
    welcome().prompts()->openStore = [&] { ++storeOpened; };
    setBalances(0, 3);

    // With an update waiting, its prompt comes; its button leads to the store and clears the notice.
    player().localPlayerDatas().showUpdateNotification = true;
    random.script = {0.9};
    welcome().ButtonSohbeteGec();
    run(0.2);
    ASSERT_TRUE(welcome().prompts()->updateShown());
    welcome().OpenStoreForUpdate();
    EXPECT_EQ(storeOpened, 1);
    EXPECT_FALSE(player().localPlayerDatas().showUpdateNotification);
    // The button starts the prompt's way out, and showing() stays true until that move is over.
    run(StorePrompts::kMoveSeconds + 0.1);
    EXPECT_FALSE(welcome().prompts()->showing());

    // Without one, a user who never rated is asked once a run.
    for (int entry = 0; entry < 2; ++entry) {
        // Both entries get the same high draw, so the missing second prompt comes from the
        // once-a-run rule and not from chance.
        random.script = {0.9};
        welcome().ButtonSohbeteGec();
        run(0.2);
        EXPECT_EQ(welcome().prompts()->reviewShown(), entry == 0) << entry;
        run(StorePrompts::kStaySeconds + 1);
    }
    welcome().ReviewOnStore();
    // The second rating does nothing: the store count goes from 1 to 2 only, and the diamonds from
    // 3 to 4.
    welcome().ReviewOnStore();
    EXPECT_EQ(storeOpened, 2);
    EXPECT_EQ(diamonds(), 4);
    EXPECT_EQ(variable("uygulama degerlendirildi"), "degerlendirdi");
}

TEST_F(NavigationTest, EachShowingOfTheScreenLooksForReadingsWaitingForAnAdministrator)
{
    // Counts the matching lines logged so far. The first showing may log more than one, so the
    // later checks compare with that first count.
    const auto checks = [&] { return log.lines().filter("premium fal mevcut").size(); };
    player().datas().isAdmin = true;
    welcome().SetActive(true, false);
    run(1);
    const auto first = checks();
    EXPECT_GE(first, 1);
    // Hidden and shown again, from the chat's way back to a page as well.
    welcome().SetActive(false, false);
    welcome().SetActive(true, false);
    run(1);
    EXPECT_EQ(checks(), first + 1);
    welcome().SetActive(false, false);
    // leaveFor brings the home screen back by itself, and that has to count as a showing too.
    tree().chat->manager()->specialFunctions().leaveFor(SpecialFunctions::Page::inbox);
    run(1);
    EXPECT_EQ(checks(), first + 2);
}

TEST_F(NavigationTest, PagesSlideInFromTheirSideAndTheShownOneStaysPut)
{
    welcome().SetActive(true, false);
    SummaryGlanceableInfoManager& pages = *welcome().pages();
    // An offset of 0 is in place and 1 is a full page to the right, where the pages not shown
    // wait.
    EXPECT_EQ(pages.offsets(), (QVariantList{0.0, 1.0, 1.0}));
    // A page to the right comes in from the right, pushing the summary out to the left.
    welcome().setPage(2);
    run(SummaryGlanceableInfoManager::kAnimationDuration / 2);
    EXPECT_LT(pages.offset(0), 0);
    EXPECT_GT(pages.offset(2), 0);
    run(SummaryGlanceableInfoManager::kAnimationDuration);
    // The summary left through negative offsets but is parked at 1 again once the slide ends,
    // ready to be shown the next time.
    EXPECT_EQ(pages.offsets(), (QVariantList{1.0, 1.0, 0.0}));
    // One to the left comes in from the left.
    welcome().setPage(1);
    run(SummaryGlanceableInfoManager::kAnimationDuration / 2);
    EXPECT_LT(pages.offset(1), 0);
    EXPECT_GT(pages.offset(2), 0);
    run(SummaryGlanceableInfoManager::kAnimationDuration);
    EXPECT_EQ(pages.currentIndex(), 1);
    EXPECT_DOUBLE_EQ(pages.offset(1), 0);
    // The page shown again moves nothing.
    pages.SetActivePage(1);
    EXPECT_DOUBLE_EQ(pages.offset(1), 0);
    EXPECT_DOUBLE_EQ(pages.offset(0), 1);
}

TEST_F(NavigationTest, TheCalendarButtonOpensTheCalendarAtItsTransits)
{
    contentLoaded();
    welcome().SetActive(true, false);
    welcome().ClenderButton();
    // The variable is set before the loop runs, so it is in place by the time the calendar's chat
    // starts.
    EXPECT_EQ(variable("takvimMod"), "transit");
    run(0.2);
    EXPECT_EQ(chat.calls, (QStringList{"screen", "start fal takvimi"}));
}

} // namespace
} // namespace lurova::test

namespace lurova::test {
namespace {

TEST_F(NavigationTest, AChatFunctionLeavesForTheInboxPageWithItsMessage)
{
    // Each page gets its own text, so the message shown tells which page set it.
    home().onlineTexts().gelenKutusuTexts = {"Kutun dolu."};
    home().onlineTexts().karsilamaTexts = {"Merhaba."};
    home().onlineTexts().duzenlemeTexts = {"Düzenle."};
    // Starts from the welcome message, so the inbox text at the end must come from leaving the
    // chat.
    home().info()->KarsilamaMetniAyarla(false);
    contentLoaded();
    tree().chat->manager()->specialFunctions().leaveFor(SpecialFunctions::Page::inbox);
    EXPECT_TRUE(welcome().shown());
    EXPECT_EQ(welcome().page(), 1);
    EXPECT_EQ(home().info()->karsilamaMetni(), "Kutun dolu.");
}

TEST_F(NavigationTest, BackFromAPageTheChatKeepsItsBackgroundOnlyIfItShowedOne)
{
    contentLoaded();
    // "olmayan-resim" names no picture: the chat shows no background for it.
    for (const auto& [id, kept] : {std::pair{"night-sky", "night-sky"}, std::pair{"olmayan-resim", ""}}) {
        SCOPED_TRACE(id);
        set("background id", id);
        // This must come before leaveFor: it settles whether the chat shows a picture for the id,
        // and the next entry keeps or clears the id accordingly.
        tree().chat->manager()->SetChatBackround();
        tree().chat->manager()->specialFunctions().leaveFor(SpecialFunctions::Page::inbox);
        ASSERT_TRUE(welcome().shown());
        welcome().ButtonSohbeteGec();
        run(0.2);
        EXPECT_EQ(variable("background id"), kept);
    }
    // Leaving the chat can change the flag, and the tests after this one expect it off.
    WelcomeScreen::activateBackground = false;
}

} // namespace
} // namespace lurova::test
