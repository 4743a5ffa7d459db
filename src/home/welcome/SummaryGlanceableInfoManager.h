// The home screen's pages side by side: the chosen one slides in from the side it lies on while the one
// shown slides out the other way; pages not shown are parked off screen to the right.
#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class FrameLoop;

class SummaryGlanceableInfoManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    // Each page's place across, in screen widths: 0 shown, 1 off to the right, -1 off to the left.
    Q_PROPERTY(QVariantList offsets READ offsets NOTIFY changed)

public:
    static constexpr double kAnimationDuration = 0.3;

    SummaryGlanceableInfoManager(FrameLoop& loop, int pages);

    // The page, sliding in with `animate`, or at once.
    Q_INVOKABLE void SetActivePage(int index, bool animate);
    Q_INVOKABLE void SetActivePage(int index) { SetActivePage(index, true); }
    // Every page parked off screen.
    void DeactivateAllPages();

    int currentIndex() const { return m_currentIndex; }
    QVariantList offsets() const;
    double offset(int page) const { return m_offsets[page]; }

    double animationDuration = kAnimationDuration;

signals:
    void changed();

private:
    Routine slide(int from, int to, double direction);

    FrameLoop& m_loop;
    std::vector<double> m_offsets;
    int m_currentIndex = 0;
    RoutineSlot m_slide;
};

} // namespace lurova
