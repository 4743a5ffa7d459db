// The mode pickers as the user meets them: from the quick menu into the chat, the wheel of intentions turned
// by a drag and confirmed, and the slider of crystals whose card is tapped; then the persona's word on the
// choice.
#include "PanelJourney.h"

namespace lurova::test {
namespace {

void turnTheWheelOfIntent(bool english)
{
    PanelJourney app(english);
    app.openGame("Niyet Çarkı", "Wheel Of Intent", 2);
    app.answer("Çarkı göster", "Show me the wheel");
    ASSERT_TRUE(app.waitFor("modePickerPanel", 20));
    WheelModSelector& picker = *app.panels().modePicker();
    app.run(1.5);
    app.screenshot("picker-wheel" + app.suffix);

    // The wheel and its pointer stand clear of the answers below.
    QQuickItem* marker = app.find("pickerMarker");
    const double scale = app.find("modePickerPanel")->property("wheelScale").toDouble();
    const QPointF centre = app.centreOf(marker);
    const QPointF foot = centre + QPointF(0, 172 * scale);
    QQuickItem* answer = app.find("answer1");
    ASSERT_TRUE(answer);
    EXPECT_LT(foot.y(), app.centreOf(answer).y() - answer->height() / 2);

    // A quarter turn and a little more, dragged up along the right of the wheel.
    app.press(centre + QPointF(110, 70) * scale);
    for (int step = 1; step <= 10; ++step)
        app.moveTo(centre + QPointF(110, 70 - step * 12) * scale);
    app.release(centre + QPointF(110, -50) * scale);
    app.run(0.3);
    EXPECT_EQ(picker.CurrentItemIndex(), 1);
    app.screenshot("picker-wheel-turned" + app.suffix);
    app.tap("pickerOk");
    app.run(0.5);
    EXPECT_FALSE(picker.shown());
    EXPECT_EQ(app.tree().state->playerData()->GetChatVariableValue("niyet"), "kariyer");
    app.run(4);
    app.screenshot("picker-wheel-chosen" + app.suffix);
}

void chooseACrystal(bool english)
{
    PanelJourney app(english);
    app.openGame("Kristalin", "Your Crystal", 2);
    app.answer("Kristalleri göster", "Show me the crystals");
    ASSERT_TRUE(app.waitFor("modePickerPanel", 20));
    WheelModSelector& picker = *app.panels().modePicker();
    EXPECT_TRUE(picker.sliderShown());
    EXPECT_EQ(picker.cardCount(), 5);
    app.run(1.5);
    app.screenshot("picker-slider" + app.suffix);
    app.tap("pickerCard0");
    app.run(0.5);
    EXPECT_FALSE(picker.shown());
    EXPECT_EQ(app.tree().state->playerData()->GetChatVariableValue("kristal"), "ametist");
    app.run(4);
    app.screenshot("picker-slider-chosen" + app.suffix);
}

TEST(ModePickerJourney, TheWheelOfIntentIsTurnedAndConfirmed)
{
    turnTheWheelOfIntent(false);
}

TEST(ModePickerJourney, TheEnglishWheelOfIntent)
{
    turnTheWheelOfIntent(true);
}

TEST(ModePickerJourney, ACrystalIsChosenFromTheSlider)
{
    chooseACrystal(false);
}

TEST(ModePickerJourney, TheEnglishSliderOfCrystals)
{
    chooseACrystal(true);
}

} // namespace
} // namespace lurova::test
