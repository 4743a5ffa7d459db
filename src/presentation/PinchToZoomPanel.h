// A photo alone, full screen, zoomed with two fingers or the wheel; a tap closes it, and so does a release
// near where the finger went down.
#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class PinchToZoomPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QUrl picture READ picture NOTIFY changed)
    Q_PROPERTY(double zoom READ zoom NOTIFY zoomChanged)

public:
    static constexpr double zoomSpeed = 0.05;
    static constexpr double minScale = 0.5;
    static constexpr double maxScale = 3;
    // A release closer than this many units, times the zoom, to where the finger went down closes.
    static constexpr double kReleaseCloses = 10;

    Q_INVOKABLE void SetActive(const QUrl& picture);
    Q_INVOKABLE void Close();
    // Two fingers: `now` and `before` their distances this frame and the last.
    Q_INVOKABLE void pinch(double now, double before);
    // The mouse wheel stands in for the pinch.
    Q_INVOKABLE void wheel(int notches);
    // The finger went up `distance` units from where it went down.
    Q_INVOKABLE void release(double distance);

    bool isOpen() const { return m_open; }
    QUrl picture() const { return m_picture; }
    double zoom() const { return m_zoom; }

signals:
    void changed();
    void zoomChanged();

private:
    bool m_open = false;
    QUrl m_picture;
    double m_zoom = 1;
};

} // namespace lurova
