/*
 * Paints the arc with QPainter and asks for a repaint whenever one of its properties changes.
 */
#include "core/kit/Arc.h"

#include <QPainter>

namespace lurova {

Arc::Arc(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &Arc::changed, this, [this] { update(); });
}

void Arc::paint(QPainter* painter)
{
    if (m_sweep == 0)
        return;
    // QPainter counts sixteenths of a degree, counter-clockwise from the right.
    const qreal inset = m_thickness / 2 + 1;
    // The pen straddles its path, hence the inset. A start of 0 becomes 1440, the top, and the
    // negated sweep runs clockwise.
    painter->setPen(QPen(m_color, m_thickness, Qt::SolidLine, m_roundEnds ? Qt::RoundCap : Qt::FlatCap));
    painter->drawArc(boundingRect().adjusted(inset, inset, -inset, -inset), qRound((90 - m_start) * 16),
                     qRound(-m_sweep * 16));
}

} // namespace lurova
