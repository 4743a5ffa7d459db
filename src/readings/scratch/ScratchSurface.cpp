/*
 * Keeps the foil as a small greyscale image, 0 for covered and 255 for gone, and measures progress
 * by counting its cells. Pointer input becomes strokes in scratch, which paints and then recounts.
 * Filling the image and setting the count are separate steps, so a caller can reveal the card
 * without altering the share.
 */
#include "readings/scratch/ScratchSurface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lurova {
namespace {

// A cell counts as scratched once the brush has taken more than half of it.
constexpr int kScratchedLevel = 128;

} // namespace

// Sizes round up to whole cells: 420 x 240 gives 105 x 60. At least one cell each way keeps the
// image from being null, and it must be filled because a new QImage holds undefined pixels.
ScratchSurface::ScratchSurface(QSizeF size, double brushRadius, QObject* parent)
    : QObject(parent), m_size(size), m_brushRadius(brushRadius),
      m_mask(std::max(1, int(std::ceil(size.width() / kCellSize))),
             std::max(1, int(std::ceil(size.height() / kCellSize))), QImage::Format_Grayscale8)
{
    m_mask.fill(0);
}

void ScratchSurface::press(double x, double y)
{
    m_last = QPointF(x, y);
    scratch(*m_last, *m_last);
}

void ScratchSurface::move(double x, double y)
{
    const QPointF to(x, y);
    // Without a point to start from, the move leaves a dot instead of a line.
    scratch(m_last.value_or(to), to);
    m_last = to;
}

void ScratchSurface::release()
{
    m_last.reset();
}

void ScratchSurface::scratch(QPointF from, QPointF to)
{
    if (!m_scratchable)
        return;
    QPainter painter(&m_mask);
    painter.setRenderHint(QPainter::Antialiasing);
    // Lets strokes be drawn in card units: a radius of 22 covers 5.5 cells.
    painter.scale(1 / kCellSize, 1 / kCellSize);
    painter.setPen(QPen(Qt::white, 2 * m_brushRadius, Qt::SolidLine, Qt::RoundCap));
    if (from == to) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(from, m_brushRadius, m_brushRadius);
    } else {
        painter.drawLine(from, to);
    }
    // Painting has to be finished before the cells are read.
    painter.end();
    CalcProgress();
}

void ScratchSurface::RevealAll()
{
    // m_progress is left as last counted.
    m_mask.fill(255);
    emit changed();
}

void ScratchSurface::CoverAll()
{
    m_mask.fill(0);
    emit changed();
}

void ScratchSurface::ResetCard()
{
    m_last.reset();
    m_mask.fill(0);
    m_progress = 0;
    emit changed();
}

void ScratchSurface::CalcProgress()
{
    qint64 scratched = 0;
    for (int y = 0; y < m_mask.height(); ++y) {
        // Counted row by row because QImage pads its lines to four bytes: 105 cells take 108. With
        // 3150 of 6300 cells scratched the share is 0.5.
        const uchar* row = m_mask.constScanLine(y);
        scratched +=
            std::count_if(row, row + m_mask.width(), [](uchar cell) { return cell >= kScratchedLevel; });
    }
    m_progress = double(scratched) / (double(m_mask.width()) * m_mask.height());
    emit changed();
}

void ScratchSurface::ResetProgress()
{
    m_progress = 0;
    emit changed();
}

void ScratchSurface::setScratchable(bool scratchable)
{
    if (scratchable == m_scratchable)
        return;
    m_scratchable = scratchable;
    // Forgets the stroke in hand, so a later one is not joined to it.
    if (!scratchable)
        m_last.reset();
    emit changed();
}

} // namespace lurova
