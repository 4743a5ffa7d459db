// Going from the home screen into the chat: at once, or once the content is in; and the update prompt.
#include "support/Printers.h"

#include "HomeFixture.h"

namespace lurova::test {
namespace {

using NavigationTest = HomeFixture;

TEST_F(NavigationTest, GoingIntoTheChatHidesTheHomeScreenAndStartsTheMode)
{
    contentLoaded();
    welcome().SetActive(true, false);
    set("background id", "3");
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
    EXPECT_EQ(chat.calls.mid(2), (QStringList{"start", "screen"}));
    EXPECT_EQ(variable("background id"), "3");
    WelcomeScreen::activateBackground = false;
}

TEST_F(NavigationTest, WhileTheContentDownloadsTheChatWaitsAndOpensOnce)
{
    welcome().ButtonSohbeteGec(QStringLiteral("kahve falı"));
    welcome().ButtonSohbeteGec(QStringLiteral("kahve falı"));
    run(0.2);
    EXPECT_TRUE(player().onlineDatabaseYukleniyorPanel());
    EXPECT_TRUE(chat.calls.isEmpty());
    contentLoaded();
    run(0.2);
    contentLoaded();
    run(0.2);
    EXPECT_EQ(chat.calls, (QStringList{"screen", "start kahve falı"}));
}

TEST_F(NavigationTest, TheUpdatePromptShowsOnADrawAboveFiftyAndLeavesAfterSevenSeconds)
{
    contentLoaded();
    player().localPlayerDatas().showUpdateNotification = true;
    for (const auto& [draw, shown] : {std::pair{0.50, false}, std::pair{0.51, true}}) {
        random.script = {draw};
        welcome().ButtonSohbeteGec();
        run(0.2);
        EXPECT_EQ(welcome().updatePromptShown(), shown) << draw;
    }
    run(WelcomeScreen::kUpdatePromptSeconds + 1);
    EXPECT_FALSE(welcome().updatePromptShown());
}

} // namespace
} // namespace lurova::test

namespace lurova::test {
namespace {

TEST_F(NavigationTest, AChatFunctionLeavesForTheInboxPageWithItsMessage)
{
    home().onlineTexts().gelenKutusuTexts = {"Kutun dolu."};
    home().onlineTexts().karsilamaTexts = {"Merhaba."};
    home().onlineTexts().duzenlemeTexts = {"Düzenle."};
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
        tree().chat->manager()->SetChatBackround();
        tree().chat->manager()->specialFunctions().leaveFor(SpecialFunctions::Page::inbox);
        ASSERT_TRUE(welcome().shown());
        welcome().ButtonSohbeteGec();
        run(0.2);
        EXPECT_EQ(variable("background id"), kept);
    }
    WelcomeScreen::activateBackground = false;
}

} // namespace
} // namespace lurova::test
