// A smooth arc of a ring, for progress rings, spinners and charts.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace lurova {

// Degrees run clockwise from the top.
class Arc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal start MEMBER m_start NOTIFY changed)
    Q_PROPERTY(qreal sweep MEMBER m_sweep NOTIFY changed)
    Q_PROPERTY(qreal thickness MEMBER m_thickness NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(bool roundEnds MEMBER m_roundEnds NOTIFY changed)

public:
    explicit Arc(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    qreal m_start = 0;
    qreal m_sweep = 360;
    qreal m_thickness = 4;
    QColor m_color = Qt::white;
    bool m_roundEnds = true;
};

} // namespace lurova
