// The spin wheel as the user meets it: from the quick menu's games into the chat, the wheel under the chat,
// a flick that spins it, the flap ticking over the pins as it slows, and the persona's word on the slice.
#include "PanelJourney.h"

namespace lurova::test {
namespace {

void spinTheWheel(bool english, bool byDrag)
{
    PanelJourney app(english);
    app.openGame("Şans Çarkı", "Wheel Of Luck");
    app.answer("Çevir", "Spin it");
    ASSERT_TRUE(app.waitFor("spinWheelPanel", 20));
    LurovaSpinWheelManager& wheel = *app.panels().wheel();
    app.run(2);
    EXPECT_FALSE(app.chat().otomatikOdak());
    app.screenshot("wheel-open" + app.suffix);

    // The wheel's centre on the canvas.
    const QPointF centre = app.centreOf(app.find("spinWheelButton"));
    // A flick across the lower half of the disc, as large as the disc is drawn.
    const double reach = app.find("spinWheelDisc")->width() * 0.4;
    if (byDrag)
        app.drag(centre + QPointF(-reach, 0.85 * reach), centre + QPointF(reach, 0.85 * reach), 0.12);
    else
        app.tap("spinWheelButton");
    app.run(0.1);
    ASSERT_TRUE(wheel.IsWheelSpinning());
    app.run(1);
    app.screenshot("wheel-spinning" + app.suffix, 0);
    ASSERT_TRUE(app.runUntil([&] { return !wheel.IsWheelSpinning(); }, 20));
    app.run(0.4);
    app.screenshot("wheel-stopped" + app.suffix, 0);
    app.run(3);
    const QString mode = app.mod();
    EXPECT_TRUE(mode.startsWith(QString::fromUtf8("çark "))) << mode.toStdString();
    EXPECT_EQ(wheel.isOpen(), mode == QString::fromUtf8("çark tekrar"));
    app.run(3);
    app.screenshot("wheel-result" + app.suffix);
}

TEST(SpinWheelJourney, AFlickSpinsTheWheelAndItsSliceIsRead)
{
    spinTheWheel(false, true);
}

TEST(SpinWheelJourney, TheEnglishWheelSpinsFromItsButton)
{
    spinTheWheel(true, false);
}

// The user changes her mind while the wheel slows down: the chat's answer wins over the slice the wheel
// stops on a moment later.
TEST(SpinWheelJourney, NeverMindDuringTheLastTurnKeepsTheUsersChoice)
{
    PanelJourney app(false);
    app.openGame("Şans Çarkı", "Wheel Of Luck");
    app.answer("Çevir", "Spin it");
    ASSERT_TRUE(app.waitFor("spinWheelPanel", 20));
    LurovaSpinWheelManager& wheel = *app.panels().wheel();
    app.run(2);
    app.tap("spinWheelButton");
    // About a second before it stops.
    ASSERT_TRUE(app.runUntil(
        [&] {
            return wheel.isSpinningFianl && wheel.mSpinCount >= wheel.spinRounds &&
                   wheel.rotationSpin - wheel.finalRotation < 50;
        },
        20));
    app.answer("Vazgeçtim", "Never mind");
    ASSERT_TRUE(app.runUntil([&] { return !wheel.IsWheelSpinning(); }, 5));
    app.run(4);
    EXPECT_EQ(app.mod(), "ana menu");
    EXPECT_FALSE(wheel.isOpen());
    app.screenshot("wheel-never-mind" + app.suffix);
}

} // namespace
} // namespace lurova::test
