// Tells two taps in quick succession from single ones. DoubleTapArea.qml feeds it the clicks.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class FrameLoop;

class DoubleTapButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit DoubleTapButton(FrameLoop& loop);

    // A click within `doubleTapDuration` of the one before makes a pair; a third click begins another.
    Q_INVOKABLE void click();

    double doubleTapDuration = 0.1;
    // Seconds left to the first click of a pair for its second; −1 while none is waiting.
    double doubleTapTimer = -1;

signals:
    void onDoubleClick();

private:
    void countDown(double deltaTime);
};

} // namespace lurova
