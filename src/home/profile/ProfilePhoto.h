// The user's picture on the home screens: one of the preset avatars, or an own photo that is uploaded under
// the user's id, named in the record and downloaded again whenever it is shown, so that it follows the
// account to every device.
#pragma once

#include "model/BilgiEkraniSettings.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class AuthClient;
class CloudStorage;
class CurrentPlayerData;
class DataFolder;
class LocalizationManagerLurova;
class ProfilePhotoCamera;
class WelcomeScreen;

class ProfilePhoto : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // What the avatar and the summary show: a preset's art or the downloaded photo.
    Q_PROPERTY(QUrl picture READ picture NOTIFY changed)
    Q_PROPERTY(bool ownPhoto READ ownPhoto NOTIFY changed)
    Q_PROPERTY(int currentProfilePhotoNum READ currentProfilePhotoNum NOTIFY changed)
    Q_PROPERTY(QStringList presets READ presets CONSTANT)
    // The avatar chooser stands in for the edit form while it is open.
    Q_PROPERTY(bool chooserShown READ chooserShown NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)

public:
    static constexpr qint64 kLargestPhoto = 3145728;

    struct Services {
        CloudStorage& storage;
        AuthClient& accounts;
        CurrentPlayerData& player;
        const DataFolder& dataFolder;
        const BilgiEkraniSettings& settings;
        const LocalizationManagerLurova& language;
        WelcomeScreen& home;
        ProfilePhotoCamera& camera;
    };

    explicit ProfilePhoto(Services services);

    Q_INVOKABLE void SetProfilePhotoSize();
    Q_INVOKABLE void ChangeProfilePhotoScreenActivity();
    Q_INVOKABLE void SetActiveProfilePhotoScreenActivity(bool shown);
    // A preset was chosen: the own photo is left for it.
    Q_INVOKABLE void SetProfilePhotoSprite(int index);
    // Shows the own photo when the record names one, else preset `index`; a download finishes later.
    void SetProfilePhotoSpriteIEnumurator(int index);
    void DownloadProfilePhotoFile(const QString& fileName);
    // A gallery file; only .jpg, .jpeg and .png under 3 MB are taken.
    void UploadProfilePhoto(const QString& path);
    // A camera photo, as JPEG bytes.
    void UploadProfilePhoto(const QByteArray& jpeg);
    Q_INVOKABLE void OpenCameraPanel();
    void ClearCapturedPhotoData();

    // The name an own photo is stored under: the user's id and an allowed extension, nothing else.
    static bool isOwnPhotoName(const QString& fileName, const QString& uid);
    // The scale that makes a picture of that size cover a square frame.
    static QPointF coverScale(QSize picture);

    QUrl picture() const { return m_picture; }
    bool ownPhoto() const { return m_ownPhoto; }
    // The picture's scale inside its round frame, so that it covers the frame without being squeezed.
    double scaleX() const { return m_scale.x(); }
    double scaleY() const { return m_scale.y(); }
    int currentProfilePhotoNum() const { return m_currentProfilePhotoNum; }
    QStringList presets() const;
    bool chooserShown() const { return m_chooserShown; }
    bool loading() const { return m_loading; }

signals:
    void changed();

private:
    void showPreset(int index);
    void showPhoto(const QByteArray& bytes);
    void warn(const BilgiEkraniSettings::BilgiEkraniUyari& warning);
    void uploaded(const QString& extension, const QByteArray& content);
    void setLoading(bool loading);
    QString uid() const;

    CloudStorage& m_storage;
    AuthClient& m_accounts;
    CurrentPlayerData& m_player;
    const DataFolder& m_dataFolder;
    const BilgiEkraniSettings& m_settings;
    const LocalizationManagerLurova& m_language;
    WelcomeScreen& m_home;
    ProfilePhotoCamera& m_camera;

    QUrl m_picture;
    QSize m_pictureSize{1, 1};
    QPointF m_scale{1, 1};
    bool m_ownPhoto = false;
    int m_currentProfilePhotoNum = 0;
    bool m_chooserShown = false;
    bool m_loading = false;
    bool m_uploading = false;
    // Which download is the newest: an older one that answers late shows nothing.
    int m_download = 0;
};

} // namespace lurova
