// What the in-chat camera needs of a device camera: the cameras there are, a live preview, one still picture,
// the flash and a focus point. The app hands it the device cameras; tests hand it a scripted one.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointF>

#include <functional>
#include <vector>

class QVideoSink;

namespace lurova {

class ChatCameraDevice {
public:
    struct Camera {
        QString id;
        bool front = false;
    };
    using Captured = std::function<void(const QImage& image)>;

    virtual ~ChatCameraDevice() = default;

    virtual std::vector<Camera> cameras() const = 0;
    // The camera the device opens by itself, as an index of `cameras()`.
    virtual int defaultIndex() const { return 0; }
    virtual void start(int index) = 0;
    virtual void stop() = 0;
    // The preview is running.
    virtual bool running() const = 0;
    virtual bool hasFlash() const = 0;
    virtual void setFlash(bool on) = 0;
    virtual bool hasFocusPoint() const = 0;
    // From 0 to 1 across and down the preview.
    virtual void setFocusPoint(QPointF point) = 0;
    virtual void setPreview(QVideoSink* sink) = 0;
    // One frame of the preview; `done` is called later on the main thread, unless `owner` is gone by then.
    virtual void capture(QObject* owner, Captured done) = 0;
};

} // namespace lurova
