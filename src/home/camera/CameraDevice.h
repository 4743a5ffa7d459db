// What the profile camera needs of a device camera: the cameras there are, a live preview, one still picture,
// the flash and a focus point. `QtCameraDevice` speaks to the real ones; a machine without any has an empty
// list.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QStringList>

#include <functional>

class QVideoSink;

namespace lurova {

class CameraDevice {
public:
    struct Camera {
        QString id;
        QString name;
        bool front = false;
    };
    using Captured = std::function<void(const QImage& image)>;

    virtual ~CameraDevice() = default;

    virtual std::vector<Camera> cameras() const = 0;
    // The camera the device opens by itself, as an index of `cameras()`.
    virtual int defaultIndex() const { return 0; }
    // Whether the app may use the cameras; `done` is called once, unless `owner` is gone by then.
    virtual void requestPermission(QObject* owner, std::function<void(bool granted)> done) = 0;
    // Starts the camera of that index with the lowest zoom and a still size of `size`; the preview goes into
    // the sink that the view gave.
    virtual void start(int index, QSize size) = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;
    // The largest picture size of the camera of that index.
    virtual QSize photoSize(int index) const = 0;
    virtual bool hasFlash() const = 0;
    virtual void setFlash(bool on) = 0;
    virtual bool hasFocusPoint() const = 0;
    // From 0 to 1 across and down the preview.
    virtual void setFocusPoint(QPointF point) = 0;
    virtual void setPreview(QVideoSink* sink) = 0;
    // Takes one picture; `done` is called later on the main thread, unless `owner` is gone by then. A
    // camera that is not ready for it gives a null image.
    virtual void capture(QObject* owner, Captured done) = 0;
};

} // namespace lurova
