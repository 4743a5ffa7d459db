#include "home/camera/ProfilePhotoCamera.h"

#include "core/CurrentPlayerData.h"
#include "platform/FrameLoop.h"

#include <QBuffer>
#include <QDebug>

namespace lurova {

ProfilePhotoCamera::ProfilePhotoCamera(FrameLoop& loop, CameraDevice& device, CurrentPlayerData& player)
    : m_loop(loop), m_device(device), m_player(player)
{}

QSize ProfilePhotoCamera::requestedSize(QSize photo)
{
    const int half = photo.height() / 2;
    return {half, half};
}

std::optional<QPointF> ProfilePhotoCamera::focusPoint(double x, double y, double width, double height)
{
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x > width || y > height)
        return std::nullopt;
    return QPointF(x / width, (height - y) / height);
}

void ProfilePhotoCamera::open()
{
    m_active = true;
    m_borderOpacity = 0;
    m_previewShown = false;
    m_shutterShown = false;
    const auto cameras = m_device.cameras();
    if (cameras.empty()) {
        // No camera on this machine: the gallery alone is offered, and nothing stands in for a photo.
        emit changed();
        return;
    }
    int index = 0;
    for (int i = 0; i < std::ssize(cameras); ++i) {
        if (cameras[i].front) {
            index = i;
            break;
        }
    }
    startCamera(index);
}

void ProfilePhotoCamera::startCamera(int index)
{
    m_current = index;
    m_device.start(index, requestedSize(m_device.photoSize(index)));
    m_flashOn = false;
    m_shutterShown = true;
    m_previewShown = true;
    emit changed();
}

void ProfilePhotoCamera::close()
{
    m_device.stop();
    m_active = false;
    m_shutterShown = false;
    m_previewShown = false;
    emit changed();
}

void ProfilePhotoCamera::CapturePhoto()
{
    if (!m_shutterShown || !m_device.running())
        return;
    m_border.start(fadeBorder());
    m_shutterShown = false;
    emit changed();
    m_device.capture(this, [this](const QImage& image) {
        const QImage half = image.scaled(image.width() / 2, image.height() / 2, Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        half.save(&buffer, "JPEG", kJpegQuality);
        m_device.stop();
        m_closing.start(closeAtEndOfFrame());
        emit photoCaptured(jpeg);
    });
}

Routine ProfilePhotoCamera::fadeBorder()
{
    m_borderOpacity = 1;
    emit changed();
    co_await m_loop.over(kBorderFade, [this](double t) {
        m_borderOpacity = 1 - t;
        emit changed();
    });
}

Routine ProfilePhotoCamera::closeAtEndOfFrame()
{
    co_await m_loop.endOfFrame();
    m_active = false;
    m_previewShown = false;
    emit changed();
    emit closedAfterPhoto();
}

void ProfilePhotoCamera::SwitchCamera()
{
    const auto cameras = m_device.cameras();
    if (cameras.size() < 2 || m_current < 0)
        return;
    const bool wasFront = cameras[m_current].front;
    m_device.stop();
    int next = m_current;
    for (int i = 0; i < std::ssize(cameras); ++i) {
        if (cameras[i].front != wasFront) {
            next = i;
            break;
        }
    }
    startCamera(next);
}

void ProfilePhotoCamera::ToggleFlashMode()
{
    if (!m_device.hasFlash())
        return;
    m_flashOn = !m_flashOn;
    m_device.setFlash(m_flashOn);
    emit changed();
}

void ProfilePhotoCamera::FocusCamera(double x, double y, double width, double height)
{
    if (!m_device.hasFocusPoint())
        return;
    const auto point = focusPoint(x, y, width, height);
    if (!point)
        return;
    // The camera counts from the top-left corner.
    m_device.setFocusPoint(QPointF(point->x(), 1 - point->y()));
    m_focusRing.start(showFocusRing());
}

Routine ProfilePhotoCamera::showFocusRing()
{
    m_focusRingOpacity = 1;
    co_await m_loop.over(kFocusRingFade, [this](double t) {
        m_focusRingScale = 1.5 - 0.5 * std::min(1.0, t * kFocusRingFade / kFocusRingShrink);
        m_focusRingOpacity = 1 - t;
        emit changed();
    });
}

void ProfilePhotoCamera::FotografSec(const QUrl& file)
{
    const QString path = file.isLocalFile() ? file.toLocalFile() : QString();
    if (path.isEmpty()) {
        qInfo() << "Operation cancelled";
        return;
    }
    qInfo().noquote() << "Picked file: " + path;
    m_filePath = path;
    emit photoPicked(path);
}

void ProfilePhotoCamera::CloseCameraMenu(const QString& mod)
{
    m_shutterShown = false;
    m_player.AddElementToChatVariableList(QStringLiteral("mod"), mod);
    emit changed();
}

} // namespace lurova
