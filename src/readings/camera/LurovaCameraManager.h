// The camera inside the chat for the photo readings: a live preview under the conversation, a photo taken
// from it for each empty tile, each handed to the photo reading with the kind of reading it belongs to. A
// device with no camera, or one that does not start, hands the chat "kamera izni yok", whose chat offers the
// gallery. The camera stops whenever its area is hidden.
#pragma once

#include "platform/Routine.h"
#include "readings/camera/ChatCameraDevice.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include <QVideoSink>

namespace lurova {

class AnswerBubble;
class FrameLoop;
class KahveFalManager;

class LurovaCameraManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(bool buttonsShown READ buttonsShown NOTIFY changed)
    Q_PROPERTY(bool loadingShown READ loadingShown NOTIFY changed)
    Q_PROPERTY(bool faceOutline READ faceOutline NOTIFY changed)
    Q_PROPERTY(double borderOpacity READ borderOpacity NOTIFY changed)
    Q_PROPERTY(double switchLevel READ switchLevel NOTIFY changed)
    Q_PROPERTY(double flashLevel READ flashLevel NOTIFY changed)

public:
    struct Chat {
        std::function<QString()> mod;
        std::function<void(const QString& mod)> writeMod;
        // Photos still to take, kept by the chat.
        std::function<int&()> photosLeft;
        std::function<std::vector<AnswerBubble*>()> tiles;
        std::function<void()> tapLastTile;
        // The chat on screen takes photographs.
        std::function<bool()> isPhotographChat;
    };

    static constexpr double kDimmed = 0.5;
    // A camera that shows no preview by then has failed.
    static constexpr double kStartLimit = 6;
    static constexpr double kCaptureLimit = 5;

    LurovaCameraManager(FrameLoop& loop, ChatCameraDevice& device, KahveFalManager& readings, Chat chat,
                        QObject* parent = nullptr);
    ~LurovaCameraManager() override;

    // The chat shows or hides the camera area.
    void SetCameraActivity(bool active);
    Q_INVOKABLE void CapturePhoto();
    // A half-size picture of the live preview, handed to the reading with the kind it already has, outside
    // the count of the reading's photos; `done` gets it (empty when the camera gives none). The buttons are
    // back as soon as the picture is taken.
    void CreateSpriteFromCamera(std::function<void(const QUrl& picture)> done);
    void EndOfRequest();
    Q_INVOKABLE void SwitchCamera();
    Q_INVOKABLE void ToggleFlashMode();
    // A press at (x, y) on a preview of that size; y runs down.
    Q_INVOKABLE void FocusCamera(double x, double y, double width, double height);
    void CloseCameraMenu(const QString& mode);
    Q_INVOKABLE void setPreview(QVideoSink* sink) { m_device.setPreview(sink); }

    // The reading kind of a camera mode; empty for a mode that leaves it.
    static QString readingKindOf(const QString& mod);

    bool active() const { return m_active; }
    bool buttonsShown() const { return m_buttonsShown; }
    bool loadingShown() const { return m_loadingShown; }
    bool faceOutline() const { return m_faceOutline; }
    double borderOpacity() const { return m_borderOpacity; }
    double switchLevel() const { return m_device.cameras().size() < 2 ? kDimmed : 1; }
    double flashLevel() const { return m_flashLevel; }
    int currentCamera() const { return m_current; }

signals:
    void changed();

private:
    Routine startCamera();
    Routine switchTo(int index);
    Routine fadeBorder();
    Routine captureLimit(int leftBefore);
    Routine spriteLimit();
    // Hands the copy in progress its picture, or nothing, once.
    void finishSprite(const QUrl& picture);
    void turnOff();
    void setButtons(bool shown);

    FrameLoop& m_loop;
    ChatCameraDevice& m_device;
    KahveFalManager& m_readings;
    Chat m_chat;
    bool m_active = false;
    bool m_buttonsShown = false;
    bool m_loadingShown = false;
    bool m_faceOutline = false;
    bool m_flashOn = false;
    double m_flashLevel = kDimmed;
    double m_borderOpacity = 0;
    int m_current = -1;
    int m_capture = 0;
    std::function<void(const QUrl&)> m_spriteDone;

    RoutineSlot m_starting;
    RoutineSlot m_border;
    RoutineSlot m_capturing;
    RoutineSlot m_copying;
};

} // namespace lurova
