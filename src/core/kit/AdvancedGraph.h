// A ring chart whose segments fill one after another. RingChart.qml draws it.
#pragma once

#include "platform/Routine.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class FrameLoop;

class AdvancedGraph : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // For each segment, in degrees clockwise from the top: where it starts and how far it is filled.
    Q_PROPERTY(QList<double> starts READ starts NOTIFY drawn)
    Q_PROPERTY(QList<double> sweeps READ sweeps NOTIFY drawn)
    // Each segment's share of the ring, 0 to 1, for a legend beside it.
    Q_PROPERTY(QList<double> shares READ shares NOTIFY drawn)

public:
    struct Element {
        // The segment's share of the ring, 0 to 1, and how much of the ring it has filled so far.
        double value = 0;
        double fill = 0;
    };

    // With `initiliazeOnStart` the segments keep their values and wait, empty, to be shown; without, they
    // start at 0.
    explicit AdvancedGraph(FrameLoop& loop, const QList<double>& values = {}, bool initiliazeOnStart = false);

    void setValues(const QList<double>& values);
    // Empties the segments; with `update` they then fill, one after another, to their values.
    Q_INVOKABLE void Initialaze(bool update);
    // The view came into sight again: from the second frame on, the segments fill anew.
    Q_INVOKABLE void enable();
    void Draw() { emit drawn(); }

    QList<double> starts() const;
    QList<double> sweeps() const;
    QList<double> shares() const;

    QList<Element> elements;
    // What is left of the ring for the segments once the gaps between them are taken.
    double totalUsableAngle = 360;
    double spaceBetweenEachElement = 5;
    // Seconds that a whole ring takes to fill.
    double animationDuration = 1;
    bool isAnimationCompleted = false;
    bool initiliazeOnStart = false;
    bool isActive = false;

signals:
    void drawn();

private:
    void grow(double deltaTime);
    double targetOf(const Element& element) const;
    bool isFull(const Element& element) const { return element.fill >= targetOf(element); }
    Routine firstFrame();

    FrameLoop& m_loop;
    RoutineSlot m_firstFrame;
};

} // namespace lurova
