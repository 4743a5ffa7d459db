#include "ConversationFixture.h"

namespace lurova::test {
namespace {

TEST_F(Conversation, TheShippedFirstVisitOpensWhenTheStartHandsOver)
{
    startInTheChat();
    ASSERT_TRUE(waitForAnswers(60)) << shownTexts().join(" / ").toStdString();
    EXPECT_EQ(store().Mod(), "ilk geliş");
    EXPECT_FALSE(shownTexts().isEmpty());
    run(8);
    EXPECT_FALSE(answers().isEmpty()) << shownTexts().join(" / ").toStdString();
}

} // namespace
} // namespace lurova::test
