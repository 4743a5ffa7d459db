/*
 * Moves an object by one frame of key input, straight along the axes or along its own heading,
 * with an optional camera copied from the result.
 */
#include "readings/background/PlayerMoving.h"

#include <cmath>
#include <numbers>

namespace lurova {

void PlayerMoving::update(const Input& input, double deltaTime)
{
    if (controlMode == ControlMode::linear) {
        position += QPointF(input.horizontal * maxSpeed * deltaTime, input.vertical * maxSpeed * deltaTime);
        return;
    }
    if (input.left)
        rotation += rotationSpeed;
    else if (input.right)
        rotation -= rotationSpeed;
    if (input.up) {
        if (speed < maxSpeed)
            speed += acceleration * deltaTime;
    } else if (speed > 0) {
        // With acceleration 2, a frame of 0.1 s takes off 0.4, and the speed stops at zero rather
        // than reversing.
        speed -= 2 * acceleration * deltaTime;
        if (speed <= 0)
            speed = 0;
    }
    // Along the local up axis, which the rotation turns counter-clockwise.
    const double angle = rotation * std::numbers::pi / 180;
    // At 90 degrees a speed of 3 moves it by (−3, 0).
    position += QPointF(-std::sin(angle) * speed, std::cos(angle) * speed);
    if (attachCamera) {
        cameraPosition = position;
        if (rotateCameraWithPlayer)
            cameraRotation = rotation;
    }
}

} // namespace lurova
