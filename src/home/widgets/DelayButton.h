// A button that ignores taps for a cool-down after each accepted one, and can show the cool-down as a bar
// that empties.
#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class FrameLoop;

class DelayButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // The bar's horizontal scale, 1 right after a tap down to 0 when taps are accepted again.
    Q_PROPERTY(double bar READ bar NOTIFY barChanged)

public:
    DelayButton(FrameLoop& loop, double delay, bool withBar);

    // True when the tap was accepted and `onClick` raised.
    Q_INVOKABLE bool tap();

    double bar() const { return m_bar; }
    double delayTimer() const { return m_delayTimer; }

    double delay;
    bool delayActive = true;

signals:
    void onClick();
    void barChanged();

private:
    void tick(double deltaTime);
    Routine emptyBar();

    FrameLoop& m_loop;
    bool m_withBar;
    double m_delayTimer = 0;
    double m_bar = 0;
    RoutineSlot m_barMove;
};

} // namespace lurova
