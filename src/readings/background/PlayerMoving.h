// A keyboard mover for an object over the background: in the linear mode the arrow keys move it straight,
// in the rotation mode left and right turn it and up speeds it along its heading, braking twice as fast as
// it speeds up. A camera may follow it.
#pragma once

#include <QPointF>

namespace lurova {

class PlayerMoving {
public:
    enum class ControlMode { rotation, linear };

    // The keys held in a frame, and the input axes from −1 to 1.
    struct Input {
        bool left = false;
        bool right = false;
        bool up = false;
        double horizontal = 0;
        double vertical = 0;
    };

    void update(const Input& input, double deltaTime);

    ControlMode controlMode = ControlMode::rotation;
    double maxSpeed = 5;
    double acceleration = 2;
    double rotationSpeed = 2;
    bool attachCamera = false;
    bool rotateCameraWithPlayer = false;

    // The object, y up, its angle counter-clockwise in degrees with 0 heading up.
    QPointF position;
    double rotation = 0;
    double speed = 0;
    // The main camera.
    QPointF cameraPosition;
    double cameraRotation = 0;
};

} // namespace lurova
