// The photo readings: one to three photos of a coffee cup, a face or a hand, each named by the classification
// service, reduced to the chat mode that reads them. Photos come from the in-chat camera, from the gallery
// through the answer tiles, or from the profile photo. Every way out of a reading, answered or failed, leaves
// the manager empty for the next one, and a reply that arrives after its reading ended is dropped.
#pragma once

#include "platform/Routine.h"
#include "presentation/AnswerFunctions.h"
#include "readings/photo/ClassifierClient.h"

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace lurova {

class AnswerBubble;
class FrameLoop;
class GalleryPicker;

class KahveFalManager : public QObject, public PhotoReadingLink {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // The photo being examined during a face or hand reading.
    Q_PROPERTY(QUrl examinedPhoto READ examinedPhoto NOTIFY examinedChanged)
    Q_PROPERTY(bool examinedShown READ examinedShown NOTIFY examinedChanged)

public:
    // What the readings need of the chat.
    struct Chat {
        std::function<QString(const QString& name)> variable;
        // A chat variable: saved (a write of "mod" raises the mode change) or kept on this device only.
        std::function<void(const QString& name, const QString& value, bool save)> write;
        std::function<void(const QString& mod)> ClickVirtualButton;
        // The chat goes on with a chat of the current mode, as if the shown one ended without an answer.
        std::function<void()> continueChat;
        // The tap of the last answer tile: the camera road's way back into the chat.
        std::function<void()> tapLastTile;
        // The answer tiles on screen, in order.
        std::function<std::vector<AnswerBubble*>()> tiles;
        std::function<bool()> reachable;
        std::function<void(bool shown)> loading;
        // The profile photo, or a null image when there is none; called back later.
        std::function<void(QObject* owner, std::function<void(const QImage&)> done)> profilePhoto;
        // The photos of a reading that went on in `mode`, kept for the message that saves its reading.
        std::function<void(const QString& mode, const std::vector<QImage>& photos)> keepPhotos;
    };

    static constexpr double kMaxWaitSeconds = 10;
    static constexpr double kReopenPickerDelay = 0.5;
    static constexpr double kWallpaperSeconds = 23;
    static constexpr int kGalleryRequestBudget = 100;

    KahveFalManager(FrameLoop& loop, ClassifierClient& classifier, GalleryPicker& gallery, Chat chat,
                    QObject* parent = nullptr);
    ~KahveFalManager() override;

    // The end-of-chat step of a camera chat or of a gallery chat.
    void startCameraReading(const QString& mode);
    void startGalleryReading(const QString& mode);

    // One photo of the current reading; a mode word holding "online" sends it to the online reading.
    void ProcessPhoto(const QImage& photo);
    static bool IsOnlineMod(const QString& mode);
    // The gallery intake: the picked paths, index-aligned with their pictures.
    void setFilePath(const QStringList& paths);
    // The labels are in: the evaluation mode is written and the chat goes on.
    void EndOfAllEvaluation(const QImage& image);
    void KahveFaliArkaplanAyarla(bool changeWallpaper);
    // Leaves everything of the reading behind; its late replies are dropped.
    void reset();

    // The photo tiles' side of the gallery.
    bool canClickOpenFilePicker() const override { return m_canClickOpenFilePicker; }
    QString galleryPermission() const override;
    void pickImage(std::function<void(const QString& path)> picked) override;
    void setMode(const QString& word) override { mod = word; }
    void addPhoto(const QString& path) override;
    bool replacePhoto(const QString& oldPath, const QString& newPath) override;
    void readProfilePhoto() override;

    QUrl examinedPhoto() const { return m_examinedPhoto; }
    bool examinedShown() const { return m_examinedShown; }
    const QStringList& filePath() const { return m_filePath; }
    std::vector<QString> photoLabelNames() const;
    int totalUploadedPhotoCount() const { return m_totalUploadedPhotoCount; }
    int maxRequestCount() const { return m_maxRequestCount; }
    int pickedTextureCount() const { return int(m_pickedTextures.size()); }
    bool maxWaitPending() const { return m_maxWait.running(); }

    // The reading's mode word: "kahve", "yuz", "el", "online kahve" or an online text reading.
    QString mod;
    int gerekenFotografSayisi = 3;
    // 1 for the camera road, 0 for the gallery and the profile photo.
    int photoUploadType = 0;

    // Set by the online readings and the in-chat camera once they are built.
    std::function<void(const QImage& photo)> onlinePhoto;
    // The online reading's photo of that pick is replaced, and goes.
    std::function<void(int index)> onlinePhotoDropped;
    std::function<void()> cameraEndOfRequest;
    // Set once the start-up screens are built: the coffee background, and the chat's own again.
    std::function<void(bool changeWallpaper)> coffeeBackground;
    std::function<void()> chatWallpaper;

signals:
    void examinedChanged();

private:
    struct Label {
        int photo;
        QString name;
    };

    void ClassifierFalPhotoProcess(const QImage& photo, int photoId);
    void ClassifierRequestExtraInformations(const QImage& photo, const QString& attribute,
                                            const QString& variable);
    void labelArrived(int reading, int photoId, const QString& label, const QImage& photo);
    // A request failed: the reading hands back "internet yok" once and ends.
    void failed(int reading);
    void handBack(const QString& mod);
    void putIntoTile(const QImage& image, const QString& path, AnswerBubble* preferred);
    void showExamined(const QImage& image);
    void disableTiles();
    void showLoading(bool shown);
    bool anyTileEnabled() const;
    Routine FilePickerDelay();
    Routine MaxClassifierRequestWait();
    Routine restoreWallpaper();

    FrameLoop& m_loop;
    ClassifierClient& m_classifier;
    GalleryPicker& m_gallery;
    Chat m_chat;

    QStringList m_filePath;
    std::vector<QImage> m_pickedTextures;
    // Index-aligned with the paths: the photo each one is.
    std::vector<int> m_photoIds;
    // In the order they arrived, each with its photo, so that a replaced photo takes its own label along.
    std::vector<Label> m_labels;
    // The photos sent to be named, by the photo each one is, for the reading to keep.
    std::vector<std::pair<int, QImage>> m_sentPhotos;
    int m_totalUploadedPhotoCount = 0;
    int m_maxRequestCount = kGalleryRequestBudget;
    bool m_canClickOpenFilePicker = true;
    bool m_reopenPending = false;
    int m_reading = 0;
    int m_nextPhoto = 0;
    bool m_handedBackFailure = false;
    int m_failedAttributes = -1;
    QUrl m_examinedPhoto;
    bool m_examinedShown = false;
    bool m_loadingShown = false;

    RoutineSlot m_openFilePickerDelay;
    RoutineSlot m_maxWait;
    RoutineSlot m_wallpaper;
};

} // namespace lurova
