// The typing bar, the timed choice buttons and the dropdown that widens when open.
#include "home/widgets/ButtonSliderEffect.h"
#include "home/widgets/DropdownSizeHandler.h"
#include "home/widgets/SlideWithTyping.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

TEST(SlideWithTypingTest, FollowsTheTextAndSettlesWhenTheEditEnds)
{
    FakePlatform platform;
    SlideWithTyping bar(platform.loop, 20);
    EXPECT_DOUBLE_EQ(bar.scale(), SlideWithTyping::kEmpty);
    bar.textChanged("ayşe deniz");
    platform.run(0.25);
    EXPECT_GT(bar.scale(), 0.2);
    EXPECT_LT(bar.scale(), 0.5);
    platform.run(0.3);
    EXPECT_DOUBLE_EQ(bar.scale(), 0.5);
    // Beyond the length the bar is full, and no more.
    bar.textChanged(QString(30, 'a'));
    platform.run(0.6);
    EXPECT_DOUBLE_EQ(bar.scale(), 1);
    bar.editingFinished("a");
    platform.run(0.3);
    EXPECT_DOUBLE_EQ(bar.scale(), SlideWithTyping::kEmpty);
    bar.editingFinished("al");
    platform.run(0.3);
    EXPECT_DOUBLE_EQ(bar.scale(), 1);
}

TEST(ButtonSliderEffectTest, OneTimedButtonRunsAtATimeAndSaysWhenItIsDone)
{
    FakePlatform platform;
    ButtonSliderEffect::Group group;
    ButtonSliderEffect first(
        platform.loop, group,
        {.width = 300, .duration = 2, .defaultColor = QColor("#111111"), .selectedColor = QColor("#E8C170")});
    ButtonSliderEffect second(
        platform.loop, group,
        {.width = 300, .duration = 2, .defaultColor = QColor("#222222"), .selectedColor = QColor("#E8C170")});
    int finished = 0;
    QObject::connect(&first, &ButtonSliderEffect::finishEvent, [&] { ++finished; });

    first.SetAnimationTimer(ButtonSliderEffect::fill);
    platform.run(1);
    // Half the time, on the smooth step, is half the width.
    EXPECT_NEAR(first.barWidth(), 150, 8);
    EXPECT_EQ(first.checkBoxColor(), QColor("#E8C170"));
    platform.run(1.1);
    EXPECT_DOUBLE_EQ(first.barWidth(), 300);
    EXPECT_GT(finished, 1);

    // The second stops the first, whose box takes the second's default colour and whose bar empties.
    second.SetAnimationTimer(ButtonSliderEffect::fill);
    const int before = finished;
    platform.run(0.1);
    EXPECT_EQ(first.animationType(), ButtonSliderEffect::none);
    EXPECT_EQ(first.checkBoxColor(), QColor("#222222"));
    EXPECT_DOUBLE_EQ(first.barWidth(), 0);
    EXPECT_EQ(finished, before);

    // A drain runs from where the bar stands over the refusal time.
    platform.run(0.9);
    const double reached = second.barWidth();
    second.SetAnimationTimer(ButtonSliderEffect::drain);
    platform.run(ButtonSliderEffect::kInvalidClickAcceptTimer / 2);
    EXPECT_NEAR(second.barWidth(), reached / 2, 8);
    platform.run(ButtonSliderEffect::kInvalidClickAcceptTimer / 2 + 0.1);
    EXPECT_DOUBLE_EQ(second.barWidth(), 0);
}

TEST(DropdownSizeHandlerTest, AnOpenListTakesNineTenthsOfTheCanvasAndGlidesThere)
{
    FakePlatform platform;
    DropdownSizeHandler dropdown(platform.loop, {300, 600}, {200, 50}, {54, 100}, 1080);
    dropdown.setOpen(true);
    platform.step();
    EXPECT_DOUBLE_EQ(dropdown.width(), 972);
    EXPECT_DOUBLE_EQ(dropdown.size().height(), 50);
    EXPECT_LT(dropdown.y(), 600);
    EXPECT_GT(dropdown.y(), 100);
    platform.run(3);
    EXPECT_DOUBLE_EQ(dropdown.x(), 54);
    EXPECT_DOUBLE_EQ(dropdown.y(), 100);

    dropdown.setOpen(false);
    platform.step();
    EXPECT_DOUBLE_EQ(dropdown.width(), 200);
    platform.run(3);
    EXPECT_DOUBLE_EQ(dropdown.x(), 300);
    EXPECT_DOUBLE_EQ(dropdown.y(), 600);
}

} // namespace
} // namespace lurova::test
