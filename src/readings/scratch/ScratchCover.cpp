/*
 * Paints the foil over a scratch card and cuts out what has been scratched away. Each paint builds
 * the whole foil in an image of its own: gradient, stars, then holes taken from the surface's
 * mask. Changes of the surface or of the look only request a repaint, and paint() reads the
 * current mask when it runs.
 */
#include "readings/scratch/ScratchCover.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <cmath>

namespace lurova {
namespace {

// The foil's sparkles: a few four-pointed stars on a loose grid, the same on every card.
constexpr double kStarSpacing = 46;
constexpr double kStarSize = 5;

void drawStar(QPainter& painter, QPointF at, double size)
{
    // Four tips lie at the given distance from the centre. Each curve between them is pulled
    // towards the centre, which gives the star its hollow sides.
    QPainterPath star;
    star.moveTo(at + QPointF(0, -size));
    star.quadTo(at, at + QPointF(size, 0));
    star.quadTo(at, at + QPointF(0, size));
    star.quadTo(at, at + QPointF(-size, 0));
    star.quadTo(at, at + QPointF(0, -size));
    painter.drawPath(star);
}

} // namespace

ScratchCover::ScratchCover(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &ScratchCover::lookChanged, this, [this] { update(); });
}

void ScratchCover::setSurface(ScratchSurface* surface)
{
    if (surface == m_surface)
        return;
    // The old surface must no longer trigger repaints. A null surface is accepted, and the foil is
    // then painted without holes.
    disconnect(m_changed);
    m_surface = surface;
    if (surface)
        m_changed = connect(surface, &ScratchSurface::changed, this, [this] { update(); });
    emit surfaceChanged();
    update();
}

void ScratchCover::paint(QPainter* painter)
{
    const QSizeF size(width(), height());
    if (size.isEmpty())
        return;
    const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1;
    // The foil gets its own transparent image because the holes are made by erasing; on the shared
    // painter that would also erase what lies beneath. It is sized in device pixels to stay sharp:
    // 420 by 560 at a ratio of 2 gives 840 by 1120.
    QImage foil((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    foil.fill(Qt::transparent);
    {
        // The inner block ends this painter before the finished image is drawn below.
        QPainter layer(&foil);
        layer.setRenderHint(QPainter::Antialiasing);
        layer.setRenderHint(QPainter::SmoothPixmapTransform);
        layer.scale(scale, scale);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(QPointF(0, 0), size), m_radius, m_radius);
        QLinearGradient sheen(0, 0, size.width(), size.height());
        sheen.setColorAt(0, m_light);
        sheen.setColorAt(0.45, m_dark);
        sheen.setColorAt(0.55, m_light);
        sheen.setColorAt(1, m_dark);
        layer.fillPath(shape, sheen);
        layer.setClipPath(shape);
        layer.setPen(Qt::NoPen);
        layer.setBrush(QColor(255, 255, 255, 120));
        int row = 0;
        // Odd rows start half a spacing further right, at 46 instead of 23. The size follows from
        // the position, from 3 to just under 5, so it does not flicker between paints: at (69, 23)
        // the remainder is 2 and the size 3.8.
        for (double y = kStarSpacing / 2; y < size.height(); y += kStarSpacing, ++row)
            for (double x = (row % 2 ? kStarSpacing : kStarSpacing / 2); x < size.width(); x += kStarSpacing)
                drawStar(layer, QPointF(x, y), kStarSize * (0.6 + 0.4 * std::fmod(x * 7 + y * 3, 5) / 5));
        if (m_surface) {
            layer.setClipping(false);
            // This mode keeps foil in proportion to one minus the source's alpha, so the colour of
            // the holes does not matter. A mask value of 0 leaves the foil whole and 255 removes
            // it.
            layer.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            const QImage& mask = m_surface->mask();
            QImage holes(mask.size(), QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < mask.height(); ++y) {
                const uchar* in = mask.constScanLine(y);
                auto* out = reinterpret_cast<QRgb*>(holes.scanLine(y));
                for (int x = 0; x < mask.width(); ++x)
                    out[x] = qPremultiply(qRgba(0, 0, 0, in[x]));
            }
            // A cell stands for a square of the card; the last row and column may reach past its edge.
            const double sx = size.width() / m_surface->width() * ScratchSurface::kCellSize;
            // Converts cells to the item's own units, so the holes stay in place when the item is
            // larger or smaller than the card.
            const double sy = size.height() / m_surface->height() * ScratchSurface::kCellSize;
            layer.drawImage(QRectF(0, 0, mask.width() * sx, mask.height() * sy), holes);
        }
    }
    // Drawn into the logical size, which undoes the enlargement by the pixel ratio.
    painter->drawImage(QRectF(QPointF(0, 0), size), foil);
}

} // namespace lurova
