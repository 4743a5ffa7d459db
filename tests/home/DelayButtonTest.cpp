// A button with a cool-down: taps inside it are ignored and said so, and its bar empties over it.
#include "home/widgets/DelayButton.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

TEST(DelayButtonTest, TapsInsideTheCoolDownAreIgnored)
{
    FakePlatform platform;
    DelayButton button(platform.loop, 2, true);
    int clicks = 0;
    QObject::connect(&button, &DelayButton::onClick, [&] { ++clicks; });
    EXPECT_TRUE(button.tap());
    platform.run(1);
    EXPECT_GT(button.bar(), 0.3);
    EXPECT_LT(button.bar(), 0.7);
    EXPECT_FALSE(button.tap());
    EXPECT_TRUE(platform.log.contains("saniye sonra tekrar basilabilir"));
    platform.run(1.1);
    EXPECT_EQ(button.bar(), 0);
    EXPECT_TRUE(button.tap());
    EXPECT_EQ(clicks, 2);

    button.delayActive = false;
    platform.run(0.1);
    EXPECT_TRUE(button.tap());
    EXPECT_TRUE(button.tap());
}

} // namespace
} // namespace lurova::test
