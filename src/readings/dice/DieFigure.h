// The die drawn in perspective: the mat it lies on, its shadow, and the faces that turn towards the eye, each
// drawn with the projective map of its square so that the pips foreshorten with it.
#pragma once

#include "readings/dice/DiceManager.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class DieFigure : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lurova::DiceManager* dice READ dice WRITE setDice NOTIFY diceChanged)

public:
    explicit DieFigure(QQuickItem* parent = nullptr);

    DiceManager* dice() const { return m_dice; }
    void setDice(DiceManager* dice);

    void paint(QPainter* painter) override;

    // Where a point of the world falls on the item, and how far it is from the eye.
    QPointF project(const QVector3D& point) const;

signals:
    void diceChanged();

private:
    QMatrix4x4 camera() const;

    QPointer<DiceManager> m_dice;
    QMetaObject::Connection m_moved;
};

} // namespace lurova
