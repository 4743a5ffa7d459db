// The app's images by name: the art that ships with it, then what was downloaded in this run, kept in memory.
#pragma once

#include "model/OnlineSohbetData.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace lurova {

class CloudStorage;
class ReadingPhotos;
class ShippedFiles;

class PhotoManager : public QObject, public PictureLookup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // What a picture shows while it is still on its way.
    Q_PROPERTY(QUrl defaultLoadingContent READ defaultLoadingContent CONSTANT)

public:
    // One downloaded image and the name it was downloaded under.
    struct DownloadedTextures {
        QString name;
        QUrl sprite;
        QSizeF size;
    };

    // Enough for a conversation's pictures; each is a phone-sized photo at most.
    static constexpr int kMaxDownloadedPhotoCount = 24;
    // A chat picture larger than this is refused rather than held in memory.
    static constexpr qint64 kMaxPictureBytes = 4 << 20;
    static constexpr const char* kLoadingPicture = "picture-loading";

    // Null storage: nothing is downloaded and every miss keeps the placeholder, the shipped picture
    // `loadingPicture` (ours when that is empty).
    PhotoManager(const ShippedFiles& shipped, CloudStorage* storage,
                 int maxDownloadedPhotoCount = kMaxDownloadedPhotoCount, const QString& loadingPicture = {});

    // The shipped image of exactly that id; empty when none ships. The download cache is not searched.
    QUrl GetSprite(const QString& id) const override;
    // The id of a shipped image's address; empty for anything else, a downloaded image too.
    Q_INVOKABLE QString GetLocalSpriteId(const QUrl& sprite) const;
    // The oldest cached image of that name; empty when none is cached.
    Q_INVOKABLE QUrl GetDownloadedSprite(const QString& name) const;
    // Appends, also under a name already cached, then drops the oldest beyond the bound.
    void AddTextureToDownloadedTexture(const QString& name, const QUrl& sprite, QSizeF size = {});
    const std::vector<DownloadedTextures>& downloadedTextures() const { return m_downloadedTextures; }
    // A picture of the user's own, such as her birth chart: held under its id for the whole run, replaced by
    // the next one of that id and never dropped for room. It is found before the download cache.
    void holdPicture(const QString& name, const QUrl& sprite, QSizeF size = {});

    // What a bubble shows for an image id: a kept reading photo, shipped art, then the cache, then storage
    // "Images/" + id. `shown` is called once at once (the picture or the placeholder) and once more when a
    // download arrives. An id that cannot be a file name is refused. Nothing is called after `owner` is gone.
    using Shown = std::function<void(const QUrl& picture, QSizeF naturalSize)>;
    void resolve(const QString& id, QObject* owner, Shown shown);
    // A chat's or an answer's picture, as every bubble finds it: an animated-picture id that names the wheel
    // chart or the user's own photo shows that; another such id shows the local image or the placeholder;
    // else the image id as `resolve` finds it.
    void resolvePicture(const QString& gifId, const QString& imageId, QObject* owner, Shown shown);
    // The pictures made at run time, by the id that names them; empty for any other id.
    void setSpecialPictures(std::function<QUrl(const QString& gifId)> pictures)
    {
        m_specialPictures = std::move(pictures);
    }

    // The photos kept with saved readings, found by their ids before anything else and never fetched.
    void setReadingPhotos(const ReadingPhotos* photos) { m_readingPhotos = photos; }

    QUrl defaultLoadingContent() const { return m_loading; }

private:
    void download(const QString& id, QObject* owner, Shown shown);

    const ShippedFiles& m_shipped;
    QPointer<CloudStorage> m_storage;
    std::vector<DownloadedTextures> m_downloadedTextures;
    std::vector<DownloadedTextures> m_held;
    int m_maxDownloadedPhotoCount;
    QUrl m_loading;
    std::function<QUrl(const QString&)> m_specialPictures;
    const ReadingPhotos* m_readingPhotos = nullptr;
};

// The natural size of a shipped picture; empty when it cannot be read.
QSizeF pictureSize(const QString& path);

// A downloaded picture as an address that an Image shows from memory; empty when the bytes are no picture.
QUrl pictureFromBytes(const QByteArray& bytes);

} // namespace lurova
