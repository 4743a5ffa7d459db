/*
 * Runs one camera at a time through a single capture session that lives as long as the object,
 * while the camera and its still capture are made anew at each successful start. A camera is named
 * by its position in the system's list of video inputs, which is read afresh at each use, so an
 * index holds only while that list stays the same. Without a started camera the setters for flash
 * and focus do nothing, the queries about them answer false, and a capture answers with a null
 * image.
 */
#include "home/camera/QtCameraDevice.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>
#include <QVideoSink>

namespace lurova {

QtCameraDevice::QtCameraDevice() : m_session(std::make_unique<QMediaCaptureSession>()) {}

QtCameraDevice::~QtCameraDevice()
{
    stop();
}

std::vector<CameraDevice::Camera> QtCameraDevice::cameras() const
{
    std::vector<Camera> list;
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        list.push_back({QString::fromUtf8(device.id()), device.description(),
                        device.position() == QCameraDevice::FrontFace});
    return list;
}

int QtCameraDevice::defaultIndex() const
{
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    // indexOf() gives -1 when the default is not in the list, and also when the list is empty; the
    // answer is then 0, so 0 does not prove that a camera exists.
    const qsizetype index = devices.indexOf(QMediaDevices::defaultVideoInput());
    return index < 0 ? 0 : int(index);
}

// The answer comes from the event loop, not inside this call, and is dropped if `owner` is
// destroyed first.
void QtCameraDevice::requestPermission(QObject* owner, std::function<void(bool granted)> done)
{
    // On this system the camera is open to whoever may read its device; there is nothing to ask.
    QTimer::singleShot(0, owner, [done] { done(true); });
}

void QtCameraDevice::start(int index, QSize size)
{
    // Comes before the index check, so a bad index still ends the camera that was running.
    stop();
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (index < 0 || index >= devices.size())
        return;
    m_camera = std::make_unique<QCamera>(devices[index]);
    m_capture = std::make_unique<QImageCapture>();
    m_capture->setResolution(size);
    m_session->setCamera(m_camera.get());
    m_session->setImageCapture(m_capture.get());
    m_session->setVideoSink(m_sink);
    m_camera->setZoomFactor(m_camera->minimumZoomFactor());
    m_camera->start();
}

void QtCameraDevice::stop()
{
    if (m_camera)
        m_camera->stop();
    // The session lets go of both objects before they are destroyed.
    m_session->setCamera(nullptr);
    m_session->setImageCapture(nullptr);
    m_capture.reset();
    m_camera.reset();
}

bool QtCameraDevice::running() const
{
    return m_camera && m_camera->isActive();
}

// Measured on the video formats and by height alone: of 1920x1080 and 1440x1080 the one listed
// first stays, since the test is strict. A bad index or a camera without formats gives an invalid
// size.
QSize QtCameraDevice::photoSize(int index) const
{
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (index < 0 || index >= devices.size())
        return {};
    QSize largest;
    for (const QCameraFormat& format : devices[index].videoFormats())
        if (format.resolution().height() > largest.height())
            largest = format.resolution();
    return largest;
}

// Describes the started camera, so it has to be asked after start().
bool QtCameraDevice::hasFlash() const
{
    return m_camera && m_camera->isFlashModeSupported(QCamera::FlashOn);
}

void QtCameraDevice::setFlash(bool on)
{
    if (m_camera)
        m_camera->setFlashMode(on ? QCamera::FlashOn : QCamera::FlashOff);
}

bool QtCameraDevice::hasFocusPoint() const
{
    return m_camera && m_camera->isFocusModeSupported(QCamera::FocusModeAuto) &&
           m_camera->supportedFeatures().testFlag(QCamera::Feature::CustomFocusPoint);
}

void QtCameraDevice::setFocusPoint(QPointF point)
{
    if (m_camera)
        m_camera->setCustomFocusPoint(point);
}

void QtCameraDevice::setPreview(QVideoSink* sink)
{
    m_sink = sink;
    m_session->setVideoSink(sink);
}

void QtCameraDevice::capture(QObject* owner, Captured done)
{
    if (!m_capture || !m_capture->isReadyForCapture()) {
        QTimer::singleShot(0, owner, [done] { done(QImage()); });
        return;
    }
    QPointer<QObject> guard(owner);
    // The handler has to cut the connection it runs on, which is known only after connect()
    // returns; the shared holder lets it reach that. Left connected, this `done` would be called
    // again for the next photo.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(m_capture.get(), &QImageCapture::imageCaptured, owner,
                                   [guard, done, connection](int, const QImage& image) {
                                       QObject::disconnect(*connection);
                                       if (guard)
                                           done(image);
                                   });
    m_capture->capture();
}

} // namespace lurova
