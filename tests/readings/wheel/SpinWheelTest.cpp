#include "readings/wheel/LurovaSpinWheelManager.h"

#include "platform/FrameLoop.h"
#include "support/FakeBasics.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

namespace lurova::test {
namespace {

SpinItem slice(const QString& mod, int chance = 1, bool stays = false, bool lose = false)
{
    SpinItem item;
    item.text = mod;
    item.chance = chance;
    item.isLose = lose;
    item.gidilecekMod = {mod, stays};
    return item;
}

SpinWheelSettings settings()
{
    SpinWheelSettings data;
    data.modWheel = "çark";
    data.modYavas = "çark yavaş";
    SpinWheelSettings::Wheel four;
    four.wheelName = "dört";
    four.items = {slice("aşk"), slice("para"), slice("tekrar", 1, true), slice("boş", 1, false, true)};
    SpinWheelSettings::Wheel three;
    three.wheelName = "üç";
    three.items = {slice("bir"), slice("iki"), slice("üç")};
    SpinWheelSettings::Wheel zeros;
    zeros.wheelName = "sıfır";
    zeros.items = {slice("a", 0), slice("b", 0), slice("c", 0)};
    data.wheels = {four, three, zeros};
    return data;
}

class SpinWheel : public ::testing::Test {
protected:
    SpinWheel()
        : wheel(
              loop, random, audio, [] { return true; },
              PanelChat{[this](const QString& name) { return variables.value(name); },
                        {},
                        [](bool) {},
                        [this](const QString& mod) {
                            handedBack << mod;
                            variables["mod"] = mod;
                        }},
              settings())
    {
        variables["mod"] = "çark";
        variables["wheel mod"] = "dört";
    }

    void run(double seconds)
    {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60)
            loop.step(1.0 / 60);
    }

    // The draw of the next spin lands on this number from 0 to 999.
    void drawNext(int number) { random.script = {(number + 0.5) / 1000}; }

    void spinToTheEnd()
    {
        wheel.OnSpinButtonClick();
        for (int frame = 0; frame < 60 * 30 && wheel.IsWheelSpinning(); ++frame)
            loop.step(1.0 / 60);
    }

    int ticks() const
    {
        return static_cast<int>(
            std::count_if(audio.effects.begin(), audio.effects.end(),
                          [](const auto& effect) { return effect.name == "wheel-tick"; }));
    }

    FrameLoop loop;
    FakeRandom random;
    FakeAudio audio;
    QHash<QString, QString> variables;
    QStringList handedBack;
    LurovaSpinWheelManager wheel;
};

TEST_F(SpinWheel, TheDrawIsWeightedByChance)
{
    variables["wheel mod"] = "üç";
    wheel.open({});
    for (const auto& [number, pick] : {std::pair{0, 0}, {333, 0}, {334, 1}, {666, 1}, {667, 2}, {999, 2}}) {
        drawNext(number);
        wheel.Spin();
        EXPECT_EQ(wheel.selectedItem, pick) << number;
        wheel.isSpinning = false;
    }
    // Slices that all weigh nothing weigh the same.
    variables["wheel mod"] = "sıfır";
    wheel.open({});
    for (const SpinItem& item : wheel.items)
        EXPECT_EQ(item.chance, 1);
}

TEST(SpinWheelLayout, ARectangleGrowsAroundItsPivot)
{
    using Rect = SpinWheelManager::Rect;
    struct Case {
        const char* name;
        QPointF pivot;
        QPointF min, max;
    };
    // A rectangle of 10 × 4 around the point it hangs on, made 30 × 20.
    for (const Case& c : {Case{"centre", {0.5, 0.5}, {-15, -10}, {15, 10}},
                          Case{"middle of the lower edge", {0.5, 0}, {-15, -2}, {15, 18}},
                          Case{"upper-left corner", {0, 1}, {-5, -18}, {25, 2}}}) {
        SCOPED_TRACE(c.name);
        Rect rect;
        rect.pivot = c.pivot;
        rect.offsetMin = {-5, -2};
        rect.offsetMax = {5, 2};
        SpinWheelManager::SetRectSize(rect, 30, 20);
        EXPECT_EQ(rect.offsetMin, c.min);
        EXPECT_EQ(rect.offsetMax, c.max);
        // And back: the pivot has not moved.
        SpinWheelManager::SetRectSize(rect, 10, 4);
        EXPECT_EQ(rect.offsetMin, QPointF(-5, -2));
        EXPECT_EQ(rect.offsetMax, QPointF(5, 2));
    }
}

TEST_F(SpinWheel, TheLayoutPlacesEachPartOfASliceWhereItsFrameTurns)
{
    wheel.open({});
    ASSERT_EQ(wheel.slices().size(), 4u);
    const SpinWheelManager::Slice& second = wheel.slices()[1];
    // The separator stands on the centre and reaches out, turned to the slice's start.
    EXPECT_EQ(second.space.rotation, 90);
    EXPECT_EQ(second.space.offsetMin, QPointF(-wheel.spaceSize / 2, 0));
    EXPECT_EQ(second.space.offsetMax, QPointF(wheel.spaceSize / 2, 234));
    // The disc picture ends at the next border; the pin sits on the rim at the border.
    EXPECT_EQ(second.disc.rotation, 180);
    EXPECT_EQ(second.disc.width(), 470);
    EXPECT_EQ(second.pin.anchor, QPointF(0, 255));
    EXPECT_EQ(second.pin.offsetMax, QPointF(15, 15));
    // The content's frame points at the middle of the slice; the label's box is a unit around its place.
    EXPECT_EQ(second.text.rotation, 90 + 135);
    EXPECT_EQ(second.text.anchor, QPointF(wheel.itemsTextPosition, 0));
    EXPECT_EQ(second.text.width(), 1);
    EXPECT_EQ(second.image.width(), wheel.itemsIconSize);
    // What the view is given: boxes from the centre with y down, turned clockwise.
    const QVariantMap pin = wheel.slicesForView()[1].toMap()["pin"].toMap();
    EXPECT_EQ(pin["x"].toDouble(), -15);
    EXPECT_EQ(pin["y"].toDouble(), -270);
    EXPECT_EQ(pin["rotation"].toDouble(), -90);
}

TEST_F(SpinWheel, TheWheelStopsOnTheMiddleOfThePickInEitherSense)
{
    for (const bool reverse : {false, true}) {
        wheel.open({});
        wheel.reverseWheelRotation = wheel.reverseHandleRotation = reverse;
        drawNext(625); // the third of four equal slices
        audio.effects.clear();
        wheel.OnSpinButtonClick();
        EXPECT_EQ(wheel.selectedItem, reverse ? 1 : 2);
        EXPECT_DOUBLE_EQ(wheel.finalRotation, reverse ? -135 : -225);
        // Five turns at full speed, then the slow end.
        run(5 * 360 / 400.0 - 0.05);
        EXPECT_TRUE(wheel.isSpinning);
        run(0.1);
        EXPECT_TRUE(wheel.isSpinningFianl);
        spinToTheEnd();
        const double stop = reverse ? 135 : 225;
        EXPECT_NEAR(std::abs(wheel.wheelAngle()), stop, 40.0 / 60 + 1e-9);
        EXPECT_LE(std::abs(wheel.wheelAngle()), stop + 40.0 / 60);
        EXPECT_GE(std::abs(wheel.wheelAngle()), stop);
        EXPECT_LT(wheel.wheelAngle() * (reverse ? -1 : 1), 0);
        // The flap ticks once for every pin that passes it.
        EXPECT_NEAR(ticks(), (7 * 360 + stop) / 90, 1);
        EXPECT_EQ(handedBack, QStringList{"tekrar"}) << "the third slice keeps the wheel";
        handedBack.clear();
    }
}

TEST_F(SpinWheel, ASliceThatKeepsTheWheelHandsBackAtOnceAndAnyOtherWithTheExit)
{
    wheel.open({});
    drawNext(625);
    spinToTheEnd();
    EXPECT_EQ(handedBack, QStringList{"tekrar"});
    EXPECT_TRUE(wheel.startButtonEnabled());
    variables["mod"] = "çark";

    // A losing slice leaves the button off; its mode leaves with the wheel, 2.5 s after the stop.
    drawNext(875);
    handedBack.clear();
    spinToTheEnd();
    EXPECT_FALSE(wheel.startButtonEnabled());
    EXPECT_TRUE(handedBack.isEmpty());
    run(1.3);
    EXPECT_TRUE(wheel.exiting());
    run(1.2);
    EXPECT_EQ(handedBack, QStringList{"boş"});
    EXPECT_FALSE(wheel.isOpen());
}

TEST_F(SpinWheel, LeavingTheWheelModesClosesItQuietly)
{
    wheel.open({});
    run(0.5);
    variables["mod"] = "ana menu";
    run(0.3);
    EXPECT_TRUE(wheel.exiting());
    EXPECT_TRUE(wheel.isOpen());
    run(1.3);
    EXPECT_FALSE(wheel.isOpen());
    EXPECT_TRUE(handedBack.isEmpty());
}

TEST_F(SpinWheel, ASpinThatStopsAfterTheUserLeftHandsNothingBack)
{
    // 125 lands on a slice that leaves with the wheel, 625 on one that keeps it.
    for (const int draw : {125, 625}) {
        // A first spin tells how many frames this draw takes.
        wheel.open({});
        variables["mod"] = "çark";
        drawNext(draw);
        wheel.OnSpinButtonClick();
        int frames = 0;
        for (; frames < 60 * 30 && wheel.IsWheelSpinning(); ++frames)
            loop.step(1.0 / 60);
        run(3);

        // The same spin again: the user leaves 0.75 s before it stops, while the quiet leave still runs.
        wheel.open({});
        handedBack.clear();
        variables["mod"] = "çark";
        drawNext(draw);
        wheel.OnSpinButtonClick();
        for (int frame = 0; frame < frames; ++frame) {
            if (frame == frames - 45)
                variables["mod"] = "ana menu";
            loop.step(1.0 / 60);
        }
        EXPECT_FALSE(wheel.IsWheelSpinning()) << draw;
        run(3);
        EXPECT_TRUE(handedBack.isEmpty()) << draw << " " << handedBack.join(",").toStdString();
        EXPECT_EQ(variables["mod"], "ana menu") << draw;
        EXPECT_FALSE(wheel.isOpen()) << draw;
    }
}

TEST_F(SpinWheel, ADragSpinsInItsOwnSenseUnlessItIsTooWeak)
{
    wheel.open({});
    const QPointF centre(250, 232);
    // Slowly, a degree a step, along the bottom of the wheel.
    wheel.pointerPressed(200, 400);
    for (int i = 1; i <= 12; ++i) {
        wheel.pointerMoved(200 + i, 400, centre.x(), centre.y());
        run(1.0 / 60);
    }
    wheel.pointerReleased();
    run(1.0 / 60);
    EXPECT_EQ(handedBack, QStringList{"çark yavaş"});
    EXPECT_FALSE(wheel.IsWheelSpinning());
    // The drag began past the threshold, eight units in.
    EXPECT_NEAR(wheel.wheelAngle(), 3, 1e-9);

    // Quickly to the right below the centre turns it counter-clockwise, and the spin goes on so.
    wheel.pointerPressed(150, 400);
    for (int i = 1; i <= 6; ++i) {
        wheel.pointerMoved(150 + 30 * i, 400, centre.x(), centre.y());
        run(1.0 / 60);
    }
    wheel.pointerReleased();
    run(1.0 / 60);
    EXPECT_TRUE(wheel.IsWheelSpinning());
    EXPECT_EQ(wheel.drag().direction(), 1);
    EXPECT_TRUE(wheel.reverseWheelRotation);
    // The spin starts from the top, not from where the drag left the wheel.
    EXPECT_GT(wheel.wheelAngle(), 0);
    EXPECT_LT(wheel.wheelAngle(), 20);
}

} // namespace
} // namespace lurova::test
