// The chat screen's own behaviour in the engine: the top bar's logos and the combined modes written in turn.
#include "ConversationFixture.h"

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

    // With news: three seconds of the logo, a fold of 0.2 s, the news logo unfolding in 0.2 s, and so on.
    news = true;
    chat().SetActive();
    run(3.1);
    EXPECT_EQ(chat().topMenuLogo(), 1);
    EXPECT_NEAR(chat().topMenuLogoScale(), 0.5, 0.1);
    run(0.2);
    EXPECT_EQ(chat().topMenuLogo(), 2);
    EXPECT_NEAR(chat().topMenuLogoScale(), 0.5, 0.1);
    run(0.2);
    EXPECT_EQ(chat().topMenuLogoScale(), 1);
    run(3.4);
    EXPECT_EQ(chat().topMenuLogo(), 1);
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

} // namespace
} // namespace lurova::test
