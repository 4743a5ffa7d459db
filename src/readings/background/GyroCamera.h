// The tilt of the chat wallpaper: while it is active and the quality setting is high, the device's rotation
// rate moves the pivot, and the background's layers follow it with their parallax. Where the device has no
// gyroscope, the pointer's movement stands in for the rotation. Every switch puts both pivots back.
#pragma once

#include "platform/Routine.h"
#include "readings/background/BackgroundMovingController.h"
#include "readings/background/PlayerMoving.h"
#include "readings/panels/FixedTicker.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace lurova {

class FrameLoop;

// The rotation rate that the pointer stands in for, in radians a second: a move to the right turns the
// device about its upright axis, a move down about its cross axis.
class PointerGyro {
public:
    static constexpr double kRadiansPerUnit = 6e-5;

    void moved(QPointF position) { m_latest = position; }
    // The rate over one step of this length.
    QPointF rate(double step)
    {
        QPointF rate;
        if (m_latest && m_last && step > 0) {
            const QPointF velocity = (*m_latest - *m_last) / step;
            rate = {velocity.y() * kRadiansPerUnit, velocity.x() * kRadiansPerUnit};
        }
        if (m_latest)
            m_last = m_latest;
        return rate;
    }

private:
    std::optional<QPointF> m_latest;
    std::optional<QPointF> m_last;
};

class GyroCamera : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(bool highQuality READ highQuality NOTIFY activeChanged)
    Q_PROPERTY(QPointF pivot READ pivotPosition NOTIFY pivotMoved)
    Q_PROPERTY(lurova::BackgroundMovingController* background READ background CONSTANT)

public:
    // The device's rotation rate, when it has a gyroscope.
    using Gyroscope = std::function<std::optional<QPointF>()>;

    GyroCamera(FrameLoop& loop, BackgroundMovingController& background, Gyroscope gyroscope,
               QObject* parent = nullptr);
    ~GyroCamera() override;

    void SetActiveGyro(bool value);
    Routine PauseBackgroundGyro(double seconds);
    void ResetPivotPos()
    {
        pivot = firstPos;
        mover.position = {};
    }
    void ResetBacgroundPivotPos() { m_background.position = backgroundFirstPos; }
    void setHighQuality(bool high);

    // Pointer moves on the canvas, for a device without a gyroscope.
    Q_INVOKABLE void pointerMoved(double x, double y) { m_pointer.moved({x, y}); }
    // An arrow key pressed or released; true when it is one. The keys drive `mover`, whose place the sky
    // follows beside the pivot's.
    bool keyChanged(int key, bool down);

    bool isActive() const { return m_active; }
    bool highQuality() const { return m_highQuality; }
    QPointF pivotPosition() const { return pivot; }
    BackgroundMovingController* background() { return &m_background; }

    double smoothness = 50;
    // Canvas units a second that an arrow key carries the sky.
    static constexpr double kKeySpeed = 120;
    PlayerMoving mover;
    QPointF pivot;
    QPointF firstPos;
    QPointF backgroundFirstPos;

signals:
    void activeChanged();
    void pivotMoved();

private:
    void step(double seconds);

    FrameLoop& m_loop;
    BackgroundMovingController& m_background;
    Gyroscope m_gyroscope;
    PointerGyro m_pointer;
    PlayerMoving::Input m_keys;
    bool m_left = false, m_right = false, m_up = false, m_down = false;
    bool m_active = false;
    bool m_highQuality = false;
    FixedTicker m_ticker;
    RoutineSlot m_pause;
};

} // namespace lurova
