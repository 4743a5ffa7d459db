// The cover of a scratch card: a finger drags a round brush over it, and what the brush has passed is gone.
// The share uncovered is counted on the cover itself, so it says how much of the card was really scratched,
// not how far the finger travelled.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace lurova {

class ScratchSurface : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(double width READ width CONSTANT)
    Q_PROPERTY(double height READ height CONSTANT)
    Q_PROPERTY(bool scratchable READ scratchable NOTIFY changed)

public:
    // The cover is counted on a grid of this many canvas units a cell.
    static constexpr double kCellSize = 4;

    ScratchSurface(QSizeF size, double brushRadius, QObject* parent = nullptr);

    // Pointer input in the card's own units.
    Q_INVOKABLE void press(double x, double y);
    Q_INVOKABLE void move(double x, double y);
    Q_INVOKABLE void release();
    // One stroke of the brush from one point to another.
    void scratch(QPointF from, QPointF to);

    void RevealAll();
    void CoverAll();
    // Covered again, nothing counted, ready for a new card.
    void ResetCard();
    void CalcProgress();
    void ResetProgress();

    // The scratched share, 0 to 1, as last counted.
    double progress() const { return m_progress; }
    double width() const { return m_size.width(); }
    double height() const { return m_size.height(); }
    // Strokes are taken only while this holds; a revealed card takes none.
    bool scratchable() const { return m_scratchable; }
    void setScratchable(bool scratchable);
    // One byte a cell: 255 where the cover is gone.
    const QImage& mask() const { return m_mask; }

signals:
    void changed();

private:
    QSizeF m_size;
    double m_brushRadius;
    QImage m_mask;
    double m_progress = 0;
    bool m_scratchable = true;
    std::optional<QPointF> m_last;
};

} // namespace lurova
