/*
 * Finds a picture for an id and hands it to a callback as an address with its natural size.
 * Lookups go from the nearest source to the farthest: kept reading photos, shipped art, held
 * pictures, the download cache and last cloud storage. Before a download the placeholder is handed
 * over, and the callback runs again only if usable bytes arrive. Downloads become data addresses
 * kept in a bounded list, oldest first, while held pictures live in a separate list without a
 * bound.
 */
#include "presentation/PhotoManager.h"

#include "core/online/CloudStorage.h"
#include "platform/SafeNames.h"
#include "platform/ShippedFiles.h"
#include "presentation/ReadingPhotos.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>

namespace lurova {

namespace {

QUrl artUrl(const QString& name)
{
    return QUrl("image://art/" + name);
}

} // namespace

// The format is detected from the bytes themselves, so the name a picture was stored under plays
// no part. Formats outside the list give an empty address even if Qt can read them.
QUrl pictureFromBytes(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format.isEmpty() || !reader.canRead())
        return {};
    static const QList<QByteArray> kShown = {"png", "jpeg", "jpg", "webp", "gif", "svg"};
    if (!kShown.contains(format))
        return {};
    const QByteArray mime =
        format == "svg" ? "image/svg+xml" : "image/" + (format == "jpg" ? "jpeg" : format);
    // Base64 turns 3 bytes into 4 characters, so a picture at the 4 MiB limit becomes an address
    // of about 5.6 million characters.
    return QUrl("data:" + QString::fromLatin1(mime) + ";base64," + QString::fromLatin1(bytes.toBase64()));
}

QSizeF pictureSize(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QSize size = QImageReader(path).size();
    // An unreadable file gives a default QSizeF, which is -1 by -1 and not zero by zero.
    return size.isValid() ? QSizeF(size) : QSizeF();
}

// The shipped files are held by reference and must outlive this object. Storage is held by a
// QPointer, so its destruction later has the same effect as passing null.
PhotoManager::PhotoManager(const ShippedFiles& shipped, CloudStorage* storage, int maxDownloadedPhotoCount,
                           const QString& loadingPicture)
    : m_shipped(shipped), m_storage(storage), m_maxDownloadedPhotoCount(maxDownloadedPhotoCount),
      m_loading(artUrl(loadingPicture.isEmpty() ? QString(kLoadingPicture) : loadingPicture))
{}

QUrl PhotoManager::GetSprite(const QString& id) const
{
    if (id.isEmpty() || m_shipped.picture(id).isEmpty())
        return {};
    return artUrl(id);
}

QString PhotoManager::GetLocalSpriteId(const QUrl& sprite) const
{
    const QString address = sprite.toString();
    static const QString kPrefix = "image://art/";
    if (!address.startsWith(kPrefix))
        return {};
    const QString id = address.mid(kPrefix.size());
    return m_shipped.picture(id).isEmpty() ? QString() : id;
}

QUrl PhotoManager::GetDownloadedSprite(const QString& name) const
{
    for (const DownloadedTextures& entry : m_held)
        if (entry.name == name)
            return entry.sprite;
    for (const DownloadedTextures& entry : m_downloadedTextures)
        if (entry.name == name)
            return entry.sprite;
    return {};
}

void PhotoManager::AddTextureToDownloadedTexture(const QString& name, const QUrl& sprite, QSizeF size)
{
    m_downloadedTextures.push_back({name, sprite, size});
    // With a bound of 24, the 25th entry makes the excess 1 and the front one goes. A bound of
    // zero or less drops the new entry as well.
    const auto excess = std::ssize(m_downloadedTextures) - std::max(0, m_maxDownloadedPhotoCount);
    if (excess > 0)
        m_downloadedTextures.erase(m_downloadedTextures.begin(), m_downloadedTextures.begin() + excess);
}

void PhotoManager::holdPicture(const QString& name, const QUrl& sprite, QSizeF size)
{
    // The old entry goes first, so an empty sprite simply removes the picture held under that
    // name.
    std::erase_if(m_held, [&](const DownloadedTextures& entry) { return entry.name == name; });
    if (!name.isEmpty() && !sprite.isEmpty())
        m_held.push_back({name, sprite, size});
}

void PhotoManager::resolve(const QString& id, QObject* owner, Shown shown)
{
    if (ReadingPhotos::isPhotoId(id)) {
        // A photo of the user's own lives on this device only: where it is missing the placeholder stays.
        const QUrl kept = m_readingPhotos ? m_readingPhotos->address(id) : QUrl();
        // Returns here in either case, so the id of a user's own photo never reaches the download
        // below.
        if (kept.isEmpty())
            return shown(m_loading, {});
        return shown(kept, pictureSize(kept.toLocalFile()));
    }
    if (const QUrl local = GetSprite(id); !local.isEmpty())
        return shown(local, pictureSize(m_shipped.picture(id)));
    for (const DownloadedTextures& entry : m_held)
        if (entry.name == id)
            return shown(entry.sprite, entry.size);
    for (const DownloadedTextures& entry : m_downloadedTextures)
        if (entry.name == id) {
            qInfo().noquote() << "Fotoğraf daha önce indirildiği için tekrar indirilmedi.";
            return shown(entry.sprite, entry.size);
        }
    // The placeholder is handed over before the callback is moved into the download; an id refused
    // below, or a failed download, leaves it in place.
    shown(m_loading, {});
    // The id becomes part of a storage path, so only a plain file name goes further. An empty id
    // ends here without a warning.
    if (!isPlainFileName(id)) {
        if (!id.isEmpty())
            qWarning().noquote() << "An image id that is no file name is not fetched:" << id.left(80);
        return;
    }
    download(id, owner, std::move(shown));
}

void PhotoManager::resolvePicture(const QString& gifId, const QString& imageId, QObject* owner, Shown shown)
{
    if (!gifId.isEmpty()) {
        // The wheel chart and the profile photo are square.
        if (const QUrl special = m_specialPictures ? m_specialPictures(gifId) : QUrl(); !special.isEmpty())
            return shown(special, QSizeF(1, 1));
        if (const QUrl local = GetSprite(imageId); !local.isEmpty())
            return shown(local, pictureSize(m_shipped.picture(imageId)));
        // Once a gifId is given, nothing is fetched, even if imageId could be downloaded.
        return shown(m_loading, {});
    }
    resolve(imageId, owner, std::move(shown));
}

void PhotoManager::download(const QString& id, QObject* owner, Shown shown)
{
    if (!m_storage)
        return;
    qInfo().noquote() << "Image" << id << "is fetched from cloud storage";
    m_storage->read("Images/" + id, owner,
                    [this, guard = QPointer<PhotoManager>(this), id, shown = std::move(shown)](
                        const std::optional<QByteArray>& content, const QString& error) {
                        // The guard is checked before any member is used, because the answer can
                        // come after this object is gone.
                        if (!guard)
                            return;
                        if (!content) {
                            qWarning().noquote() << "Image" << id << "could not be downloaded:" << error;
                            return;
                        }
                        // Checked before the bytes are encoded, so an oversized picture is never
                        // turned into an address; exactly 4194304 bytes still pass.
                        if (content->size() > kMaxPictureBytes) {
                            qWarning().noquote() << "Image" << id << "is too large to show";
                            return;
                        }
                        const QUrl picture = pictureFromBytes(*content);
                        QBuffer buffer;
                        buffer.setData(*content);
                        buffer.open(QIODevice::ReadOnly);
                        const QSizeF size = QImageReader(&buffer).size();
                        if (picture.isEmpty()) {
                            qWarning().noquote() << "Image" << id << "is no picture";
                            return;
                        }
                        // Stored before the callback runs, so a lookup of the same id made from
                        // inside it already finds the cached picture, unless the bound is zero or
                        // less.
                        AddTextureToDownloadedTexture(id, picture, size);
                        shown(picture, size);
                    });
}

} // namespace lurova
