// An open dropdown list widens to nine tenths of the canvas and glides to the canvas's own place; closed, it
// glides back to where and how large it began.
#pragma once

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class FrameLoop;

class DropdownSizeHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(double x READ x NOTIFY changed)
    Q_PROPERTY(double y READ y NOTIFY changed)
    Q_PROPERTY(double width READ width NOTIFY changed)
    Q_PROPERTY(bool open READ open WRITE setOpen NOTIFY changed)
    // Closed and back where and how large it began.
    Q_PROPERTY(bool atRest READ atRest NOTIFY changed)

public:
    static constexpr double kWidthShare = 0.9;
    static constexpr double kVerticalSpeed = 7;
    static constexpr double kHorizontalSpeed = 20;
    static constexpr double kSnap = 0.5;

    // `canvas` is the canvas's own place and `canvasWidth` its width.
    DropdownSizeHandler(FrameLoop& loop, QPointF start, QSizeF size, QPointF canvas, double canvasWidth);

    // One handler can serve each dropdown of a form in turn: it starts again from that one's place and
    // size, and glides toward `canvas`, which is in the same coordinates.
    void restart(QPointF start, QSizeF size, QPointF canvas);

    bool open() const { return m_open; }
    bool atRest() const { return !m_open && m_position == m_firstPosition && m_size == m_firstSize; }
    void setOpen(bool open);
    double x() const { return m_position.x(); }
    double y() const { return m_position.y(); }
    double width() const { return m_size.width(); }
    QSizeF size() const { return m_size; }

signals:
    void changed();

private:
    void tick(double deltaTime);

    FrameLoop& m_loop;
    QPointF m_firstPosition;
    QSizeF m_firstSize;
    QPointF m_canvas;
    const double m_canvasWidth;
    QPointF m_position;
    QSizeF m_size;
    bool m_open = false;
};

} // namespace lurova
