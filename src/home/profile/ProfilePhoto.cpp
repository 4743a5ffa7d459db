/*
 * Keeps the one picture that the home screens show, either a preset or the user's own photo cut
 * round. Camera and gallery photos pass their checks, are stored under the user's id, and meet in
 * uploaded(), which writes the file name into the record. From there they take the same way as a
 * photo named in the record before: the name is checked, the file downloaded, read on a pool
 * thread and decoded on the main one. A counter drops downloads that a later choice has overtaken,
 * and the loading flag is cleared wherever this path ends or fails.
 */
#include "home/profile/ProfilePhoto.h"

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/online/AuthClient.h"
#include "core/online/CloudStorage.h"
#include "home/camera/ProfilePhotoCamera.h"
#include "home/welcome/WelcomeScreen.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThreadPool>

#include <array>

namespace lurova {
namespace {

// Serves as the folder both in the online storage and under the local data folder.
const QString kFolder = QStringLiteral("UserImages");
const std::array<QString, 3> kExtensions = {QStringLiteral(".jpg"), QStringLiteral(".jpeg"),
                                            QStringLiteral(".png")};
// The preset avatars, drawn from the home screens' own art.
const QStringList kPresets = {QStringLiteral("home-moon"), QStringLiteral("home-sun"),
                              QStringLiteral("home-star"), QStringLiteral("home-eye"),
                              QStringLiteral("home-cup"),  QStringLiteral("home-cards"),
                              QStringLiteral("home-hand"), QStringLiteral("home-wheel")};

// The match is exact, dot and lower case included: ".png" passes, "png" and ".PNG" do not.
bool allowedExtension(const QString& extension)
{
    return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

QString extensionOf(const QString& path)
{
    // The dot stays in the result, as kExtensions expects: "a/b.png" gives ".png". A path without
    // a dot gives an empty string, which allowedExtension refuses.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot);
}

// The photo drawn into the round frame at the scale that makes it cover the frame, as the views show it.
QUrl roundPicture(const QImage& image, QPointF scale)
{
    constexpr int kSide = 512;
    QImage round(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill the corners outside the circle would
    // show them.
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, kSide, kSide));
    painter.setClipPath(circle);
    // A 1024x512 photo has the scale (2, 1), so it is drawn 1024x512 from x = (512 - 1024) / 2 =
    // -256: the middle shows and both sides lose the same amount.
    const QSizeF drawn(kSide * scale.x(), kSide * scale.y());
    painter.drawImage(QRectF(QPointF((kSide - drawn.width()) / 2, (kSide - drawn.height()) / 2), drawn),
                      image);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    round.save(&buffer, "PNG");
    // The URL carries the pixels themselves, so a new photo stored under the same file name still
    // gives a different URL and the views notice the change.
    return QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
}

} // namespace

ProfilePhoto::ProfilePhoto(Services services)
    : m_storage(services.storage), m_accounts(services.accounts), m_player(services.player),
      m_dataFolder(services.dataFolder), m_settings(services.settings), m_language(services.language),
      m_home(services.home), m_camera(services.camera)
{
    // Gives the views a valid picture before any record has been read.
    showPreset(0);
    connect(&m_camera, &ProfilePhotoCamera::photoCaptured, this,
            [this](const QByteArray& jpeg) { UploadProfilePhoto(jpeg); });
    connect(&m_camera, &ProfilePhotoCamera::closedAfterPhoto, this, [this] {
        ChangeProfilePhotoScreenActivity();
        SetProfilePhotoSize();
        // A photo refused at once has already said so; the spinner is for one on its way.
        setLoading(m_uploading);
    });
    // The gallery's file is taken at once; the panel that offered it closes.
    connect(&m_camera, &ProfilePhotoCamera::photoPicked, this, [this](const QString& path) {
        if (path.isEmpty() || !QFileInfo::exists(path))
            return;
        m_camera.close();
        // Set before the upload call, because a refused file clears the flag within that call; set
        // afterwards, the spinner would stay on.
        setLoading(true);
        UploadProfilePhoto(path);
        ChangeProfilePhotoScreenActivity();
        SetProfilePhotoSize();
    });
}

QStringList ProfilePhoto::presets() const
{
    return kPresets;
}

QString ProfilePhoto::uid() const
{
    // Empty when nobody is signed in; isOwnPhotoName then accepts no name and the uploads stop.
    return m_accounts.currentUser() ? m_accounts.currentUser()->uid : QString();
}

bool ProfilePhoto::isOwnPhotoName(const QString& fileName, const QString& uid)
{
    // For the id "abc", "abc.png" passes, while "abc/../x.png" leaves "/../x.png", which is no
    // allowed extension. Without the test for an empty id, a bare ".png" would pass.
    return !uid.isEmpty() && fileName.startsWith(uid) && allowedExtension(fileName.mid(uid.size()));
}

QPointF ProfilePhoto::coverScale(QSize picture)
{
    // At least 1, so that an empty size cannot divide by zero.
    const double w = std::max(1, picture.width());
    const double h = std::max(1, picture.height());
    // The shorter side fills the frame and the longer one overflows: 400x300 gives (1.33, 1),
    // 300x400 gives (1, 1.33).
    return w >= h ? QPointF(w / h, 1) : QPointF(1, h / w);
}

void ProfilePhoto::SetProfilePhotoSize()
{
    // Works from m_pictureSize, so it has to run after a new picture's size is stored.
    m_scale = coverScale(m_pictureSize);
    emit changed();
}

void ProfilePhoto::ChangeProfilePhotoScreenActivity()
{
    SetActiveProfilePhotoScreenActivity(!m_chooserShown);
}

void ProfilePhoto::SetActiveProfilePhotoScreenActivity(bool shown)
{
    m_chooserShown = shown;
    emit changed();
}

void ProfilePhoto::SetProfilePhotoSprite(int index)
{
    // The link goes first: while the record still names an own photo, the next call would show
    // that photo instead of the preset.
    ClearCapturedPhotoData();
    SetProfilePhotoSpriteIEnumurator(index);
}

void ProfilePhoto::SetProfilePhotoSpriteIEnumurator(int index)
{
    qInfo().noquote() << "Kullanıcı fotoğrafı ayarlanıyor.";
    m_currentProfilePhotoNum = index;
    const QString link = m_player.datas().profilePhotoLink.value_or(QString());
    if (link.isEmpty() || !isOwnPhotoName(link, uid())) {
        // The record's name becomes a path here and on the server: anything but the user's own photo is
        // left alone.
        if (!link.isEmpty())
            qWarning().noquote() << "Profil fotoğrafının adı kullanılamıyor:" << link;
        // Makes a download still on its way outdated, so that it cannot replace the preset when it
        // arrives.
        ++m_download;
        showPreset(index);
    } else {
        DownloadProfilePhotoFile(link);
    }
    SetProfilePhotoSize();
}

void ProfilePhoto::showPreset(int index)
{
    // An index outside the list, negative ones included, falls back to the first preset.
    m_picture = QUrl(QStringLiteral("image://art/") + kPresets.value(index, kPresets.first()));
    // Any square size would do: it makes coverScale give (1, 1), so the art is not enlarged.
    m_pictureSize = QSize(1, 1);
    m_ownPhoto = false;
    emit changed();
}

void ProfilePhoto::DownloadProfilePhotoFile(const QString& fileName)
{
    if (!isOwnPhotoName(fileName, uid())) {
        qWarning().noquote() << "Profil fotoğrafının adı kullanılamıyor:" << fileName;
        setLoading(false);
        return;
    }
    QDir().mkpath(m_dataFolder.path(kFolder));
    const QString localPath = m_dataFolder.path(kFolder + QLatin1Char('/') + fileName);
    // Each download remembers its own number. If number 4 answers after number 5 has started, 4 no
    // longer equals m_download and its photo is dropped.
    const int download = ++m_download;
    m_storage.download(
        kFolder + QLatin1Char('/') + fileName, localPath, this,
        [](qint64 transferred, qint64 total) {
            qInfo().noquote()
                << QStringLiteral("Progress: %1 of %2 bytes transferred.").arg(transferred).arg(total);
        },
        [this, localPath, download](const QString& error) {
            if (!error.isEmpty()) {
                qInfo().noquote() << "basarisiz";
                setLoading(false);
                return;
            }
            // The file is read off the main thread and shown on it, unless this object is gone by then.
            QPointer<ProfilePhoto> self(this);
            QThreadPool::globalInstance()->start([self, localPath, download] {
                const std::optional<QByteArray> bytes = readFile(localPath);
                // Posted to the application object, since this one may be gone by now; `self` is
                // tested only on the main thread.
                QMetaObject::invokeMethod(qApp, [self, bytes, download] {
                    if (!self || download != self->m_download)
                        return;
                    if (bytes)
                        self->showPhoto(*bytes);
                    else
                        self->setLoading(false);
                    qInfo().noquote() << "Download finished.";
                });
            });
        });
}

void ProfilePhoto::showPhoto(const QByteArray& bytes)
{
    const QImage image = QImage::fromData(bytes);
    // Checked before any member is touched, so unreadable bytes leave the earlier picture and its
    // size in place.
    if (image.isNull()) {
        qWarning().noquote() << "Profil fotoğrafı okunamadı.";
        setLoading(false);
        return;
    }
    m_pictureSize = image.size();
    m_picture = roundPicture(image, coverScale(m_pictureSize));
    m_ownPhoto = true;
    qInfo().noquote() << "Kullanıcı fotoğrafı indirildi ve başarıyla kaydedildi.";
    // Also emits changed(), which announces the picture and the own photo flag set above.
    SetProfilePhotoSize();
    setLoading(false);
}

void ProfilePhoto::warn(const BilgiEkraniSettings::BilgiEkraniUyari& warning)
{
    const QString title = warning.GetTitle(m_language.language());
    const QString text = warning.GetDescreption(m_language.language());
    qWarning().noquote() << "<b>" + title + "</b>\n<b>" + text + "</b>";
    m_home.showNotice(title, text);
    setLoading(false);
}

void ProfilePhoto::UploadProfilePhoto(const QString& path)
{
    const QString extension = extensionOf(path);
    // The type and size are checked before the file is read, so a huge file is never loaded into
    // memory.
    if (!allowedExtension(extension))
        return warn(m_settings.profilFotografiDosyaTipiUyari);
    // The limit itself is refused: 3145727 bytes pass, 3145728 do not.
    if (QFileInfo(path).size() >= kLargestPhoto)
        return warn(m_settings.profilFotografiBoyutUyari);
    const std::optional<QByteArray> content = readFile(path);
    // The stored name is built from the id, so without a signed-in user there is nothing to store
    // it under.
    if (!content || uid().isEmpty()) {
        qWarning().noquote() << "Profil fotoğrafı yüklenemedi:" << path;
        setLoading(false);
        return;
    }
    m_uploading = true;
    m_storage.upload(kFolder + QLatin1Char('/') + uid() + extension, *content, this,
                     [this, extension, content = *content](const QString& error) {
                         m_uploading = false;
                         if (!error.isEmpty()) {
                             qWarning().noquote() << error;
                             setLoading(false);
                             return;
                         }
                         uploaded(extension, content);
                     });
}

void ProfilePhoto::UploadProfilePhoto(const QByteArray& jpeg)
{
    if (jpeg.size() >= kLargestPhoto)
        return warn(m_settings.profilFotografiBoyutUyari);
    if (uid().isEmpty()) {
        setLoading(false);
        return;
    }
    const QString extension = QStringLiteral(".jpg");
    // Read by the closedAfterPhoto handler to decide whether the spinner shows; the refusals above
    // return before it is raised.
    m_uploading = true;
    m_storage.upload(kFolder + QLatin1Char('/') + uid() + extension, jpeg, this,
                     [this, extension, jpeg](const QString& error) {
                         m_uploading = false;
                         if (!error.isEmpty()) {
                             qInfo().noquote() << error;
                             setLoading(false);
                             return;
                         }
                         uploaded(extension, jpeg);
                     });
}

void ProfilePhoto::uploaded(const QString& extension, const QByteArray& content)
{
    qInfo().noquote() << "Finished uploading...";
    qInfo().noquote() << "md5 hash = " +
                             QString::fromLatin1(
                                 QCryptographicHash::hash(content, QCryptographicHash::Md5).toBase64());
    // Written before the call below, which reads the link to decide between download and preset.
    // The 0 passed there becomes the current preset number, though the own photo is shown.
    m_player.datas().profilePhotoLink = uid() + extension;
    SetProfilePhotoSpriteIEnumurator(0);
}

void ProfilePhoto::OpenCameraPanel()
{
    m_camera.open();
}

void ProfilePhoto::ClearCapturedPhotoData()
{
    // An empty link counts the same as an absent one when the picture is chosen.
    m_player.datas().profilePhotoLink = QString();
}

void ProfilePhoto::setLoading(bool loading)
{
    // Emits only on a real change, so the many paths that end with setLoading(false) cost the
    // views nothing when it was already off.
    if (std::exchange(m_loading, loading) != loading)
        emit changed();
}

} // namespace lurova
