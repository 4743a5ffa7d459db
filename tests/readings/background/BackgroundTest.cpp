/*
 * Checks how the background layers move under their three sources: a steady scroll or a followed
 * camera, the tilt from the pointer, and the arrow keys. The controller turns one shared position
 * into an offset for each layer, and the gyro camera feeds it the pivot together with the mover's
 * position. Most tests step a frame loop by hand and then read the offsets, since input takes
 * effect on a step and not when it arrives. The mover is also tested alone, without a loop.
 */
#include "readings/background/BackgroundMovingController.h"
#include "readings/background/GyroCamera.h"
#include "readings/background/PlayerMoving.h"

#include "platform/FrameLoop.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

// The near layer is the measure for the others: the second is twice as far and the third twice as
// large, and either halves the offset.
std::vector<BackgroundLayer> layers()
{
    return {{"near", {}, {1, 1}, 1}, {"far", {}, {1, 1}, 2}, {"large", {}, {2, 2}, 1}};
}

TEST(Background, FartherAndLargerLayersScrollLessInBothModes)
{
    BackgroundMovingController controller(layers());
    controller.setEnabled(true);
    controller.cameraMode = BackgroundMovingController::CameraMode::isStatic;
    // Sixty steps make one second, so the near layer moves 0.2 across. The far one gets 0.2 / 2 =
    // 0.1, and the large one -0.1 / 2 = -0.05 down its own axis.
    controller.scrollingSpeed = {0.2, -0.1};
    for (int i = 0; i < 60; ++i)
        controller.update(1.0 / 60);
    const auto& offsets = controller.materials();
    EXPECT_NEAR(offsets[0].x(), 0.2, 1e-9);
    EXPECT_NEAR(offsets[1].x(), 0.1, 1e-9);
    EXPECT_NEAR(offsets[2].y(), -0.05, 1e-9);

    BackgroundMovingController following(layers());
    following.setEnabled(true);
    QPointF camera{30, 12};
    // The camera is captured by reference, so assigning to it later changes what the controller
    // reads on its next update.
    following.usedCamera = [&camera] { return camera; };
    following.update(1.0 / 60);
    EXPECT_EQ(following.position, camera);
    // Following takes the camera's position as it is, without building it up over time: one update
    // gives 30, 12 to the near layer and half of that to the far one.
    EXPECT_EQ(following.materials()[0], QPointF(30, 12));
    EXPECT_EQ(following.materials()[1], QPointF(15, 6));

    // Disabled, it keeps its offsets where they are.
    following.setEnabled(false);
    camera = {90, 90};
    following.update(1.0 / 60);
    EXPECT_EQ(following.materials()[1], QPointF(15, 6));
}

TEST(Background, ThePointerTiltsTheWallpaperOnlyWhenActiveAndOfHighQuality)
{
    struct Case {
        bool active;
        bool high;
        bool moves;
    };
    // Each of the two failing cases lacks just one condition, so neither activity nor high quality
    // is enough alone.
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        FrameLoop loop;
        BackgroundMovingController controller(layers());
        // With no function to read a gyroscope, the pointer is what tilts the picture. A function
        // that gives no reading, as in the next test, means no tilt at all.
        GyroCamera gyro(loop, controller, {});
        gyro.setHighQuality(c.high);
        gyro.SetActiveGyro(c.active);
        for (int i = 0; i < 30; ++i) {
            // The pointer moves a little before every step, 5 across and 2 down, because the tilt
            // comes from its movement.
            gyro.pointerMoved(100 + i * 5, 400 + i * 2);
            loop.step(1.0 / 60);
        }
        EXPECT_EQ(gyro.pivot != QPointF(), c.moves) << c.active << c.high;
        if (c.moves) {
            // Right and down on the screen move the pivot left and up, and the layers with it.
            EXPECT_LT(gyro.pivot.x(), 0);
            EXPECT_GT(gyro.pivot.y(), 0);
            // No arrow key is held, so the mover adds nothing and the near layer's offset is the
            // pivot itself.
            EXPECT_EQ(controller.materials()[0], gyro.pivot);
        }
        // This switches the active cases off and the inactive one on; the pivot must be zero after
        // both.
        gyro.SetActiveGyro(!c.active);
        EXPECT_EQ(gyro.pivot, QPointF()) << "every switch puts the pivot back";
    }
}

TEST(Background, ADeviceWithoutAGyroscopeNeverTilts)
{
    FrameLoop loop;
    BackgroundMovingController controller(layers());
    GyroCamera gyro(loop, controller, [] { return std::optional<QPointF>(); });
    gyro.setHighQuality(true);
    gyro.SetActiveGyro(true);
    for (int i = 0; i < 30; ++i) {
        gyro.pointerMoved(i * 9, i * 9);
        loop.step(1.0 / 60);
    }
    EXPECT_EQ(gyro.pivot, QPointF());
}

// The arrow keys drive the sky's mover every step while the sky is shown; the layers follow it beside the
// pivot, and a switch puts it back.
TEST(Background, TheArrowKeysCarryTheSkyWhileItIsShown)
{
    FrameLoop loop;
    BackgroundMovingController controller(layers());
    GyroCamera gyro(loop, controller, [] { return std::optional<QPointF>(); });
    gyro.setHighQuality(true);
    gyro.SetActiveGyro(true);
    // The result tells whether the key was used, and a letter key is not.
    EXPECT_FALSE(gyro.keyChanged(Qt::Key_A, true));
    EXPECT_TRUE(gyro.keyChanged(Qt::Key_Right, true));
    for (int i = 0; i < 60; ++i)
        loop.step(1.0 / 60);
    // One second of holding the key covers about one second's worth of the key speed, with a
    // tolerance of one unit.
    EXPECT_NEAR(gyro.mover.position.x(), GyroCamera::kKeySpeed, 1);
    // This camera has no gyroscope reading, so the pivot stays at zero and the layer shows the
    // mover's part alone.
    EXPECT_EQ(controller.materials()[0], gyro.mover.position);
    gyro.keyChanged(Qt::Key_Right, false);
    const QPointF held = gyro.mover.position;
    loop.step(1.0 / 60);
    // Releasing the key stops the sky on the very next step, without coasting.
    EXPECT_EQ(gyro.mover.position, held);

    gyro.SetActiveGyro(false);
    EXPECT_EQ(gyro.mover.position, QPointF());
    // A key pressed while the sky is switched off must not move it.
    gyro.keyChanged(Qt::Key_Up, true);
    loop.step(1.0 / 60);
    EXPECT_EQ(gyro.mover.position, QPointF());
}

TEST(Background, TheMoverBrakesTwiceAsFastAsItSpeedsUp)
{
    PlayerMoving mover;
    mover.maxSpeed = 10;
    mover.acceleration = 3;
    for (int i = 0; i < 60; ++i)
        mover.update({.up = true}, 1.0 / 60);
    // One second at 3 per second gives a speed of 3, well under the maximum of 10, so the limit
    // does not blur the result.
    EXPECT_NEAR(mover.speed, 3, 1e-9);
    // Braking runs at twice the acceleration, 6 per second, so half a second is just enough to
    // lose the speed of 3.
    for (int i = 0; i < 30; ++i)
        mover.update({}, 1.0 / 60);
    EXPECT_NEAR(mover.speed, 0, 1e-9);
    EXPECT_GT(mover.position.y(), 0);

    mover.controlMode = PlayerMoving::ControlMode::linear;
    const QPointF before = mover.position;
    mover.update({.horizontal = 1, .vertical = -1}, 0.5);
    // Linear mode has no build-up: the full speed of 10 for half a second is 5 along each axis,
    // signed by the input.
    EXPECT_EQ(mover.position - before, QPointF(5, -5));
}

} // namespace
} // namespace lurova::test
