// The chat screen's own behaviour in the engine: the top bar's logos, the combined modes written in turn and
// the go-to-chat buttons' animation state.
#include "ConversationFixture.h"
#include "chat/SohbeteGecButtonsAnimatorHandler.h"

#include <QSignalSpy>

namespace lurova::test {
namespace {

TEST_F(Conversation, TheTopBarLogoTakesTurnsWithTheInboxNewsOnlyWhileTheInboxHadNews)
{
    startAtHome();
    bool news = false;
    int asked = 0;
    chat().inboxHasNews = [&] {
        ++asked;
        return news;
    };
    int changes = 0;
    QObject::connect(&chat(), &ChatManager::logoChanged, [&] { ++changes; });

    chat().SetActive();
    run(10);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(chat().topMenuLogo(), 1);
    EXPECT_EQ(chat().topMenuLogoScale(), 1);
    EXPECT_EQ(changes, 1);

    // With news: a turn every three seconds, each a fold of 0.2 s and an unfolding of the other logo in 0.2 s
    // while the next three seconds already run.
    news = true;
    chat().SetActive();
    for (const int turn : {1, 2, 3}) {
        const int shown = turn % 2 == 1 ? 1 : 2;
        run(turn == 1 ? 3.1 : 2.6);
        EXPECT_EQ(chat().topMenuLogo(), shown) << "turn " << turn;
        EXPECT_NEAR(chat().topMenuLogoScale(), 0.5, 0.1) << "turn " << turn;
        run(0.2);
        EXPECT_EQ(chat().topMenuLogo(), 3 - shown) << "turn " << turn;
        EXPECT_NEAR(chat().topMenuLogoScale(), 0.5, 0.1) << "turn " << turn;
        run(0.2);
        EXPECT_EQ(chat().topMenuLogoScale(), 1) << "turn " << turn;
    }
    EXPECT_EQ(asked, 2);

    // Hidden, the screen stops the turns where they are.
    chat().SetDeactive();
    const int before = changes;
    run(10);
    EXPECT_EQ(changes, before);
}

TEST_F(Conversation, CombinedModesAreWrittenInTurnAndTheModeComesBack)
{
    auto joined = chatOf("birlesik", "m");
    joined->birlestirilecekModlar = {"burç", "tarot"};
    open({joined}, "m");
    ASSERT_TRUE(waitForChat("birlesik"));
    QStringList written;
    QObject::connect(&store(), &CurrentPlayerData::onModChange, [&](const QString& mod) { written << mod; });
    chat().ChatElementleriniBirlestir();
    EXPECT_EQ(written, QStringList({"burç", "tarot", "m"}));
    EXPECT_EQ(store().Mod(), "m");
    EXPECT_TRUE(flow().aciklamasiEklenecekSohbetler.empty());
}

TEST(TalkButtons, LargeButtonsPlayNegativeStatesAndEnablingRestsWithoutForgetting)
{
    SohbeteGecButtonsAnimatorHandler buttons;
    QSignalSpy written(&buttons, &SohbeteGecButtonsAnimatorHandler::animatorStateChanged);
    buttons.SetAnimatorState(2);
    EXPECT_EQ(buttons.animatorState(), 2);

    buttons.setLargeButtons(true);
    buttons.SetAnimatorState(1);
    EXPECT_EQ(buttons.animatorState(), -1);
    // The same state again writes nothing.
    buttons.SetAnimatorState(1);
    EXPECT_EQ(written.count(), 2);

    // Enabled again, the buttons rest while the state asked for last is still remembered.
    buttons.OnEnable();
    EXPECT_EQ(buttons.animatorState(), 0);
    EXPECT_EQ(buttons.state(), 1);
    buttons.SetAnimatorState(1);
    EXPECT_EQ(buttons.animatorState(), 0);
    buttons.SetAnimatorState(2);
    EXPECT_EQ(buttons.animatorState(), -2);
}

} // namespace
} // namespace lurova::test
