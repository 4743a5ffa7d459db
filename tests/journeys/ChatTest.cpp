#include "app/ChatWiring.h"
#include "support/WindowHarness.h"

namespace lurova::test {
namespace {

TEST(ChatJourney, AFirstVisitTalksAndTakesAnAnswer)
{
    WindowHarness app;
    app.startInTheChat();
    ASSERT_TRUE(app.waitFor("answer1", 60));
    app.run(1);
    app.screenshot("chat-first-visit");
    app.tap("answer1");
    app.run(6);
    app.screenshot("chat-after-answer");
    EXPECT_TRUE(app.find("answer1"));
}

} // namespace
} // namespace lurova::test
