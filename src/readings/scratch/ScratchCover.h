// The foil over a scratch card, drawn with the holes that the brush has made in its surface.
#pragma once

#include "readings/scratch/ScratchSurface.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>

namespace lurova {

class ScratchCover : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lurova::ScratchSurface* surface READ surface WRITE setSurface NOTIFY surfaceChanged)
    Q_PROPERTY(QColor light MEMBER m_light NOTIFY lookChanged)
    Q_PROPERTY(QColor dark MEMBER m_dark NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY lookChanged)

public:
    explicit ScratchCover(QQuickItem* parent = nullptr);

    ScratchSurface* surface() const { return m_surface; }
    void setSurface(ScratchSurface* surface);
    void paint(QPainter* painter) override;

signals:
    void surfaceChanged();
    void lookChanged();

private:
    QPointer<ScratchSurface> m_surface;
    QMetaObject::Connection m_changed;
    QColor m_light{0xF5, 0xDB, 0x9B};
    QColor m_dark{0xB8, 0x86, 0x3B};
    double m_radius = 20;
};

} // namespace lurova
