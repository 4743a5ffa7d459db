/*
 * Runs the profile camera from the permission to the finished photo, as routines that wait on the
 * frame loop. open() starts activate(), which asks permission, picks a camera and hands over to
 * preview(); the shutter appears once the device is running. A capture halves the picture, encodes
 * it as JPEG, stops the device and closes the view at the end of the frame. m_shutterShown is the
 * gate for taking a picture, and m_current is the index of the camera last started.
 */
#include "home/camera/ProfilePhotoCamera.h"

#include "core/CurrentPlayerData.h"
#include "platform/FrameLoop.h"

#include <QBuffer>
#include <QDebug>

#include <algorithm>
#include <memory>
#include <optional>

namespace lurova {

ProfilePhotoCamera::ProfilePhotoCamera(FrameLoop& loop, CameraDevice& device, CurrentPlayerData& player)
    : m_loop(loop), m_device(device), m_player(player)
{}

QSize ProfilePhotoCamera::requestedSize(QSize photo)
{
    // The side of the square is half the photo's height: 1920 by 1080 gives 540 by 540.
    const int half = photo.height() / 2;
    return {half, half};
}

std::optional<QPointF> ProfilePhotoCamera::focusPoint(double x, double y, double width, double height)
{
    // The edges count as inside. The result counts y from the bottom: a tap at (100, 50) in a view
    // of 200 by 400 gives (0.5, 0.875).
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
    emit changed();
    if (m_device.cameras().empty())
        // No camera on this machine: the gallery alone is offered, and nothing stands in for a photo.
        return;
    m_starting.start(activate());
}

Routine ProfilePhotoCamera::activate()
{
    // The answer may come after this routine was stopped, so it is kept apart from it.
    const auto granted = std::make_shared<std::optional<bool>>();
    m_device.requestPermission(this, [granted](bool answer) { *granted = answer; });
    co_await m_loop.until([granted] { return granted->has_value(); });
    if (!**granted) {
        CloseCameraMenu(QStringLiteral("kamera izni yok"));
        co_return;
    }
    const auto cameras = m_device.cameras();
    // Has to come before the clamp, whose upper bound would be -1 for an empty list.
    if (cameras.empty())
        co_return;
    // The device's own camera, unless it faces away: then the first one that faces the user.
    int index = std::clamp(m_device.defaultIndex(), 0, int(cameras.size()) - 1);
    if (!cameras[size_t(index)].front) {
        for (int i = 0; i < std::ssize(cameras); ++i) {
            if (cameras[size_t(i)].front) {
                index = i;
                break;
            }
        }
    }
    co_await preview(index);
}

Routine ProfilePhotoCamera::preview(int index)
{
    startCamera(index);
    co_await m_loop.until([this] { return m_device.running(); }, kStartLimit);
    // After a timeout the shutter stays hidden, so CapturePhoto() does nothing.
    if (!m_device.running()) {
        qWarning().noquote() << "Profil kamerası açılamadı.";
        co_return;
    }
    m_shutterShown = true;
    m_previewShown = true;
    m_flashLevel = m_device.hasFlash() ? 1 : kDimmed;
    emit changed();
}

void ProfilePhotoCamera::startCamera(int index)
{
    m_current = index;
    m_shutterShown = false;
    m_device.start(index, requestedSize(m_device.photoSize(index)));
    m_flashOn = false;
    emit changed();
}

void ProfilePhotoCamera::close()
{
    // Stopped first, so that a start still waiting for the permission cannot open the camera after
    // the view was closed.
    m_starting.stop();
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
    // Hidden before the picture arrives, so that a second press in the meantime is refused by the
    // test above.
    m_shutterShown = false;
    emit changed();
    m_device.capture(this, [this](const QImage& image) {
        if (image.isNull()) {
            // The camera was not ready: the user may try again.
            m_shutterShown = m_active && m_device.running();
            emit changed();
            return;
        }
        const QImage half = image.scaled(image.width() / 2, image.height() / 2, Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        half.save(&buffer, "JPEG", kJpegQuality);
        m_device.stop();
        // The routine waits for the end of the frame, so photoCaptured goes out while the view is
        // still active, and closedAfterPhoto follows.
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
    // The first camera that faces the other way is taken; if there is none, the current one starts
    // again. The start runs in m_starting, so close() can end it too.
    for (int i = 0; i < std::ssize(cameras); ++i) {
        if (cameras[i].front != wasFront) {
            next = i;
            break;
        }
    }
    m_starting.start(preview(next));
}

void ProfilePhotoCamera::ToggleFlashMode()
{
    if (!m_device.hasFlash())
        return;
    m_flashOn = !m_flashOn;
    m_flashLevel = m_flashOn ? 1 : kDimmed;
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
        // The ring shrinks from 1.5 to 1 within kFocusRingShrink, being at 1.25 halfway, and then
        // keeps its size. The opacity falls over the whole of kFocusRingFade.
        m_focusRingScale = 1.5 - 0.5 * std::min(1.0, t * kFocusRingFade / kFocusRingShrink);
        m_focusRingOpacity = 1 - t;
        emit changed();
    });
}

void ProfilePhotoCamera::FotografSec(const QUrl& file)
{
    // A file the user picks here is open to the app: the picker asks no permission of its own.
    qInfo().noquote() << "Permission result: Granted";
    const QString path = file.isLocalFile() ? file.toLocalFile() : QString();
    // An empty choice or an address that is no local file ends here, and m_filePath keeps the last
    // pick.
    if (path.isEmpty()) {
        qInfo() << "Operation cancelled";
        return;
    }
    qInfo().noquote() << "Picked file: " + path;
    m_filePath = path;
    emit photoPicked(path);
}

// Records `mod` as the chat variable "mod" and takes the shutter away; stopping the device is left
// to close(). activate() comes here when the permission is refused.
void ProfilePhotoCamera::CloseCameraMenu(const QString& mod)
{
    m_shutterShown = false;
    m_player.AddElementToChatVariableList(QStringLiteral("mod"), mod);
    emit changed();
}

} // namespace lurova
