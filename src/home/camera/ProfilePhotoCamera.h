// The profile-photo camera: a live preview of the device camera, front camera first, that takes one photo and
// hands it on as a JPEG. Without a camera only the gallery is offered.
#pragma once

#include "home/camera/CameraDevice.h"
#include "platform/Routine.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include <QVideoSink>

namespace lurova {

class CurrentPlayerData;
class FrameLoop;

class ProfilePhotoCamera : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(bool cameraAvailable READ cameraAvailable NOTIFY changed)
    Q_PROPERTY(bool shutterShown READ shutterShown NOTIFY changed)
    Q_PROPERTY(bool previewShown READ previewShown NOTIFY changed)
    Q_PROPERTY(double switchLevel READ switchLevel NOTIFY changed)
    Q_PROPERTY(double flashLevel READ flashLevel NOTIFY changed)
    Q_PROPERTY(double borderOpacity READ borderOpacity NOTIFY changed)
    Q_PROPERTY(double focusRingScale READ focusRingScale NOTIFY changed)
    Q_PROPERTY(double focusRingOpacity READ focusRingOpacity NOTIFY changed)

public:
    static constexpr double kBorderFade = 0.25;
    static constexpr double kFocusRingShrink = 0.25;
    static constexpr double kFocusRingFade = 1.25;
    static constexpr double kDimmed = 0.5;
    // A camera that has not shown its preview by then is given up.
    static constexpr double kStartLimit = 10;
    static constexpr int kJpegQuality = 100;

    ProfilePhotoCamera(FrameLoop& loop, CameraDevice& device, CurrentPlayerData& player);

    // Opens the panel: picks the front camera when there is one and starts its preview.
    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    Q_INVOKABLE void CapturePhoto();
    Q_INVOKABLE void SwitchCamera();
    Q_INVOKABLE void ToggleFlashMode();
    // A tap at (x, y) on a preview of that size; y runs down the screen.
    Q_INVOKABLE void FocusCamera(double x, double y, double width, double height);
    // The gallery's answer: a file, or an empty address when the user cancelled.
    Q_INVOKABLE void FotografSec(const QUrl& file);
    Q_INVOKABLE void galleryCancelled() { FotografSec(QUrl()); }
    Q_INVOKABLE void CloseCameraMenu(const QString& mod);
    Q_INVOKABLE void setPreview(QVideoSink* sink) { m_device.setPreview(sink); }

    // The still size asked of a camera whose photos are `photo` large: half the height, square.
    static QSize requestedSize(QSize photo);
    // The focus point of a tap, from 0 to 1, with the origin at the bottom-left corner; none outside.
    static std::optional<QPointF> focusPoint(double x, double y, double width, double height);

    bool active() const { return m_active; }
    bool cameraAvailable() const { return !m_device.cameras().empty(); }
    bool shutterShown() const { return m_shutterShown; }
    bool previewShown() const { return m_previewShown; }
    double switchLevel() const { return m_device.cameras().size() < 2 ? kDimmed : 1; }
    double flashLevel() const { return m_flashLevel; }
    double borderOpacity() const { return m_borderOpacity; }
    double focusRingScale() const { return m_focusRingScale; }
    double focusRingOpacity() const { return m_focusRingOpacity; }
    int currentCamera() const { return m_current; }
    QString filePath() const { return m_filePath; }

signals:
    void changed();
    // The photo taken, as JPEG bytes, for the profile-photo upload.
    void photoCaptured(const QByteArray& jpeg);
    // A picture chosen in the gallery, to be uploaded from its file.
    void photoPicked(const QString& path);
    // The panel closed after a photo; the profile shows its photo page again.
    void closedAfterPhoto();

private:
    void startCamera(int index);
    Routine activate();
    // Starts the camera of that index and shows the shutter once its preview runs.
    Routine preview(int index);
    Routine fadeBorder();
    Routine showFocusRing();
    Routine closeAtEndOfFrame();

    FrameLoop& m_loop;
    CameraDevice& m_device;
    CurrentPlayerData& m_player;
    bool m_active = false;
    bool m_shutterShown = false;
    bool m_previewShown = false;
    bool m_flashOn = false;
    double m_flashLevel = kDimmed;
    int m_current = -1;
    double m_borderOpacity = 0;
    double m_focusRingScale = 1;
    double m_focusRingOpacity = 0;
    QString m_filePath;

    RoutineSlot m_border;
    RoutineSlot m_focusRing;
    RoutineSlot m_closing;
    RoutineSlot m_starting;
};

} // namespace lurova
