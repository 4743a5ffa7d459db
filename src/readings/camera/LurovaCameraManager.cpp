/*
 * Runs one device camera for the photo readings through routines that can be stopped.
 * SetCameraActivity starts the device and shows the buttons once the preview runs. CapturePhoto
 * then counts a photo down, fills its tile and passes the halved frame to the reading;
 * EndOfRequest brings the buttons back or turns the camera off. CreateSpriteFromCamera takes a
 * picture without touching that count. Both captures share the number m_capture: a frame whose
 * number is no longer current is dropped, which is how a time limit wins over a late camera.
 */
#include "readings/camera/LurovaCameraManager.h"

#include "platform/FrameLoop.h"
#include "presentation/AnswerBubble.h"
#include "readings/photo/KahveFalManager.h"

#include <QBuffer>
#include <QDebug>

#include <algorithm>

namespace lurova {
namespace {

const QString kFaceMode = QStringLiteral("yüz falı fotoğraf yükle");
const QString kNoCamera = QStringLiteral("kamera izni yok");
// The white border fades out in half a second.
constexpr double kBorderFade = 0.5;

// Packs the picture into a data URL, so a tile can show it without a file. Only wide pictures are
// reduced: 960 by 1280 becomes 480 by 640, while 400 by 300 keeps its size.
QUrl pictureOf(const QImage& photo)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    const QImage shown = photo.width() > 480 ? photo.scaledToWidth(480, Qt::SmoothTransformation) : photo;
    shown.save(&buffer, "JPEG", 85);
    return QUrl("data:image/jpeg;base64," + QString::fromLatin1(jpeg.toBase64()));
}

// Photos are taken from the preview at half its size.
QImage halfOf(const QImage& frame)
{
    return frame.scaled(frame.width() / 2, frame.height() / 2, Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

} // namespace

LurovaCameraManager::LurovaCameraManager(FrameLoop& loop, ChatCameraDevice& device, KahveFalManager& readings,
                                         Chat chat, QObject* parent)
    : QObject(parent), m_loop(loop), m_device(device), m_readings(readings), m_chat(std::move(chat))
{}

LurovaCameraManager::~LurovaCameraManager()
{
    m_device.stop();
}

QString LurovaCameraManager::readingKindOf(const QString& mod)
{
    if (mod == u"kahve falı fotoğraf yükle")
        return QStringLiteral("kahve");
    if (mod == u"online kahve falı fotoğraf yükle")
        return QStringLiteral("online kahve");
    if (mod == kFaceMode)
        return QStringLiteral("yuz");
    if (mod == u"el falı fotoğraf yükle")
        return QStringLiteral("el");
    return {};
}

void LurovaCameraManager::SetCameraActivity(bool active)
{
    if (active) {
        m_active = true;
        m_starting.start(startCamera());
        return;
    }
    if (m_active)
        turnOff();
}

void LurovaCameraManager::turnOff()
{
    m_starting.stop();
    m_capturing.stop();
    m_copying.stop();
    m_device.stop();
    m_active = false;
    m_buttonsShown = false;
    m_loadingShown = false;
    emit changed();
    // Comes last, so a copy still waiting is answered with an empty picture and its callback
    // already finds the camera off.
    finishSprite({});
}

void LurovaCameraManager::setButtons(bool shown)
{
    m_buttonsShown = shown;
    m_loadingShown = !shown;
    emit changed();
}

Routine LurovaCameraManager::startCamera()
{
    m_borderOpacity = 0;
    setButtons(false);
    const std::vector<ChatCameraDevice::Camera> cameras = m_device.cameras();
    if (cameras.empty()) {
        qWarning().noquote() << "Kamera bulunamadı.";
        CloseCameraMenu(kNoCamera);
        co_return;
    }
    const bool face = m_chat.mod() == kFaceMode;
    m_faceOutline = face;
    // The device's own camera, unless it faces the wrong way for the reading.
    int index = std::clamp(m_device.defaultIndex(), 0, int(cameras.size()) - 1);
    // With the default at 0 and cameras rear, rear, front, a face reading moves on to index 2. If
    // no camera faces the wanted way, the default stays.
    if (cameras[size_t(index)].front != face)
        for (int i = 0; i < int(cameras.size()); ++i)
            if (cameras[size_t(i)].front == face) {
                index = i;
                break;
            }
    m_current = index;
    // Every opening starts with the flash off.
    m_flashOn = false;
    m_device.setFlash(false);
    m_device.start(index);
    co_await m_loop.until([this] { return m_device.running(); }, kStartLimit);
    // The wait above ends on a running preview or at the limit, so the device is asked again to
    // tell the two apart.
    if (!m_device.running()) {
        qWarning().noquote() << "Kamera açılamadı.";
        CloseCameraMenu(kNoCamera);
        co_return;
    }
    m_flashLevel = m_device.hasFlash() ? 1 : kDimmed;
    setButtons(true);
}

void LurovaCameraManager::CapturePhoto()
{
    m_border.start(fadeBorder());
    int& left = m_chat.photosLeft();
    if (left < 1 || !m_buttonsShown || !m_device.running())
        return;
    const int leftBefore = left;
    // The photo is counted before the camera answers; captureLimit holds the old count and puts it
    // back if no frame comes.
    --left;
    setButtons(false);
    const int capture = ++m_capture;
    m_capturing.start(captureLimit(leftBefore));
    m_device.capture(this, [this, capture, leftBefore](const QImage& frame) {
        if (capture != m_capture || !m_active)
            return;
        m_capturing.stop();
        const QImage photo = halfOf(frame);
        // The tile follows from the count before this photo: of 3 needed, 3 left gives tile 0 and
        // 1 left gives tile 2.
        const int slot = m_readings.gerekenFotografSayisi - leftBefore;
        const std::vector<AnswerBubble*> tiles = m_chat.tiles();
        if (slot >= 0 && slot < int(tiles.size())) {
            tiles[size_t(slot)]->setPicture(pictureOf(photo), photo.size());
            tiles[size_t(slot)]->setPhotoPicked(true);
        }
        const QString kind = readingKindOf(m_chat.mod());
        if (!kind.isEmpty())
            m_readings.mod = kind;
        m_readings.photoUploadType = 1;
        m_readings.ProcessPhoto(photo);
    });
}

// m_spriteDone doubles as the busy mark: a request made while another copy is waiting is answered
// at once with an empty picture.
void LurovaCameraManager::CreateSpriteFromCamera(std::function<void(const QUrl& picture)> done)
{
    if (!m_active || !m_device.running() || m_spriteDone) {
        if (done)
            done({});
        return;
    }
    // A missing callback becomes one that does nothing, because a null m_spriteDone would mean
    // that no copy is running.
    m_spriteDone = done ? std::move(done) : [](const QUrl&) {};
    setButtons(false);
    const int capture = ++m_capture;
    m_copying.start(spriteLimit());
    m_device.capture(this, [this, capture](const QImage& frame) {
        if (capture != m_capture || !m_active)
            return;
        m_copying.stop();
        const QImage photo = halfOf(frame);
        m_readings.photoUploadType = 1;
        m_readings.ProcessPhoto(photo);
        setButtons(true);
        finishSprite(photo.isNull() ? QUrl() : pictureOf(photo));
    });
}

void LurovaCameraManager::finishSprite(const QUrl& picture)
{
    // The member is emptied before the call, so the callback may ask for another copy and no
    // second path can answer the same request.
    if (const auto done = std::exchange(m_spriteDone, nullptr))
        done(picture);
}

Routine LurovaCameraManager::spriteLimit()
{
    co_await m_loop.seconds(kCaptureLimit);
    ++m_capture;
    qWarning().noquote() << "Kamera fotoğraf vermedi.";
    setButtons(true);
    finishSprite({});
}

Routine LurovaCameraManager::captureLimit(int leftBefore)
{
    co_await m_loop.seconds(kCaptureLimit);
    // The camera gave no picture: the photo is still to take.
    ++m_capture;
    // With 2 left, the capture made it 1 and this returns it to 2, so the next photo goes to the
    // same tile.
    m_chat.photosLeft() = leftBefore;
    qWarning().noquote() << "Kamera fotoğraf vermedi.";
    setButtons(true);
}

Routine LurovaCameraManager::fadeBorder()
{
    m_borderOpacity = 1;
    emit changed();
    co_await m_loop.over(kBorderFade, [this](double t) {
        m_borderOpacity = 1 - t;
        emit changed();
    });
}

void LurovaCameraManager::EndOfRequest()
{
    if (!m_active)
        return;
    setButtons(true);
    if (m_chat.photosLeft() < 1 && m_chat.isPhotographChat())
        turnOff();
}

void LurovaCameraManager::SwitchCamera()
{
    const std::vector<ChatCameraDevice::Camera> cameras = m_device.cameras();
    if (cameras.size() < 2 || m_current < 0)
        return;
    const bool wasFront = cameras[size_t(m_current)].front;
    int next = m_current;
    // Takes the first camera facing the other way: with rear, rear, front, index 0 leads to 2 and
    // 2 back to 0. If all face one way, the current camera is started again.
    for (int i = 0; i < int(cameras.size()); ++i)
        if (cameras[size_t(i)].front != wasFront) {
            next = i;
            break;
        }
    // Uses the slot of startCamera, so turnOff also stops a switch in progress.
    m_starting.start(switchTo(next));
}

Routine LurovaCameraManager::switchTo(int index)
{
    m_device.stop();
    m_current = index;
    m_device.start(index);
    co_await m_loop.until([this] { return m_device.running(); }, kStartLimit);
    emit changed();
}

void LurovaCameraManager::ToggleFlashMode()
{
    if (!m_device.hasFlash())
        return;
    m_flashOn = !m_flashOn;
    m_flashLevel = m_flashOn ? 1 : kDimmed;
    m_device.setFlash(m_flashOn);
    emit changed();
}

void LurovaCameraManager::FocusCamera(double x, double y, double width, double height)
{
    // The size check also keeps the divisions below from zero. A press at (90, 160) on 360 by 640
    // gives (0.25, 0.25).
    if (!m_device.hasFocusPoint() || width <= 0 || height <= 0 || x < 0 || y < 0 || x > width || y > height)
        return;
    m_device.setFocusPoint(QPointF(x / width, y / height));
}

void LurovaCameraManager::CloseCameraMenu(const QString& mode)
{
    turnOff();
    m_loadingShown = true;
    emit changed();
    m_readings.reset();
    // The mode is written before the tap, so whatever the tap sets off already finds the new one.
    m_chat.writeMod(mode);
    m_chat.photosLeft() = 0;
    m_chat.tapLastTile();
    m_loadingShown = false;
    emit changed();
}

} // namespace lurova
