// The base of the interface parts that refresh themselves from the state they show.
#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class FrameLoop;

class BaseUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    // Refreshes itself once, on its first frame.
    explicit BaseUI(FrameLoop& loop);

    // The base only tells its view; a part with state of its own refreshes that too.
    Q_INVOKABLE virtual void UpdateUI() { emit uiUpdated(); }

signals:
    void uiUpdated();

protected:
    FrameLoop& m_loop;

private:
    Routine firstFrame();

    RoutineSlot m_firstFrame;
};

} // namespace lurova
