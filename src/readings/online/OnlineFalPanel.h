// The online readings: a note, a problem or a dream, with three cup photos for the coffee reading, sent under
// the user's account and answered later by a reader or by the AI service. The panel pauses the chat while it
// is open. The waiting inbox entry is added only once the reading and its photos are all stored.
#pragma once

#include "chat/Activity.h"
#include "model/BilgiEkraniSettings.h"
#include "model/RenderedText.h"

#include <QImage>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class Random;
struct OnlineFalData;

class OnlineFalPanel : public QObject, public Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString note READ note WRITE CheckOnlineFalUzunluk NOTIFY changed)
    Q_PROPERTY(int remaining READ remaining NOTIFY changed)
    Q_PROPERTY(bool photosShown READ photosShown NOTIFY changed)
    Q_PROPERTY(QList<QUrl> photos READ photos NOTIFY changed)
    // "coffee", "problem" or "dream": the panel's background.
    Q_PROPERTY(QString kind READ kind NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)

public:
    static constexpr int kMaxOnlineFalUzunlugu = 1000;
    static constexpr int kJpegQuality = 75;

    struct Services {
        std::function<QString(const QString& name)> variable;
        std::function<bool()> isTurkish;
        std::function<void(const QString& mod)> ClickVirtualButton;
        std::function<void(bool paused)> setOtomatikOdak;
        std::function<QString()> userId;
        // Writes the JSON at the path; `done` gets "" on success, else the reason.
        std::function<void(const QString& path, const QByteArray& json, QObject* owner,
                           std::function<void(const QString& error)> done)>
            write;
        std::function<void(const QString& path, const QByteArray& bytes, QObject* owner,
                           std::function<void(const QString& error)> done)>
            upload;
        // The AI reading of a dream (0) or a problem (1), which makes its own inbox entry.
        std::function<void(const QString& text, int fortuneType)> requestGpt;
        std::function<void(RenderedText::Text entry)> addToInbox;
        // The server's clock, in seconds.
        std::function<qint64()> serverSeconds;
        std::function<Moment()> now;
    };

    OnlineFalPanel(Services services, Random& random, BilgiEkraniSettings texts, QObject* parent = nullptr);

    // The text readings open from the end of a chat.
    bool claims(const QString& mod) const override;
    void open(const OnlineSohbetData& chat) override;

    // One cup photo of an online coffee reading; `fromCamera` tells the camera that it was taken in.
    void OnlineFalPhotoProcess(const QImage& photo, bool fromCamera, int photosNeeded);
    // A new online coffee reading starts with no photos.
    void clearPhotos();
    // The photo of that pick was replaced before the panel opened.
    void dropPhoto(int index);
    Q_INVOKABLE void SendOnlineFal();
    Q_INVOKABLE void CloseOnileFalPanel(const QString& argument);
    // The panel's way back to the chat: "kapat" once this opening sent a reading, so that the chat can say it
    // is on its way, else "vazgeç".
    Q_INVOKABLE void Leave();
    Q_INVOKABLE void OpenDertlesMenu();
    Q_INVOKABLE void CheckOnlineFalUzunluk(const QString& text);

    bool isOpen() const { return m_open; }
    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QString note() const { return m_note; }
    int remaining() const { return kMaxOnlineFalUzunlugu - int(m_note.size()); }
    bool photosShown() const { return m_photosShown; }
    QList<QUrl> photos() const { return m_photoPictures; }
    QString kind() const;
    bool sending() const { return m_sending > 0; }
    int photoCount() const { return int(m_photos.size()); }

    // The reading kind: "online kahve", "online dertles", "online ruya", or one of the AI readings.
    QString mod;

    std::function<void()> cameraEndOfRequest;
    // The photo reading is emptied when the panel closes.
    std::function<void()> readingReset;

signals:
    void changed();

private:
    enum class Outcome { opening, success, failure };
    void drawDescription(Outcome outcome);
    const std::vector<QString>& textsFor(Outcome outcome) const;
    void finishSend(const std::shared_ptr<struct PendingSend>& pending);

    Services m_services;
    Random& m_random;
    BilgiEkraniSettings m_texts;
    bool m_open = false;
    bool m_photosShown = false;
    QString m_title;
    QString m_description;
    QString m_note;
    std::vector<QImage> m_photos;
    QList<QUrl> m_photoPictures;
    int m_sending = 0;
    bool m_sentThisOpening = false;
};

} // namespace lurova
