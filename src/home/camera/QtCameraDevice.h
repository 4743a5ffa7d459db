// The device cameras through Qt Multimedia.
#pragma once

#include "home/camera/CameraDevice.h"

#include <memory>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;

namespace lurova {

class QtCameraDevice final : public CameraDevice {
public:
    QtCameraDevice();
    // Defined in the source file, because the unique_ptr members need the complete Qt types, which
    // are only declared here.
    ~QtCameraDevice() override;

    std::vector<Camera> cameras() const override;
    int defaultIndex() const override;
    void requestPermission(QObject* owner, std::function<void(bool granted)> done) override;
    void start(int index, QSize size) override;
    void stop() override;
    bool running() const override;
    QSize photoSize(int index) const override;
    bool hasFlash() const override;
    void setFlash(bool on) override;
    bool hasFocusPoint() const override;
    void setFocusPoint(QPointF point) override;
    void setPreview(QVideoSink* sink) override;
    void capture(QObject* owner, Captured done) override;

private:
    // Made in the constructor and not replaced, so it is used without a null check.
    std::unique_ptr<QMediaCaptureSession> m_session;
    // Null until a start with a valid index, and again after stop().
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QImageCapture> m_capture;
    // Not owned; remembered so that each start can give it to the session.
    QVideoSink* m_sink = nullptr;
};

} // namespace lurova
