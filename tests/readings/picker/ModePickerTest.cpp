/*
 * Drives the option picker frame by frame with a fake audio and a map in place of the chat's
 * variables. The variable "mod" selects which picker opens, and a choice writes its option's
 * variable and then hands a mode back through the chat callback. The frame loop has to be stepped
 * between an action and its check, because turning and hiding take effect in a frame. When the
 * mode handed back differs from the picker's own, the picker hides on the next frame; otherwise it
 * waits for its exit to end.
 */
#include "readings/picker/WheelModSelector.h"

#include "platform/FrameLoop.h"
#include "support/FakeBasics.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

namespace lurova::test {
namespace {

// Every option writes its own index to the variable "seçim", so a test can read there which option
// was chosen. All options of one picker hand back the same mode.
WheelModSelectorData::WheelData picker(WheelModSelectorData::WheelData::Type type, const QString& mode,
                                       int options, const QString& handBack)
{
    WheelModSelectorData::WheelData data;
    data.type = type;
    data.wheelModu = mode;
    data.wheelPhoto = "wheel-" + mode;
    for (int i = 0; i < options; ++i)
        data.items.push_back({"seçenek " + QString::number(i), "resim", handBack,
                              PlayerData::ChatDegiskeni("seçim", QString::number(i))});
    return data;
}

class ModePicker : public ::testing::Test {
protected:
    ModePicker()
    {
        using Type = WheelModSelectorData::WheelData::Type;
        WheelModSelectorData data;
        // "kal" hands back its own mode, so choosing in it leaves the mode unchanged. The tests of
        // the delayed hide depend on that.
        data.datas = {picker(Type::wheel, "dört", 4, "seçildi"), picker(Type::wheel, "yedi", 7, "seçildi"),
                      picker(Type::wheel, "kal", 4, "kal"),
                      picker(Type::horizontal, "kartlar", 3, "kart seçildi")};
        selector = std::make_unique<WheelModSelector>(
            loop, audio,
            PanelChat{[this](const QString& name) { return variables.value(name); },
                      [this](const QString& name, const QString& value) { variables[name] = value; },
                      [](bool) {},
                      [this](const QString& mod) {
                          handedBack << mod;
                          // Storing the mode is what lets the picker notice the change on its next
                          // frame.
                          variables["mod"] = mod;
                      }},
            data);
    }

    void openIn(const QString& mode)
    {
        // The mode must be set before open(), which finds the picker that belongs to it.
        variables["mod"] = mode;
        selector->open({});
    }

    // One drag step right of the centre, straight up the screen by that much: a counter-clockwise turn.
    void turn(double degrees)
    {
        selector->OnBeginDrag(400, 300);
        selector->OnDrag(400, 300 - degrees, 250, 220);
        loop.step(1.0 / 60);
    }

    FrameLoop loop;
    FakeAudio audio;
    QHash<QString, QString> variables;
    QStringList handedBack;
    std::unique_ptr<WheelModSelector> selector;
};

TEST_F(ModePicker, TheWheelsAngleChoosesTheOptionUnderTheMarker)
{
    struct Case {
        QString mode;
        double angle;
        int option;
        double marker;
    };
    // With four options a slice is 90°. 100° lies 10° into option 1, so the marker stands at 180 +
    // 10 = 190, and -30° counts as 330°, 60° into option 3, which gives 240. With seven options a
    // slice is about 51.43°, so 51° is still option 0.
    for (const Case& c :
         {Case{"dört", 100, 1, 190}, Case{"dört", 359, 3, 269}, Case{"dört", -30, 3, 240},
          Case{"yedi", 359, 6, 180 + std::fmod(359.0, 360.0 / 7)}, Case{"yedi", 51, 0, 231}}) {
        openIn(c.mode);
        ASSERT_TRUE(selector->wheelShown());
        // The picker is reused from case to case, so this also checks that opening resets the
        // previous choice.
        EXPECT_EQ(selector->CurrentItemIndex(), 0);
        turn(c.angle);
        EXPECT_EQ(selector->CurrentItemIndex(), c.option) << c.mode.toStdString() << " " << c.angle;
        EXPECT_NEAR(selector->markerAngle(), c.marker, 1e-9);
        // The highlight follows the index, even when one step skips options.
        const double slice = 360.0 / selector->optionCount();
        // For option 6 of seven, 308.57 rounds to 309 and the highlight stands at 489; the angle
        // is not wrapped at 360.
        EXPECT_EQ(selector->highlightAngle(), roundHalfEven(slice * c.option) + 180);
    }
}

TEST_F(ModePicker, TheButtonWritesTheOptionAndHandsItsModeBack)
{
    openIn("dört");
    // 200° is 20° into the third slice of 90°, which is option 2.
    turn(200);
    selector->OnClickOkButton();
    EXPECT_EQ(variables["seçim"], "2");
    EXPECT_EQ(handedBack, QStringList{"seçildi"});
    EXPECT_TRUE(selector->exiting());
    // Another mode hides the picker on the next frame, before the exit is over.
    loop.step(1.0 / 60);
    EXPECT_FALSE(selector->shown());
}

TEST_F(ModePicker, AnOptionOfTheSameModeKeepsThePickerUntilTheExitIsOverUnlessItOpensAgain)
{
    openIn("kal");
    selector->OnClickOkButton();
    for (int frame = 0; frame < 60; ++frame)
        loop.step(1.0 / 60);
    EXPECT_TRUE(selector->shown());
    // The chat that follows in the same mode opens it again: the hide still pending is dropped.
    selector->open({});
    // Together with the 60 frames before, this makes 150 frames since the click. The hide of the
    // first exit, due after about 120, would have struck by now.
    for (int frame = 0; frame < 90; ++frame)
        loop.step(1.0 / 60);
    EXPECT_TRUE(selector->shown());
    EXPECT_FALSE(selector->exiting());

    selector->OnClickOkButton();
    for (int frame = 0; frame < 121; ++frame)
        loop.step(1.0 / 60);
    EXPECT_FALSE(selector->shown());
}

TEST_F(ModePicker, TheSliderHasOneCardPerOptionAndATapChooses)
{
    openIn("kartlar");
    // Opening twice must rebuild the cards, not add to them: the count below stays at 3.
    selector->open({});
    EXPECT_TRUE(selector->shown());
    EXPECT_FALSE(selector->wheelShown());
    EXPECT_TRUE(selector->sliderShown());
    EXPECT_EQ(selector->cardCount(), 3);
    selector->chooseCard(1);
    EXPECT_EQ(variables["seçim"], "1");
    EXPECT_EQ(handedBack, QStringList{"kart seçildi"});
    // The slider goes away at once, while the picker as a whole waits for the next frame to see
    // the changed mode.
    EXPECT_FALSE(selector->sliderShown());
    loop.step(1.0 / 60);
    EXPECT_FALSE(selector->shown());
}

} // namespace
} // namespace lurova::test
