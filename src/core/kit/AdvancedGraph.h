// A ring chart whose segments fill one after another. RingChart.qml draws it.
#pragma once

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

public:
    struct Element {
        // The segment's share of the ring, 0 to 1, and how much of the ring it has filled so far.
        double value = 0;
        double fill = 0;
    };

    explicit AdvancedGraph(FrameLoop& loop);

    void setValues(const QList<double>& values);
    // Empties the segments; with `update` they then fill.
    Q_INVOKABLE void Initialaze(bool update);
    void Draw() { emit drawn(); }

    QList<double> starts() const;
    QList<double> sweeps() const;

    QList<Element> elements;
    double spaceBetweenEachElement = 5;
    double animationDuration = 1;
    bool isAnimationCompleted = true;

signals:
    void drawn();

private:
    void grow(double deltaTime);
    double targetOf(const Element& element) const;
};

} // namespace lurova
