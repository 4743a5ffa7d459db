/*
 * Paints saucer, cup, grounds and a ring with plain arithmetic on the seed, so the same seed gives
 * the same picture.
 */
#include "support/DrawnCup.h"

#include <QImage>
#include <QPainter>

namespace lurova::test {

void drawCup(const QString& path, int seed)
{
    QImage image(720, 720, QImage::Format_RGB32);
    image.fill(QColor("#efe6d8"));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#c9b79c"));
    painter.drawEllipse(QPoint(360, 360), 330, 330);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPoint(360, 360), 250, 250);
    painter.setBrush(QColor("#4a2f1c"));
    for (int i = 0; i < 40; ++i) {
        // The remainder keeps centres between 200 and 519 for seeds from 0 up: seed 1 puts the
        // first spot at (297, 231).
        const int x = 200 + (i * 53 + seed * 97) % 320;
        const int y = 200 + (i * 71 + seed * 31) % 320;
        painter.drawEllipse(QPoint(x, y), 8 + (i + seed) % 17, 5 + (i * 3) % 11);
    }
    painter.setPen(QPen(QColor("#2c1a0e"), 6));
    // Qt counts arc angles in sixteenths of a degree, so seed 2 starts at 40 degrees and spans
    // 160.
    painter.drawArc(QRect(230, 230, 260, 260), 16 * (20 * seed), 16 * 160);
    painter.end();
    image.save(path);
}

} // namespace lurova::test
