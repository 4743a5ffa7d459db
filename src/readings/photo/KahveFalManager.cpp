/*
 * Collects the photos of one reading, has them named, and turns the labels into the chat's next
 * mode. Camera photos enter through ProcessPhoto() and gallery photos through setFilePath(); both
 * pass a photo on to the online reading or to ClassifierFalPhotoProcess(), whose labels gather in
 * labelArrived() until there are gerekenFotografSayisi of them. EndOfAllEvaluation() then writes
 * the mode, resets and moves the chat on. Callbacks carry the value m_reading had when they were
 * made, and reset() raises it, which is how late replies are recognised. mod has to be set before
 * photos come in, because it decides where they go.
 */
#include "readings/photo/KahveFalManager.h"

#include "platform/FrameLoop.h"
#include "presentation/AnswerBubble.h"
#include "readings/photo/GalleryPicker.h"
#include "readings/photo/PhotoEvaluation.h"

#include <QBuffer>
#include <QDebug>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace lurova {
namespace {

const QString kMod = QStringLiteral("mod");
// Pictures shown in tiles and in the examined frame are made this large at most.
constexpr int kShownSide = 640;

QImage blankImage()
{
    // The width of 2 matters: EndOfAllEvaluation() takes a picture no wider than that as no
    // picture at all.
    QImage blank(2, 2, QImage::Format_RGB32);
    blank.fill(Qt::black);
    return blank;
}

// A picture for the views, held in memory only.
QUrl pictureOf(const QImage& image)
{
    const QImage shown =
        image.width() > kShownSide || image.height() > kShownSide
            ? image.scaled(kShownSide, kShownSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : image;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    shown.save(&buffer, "JPEG", 85);
    return QUrl("data:image/jpeg;base64," + QString::fromLatin1(jpeg.toBase64()));
}

int photosOf(const QString& mode)
{
    if (mode == u"kahve falı fotoğraf yükle" || mode == u"online kahve falı fotoğraf yükle" ||
        mode == u"kahve falı fotoğraf seç" || mode == u"online kahve falı fotoğraf seç")
        return 3;
    if (mode == u"yüz falı fotoğraf yükle" || mode == u"el falı fotoğraf yükle" ||
        mode == u"yüz falı fotoğraf seç" || mode == u"el falı fotoğraf seç")
        return 1;
    // Zero stands for a mode with no count of its own: the callers then keep the
    // gerekenFotografSayisi set before, which reset() does not touch either.
    return 0;
}

bool isClassified(const QString& word)
{
    return word == u"kahve" || word == u"yuz" || word == u"el";
}

} // namespace

KahveFalManager::KahveFalManager(FrameLoop& loop, ClassifierClient& classifier, GalleryPicker& gallery,
                                 Chat chat, QObject* parent)
    : QObject(parent), m_loop(loop), m_classifier(classifier), m_gallery(gallery), m_chat(std::move(chat))
{}

KahveFalManager::~KahveFalManager() = default;

bool KahveFalManager::IsOnlineMod(const QString& mode)
{
    // QString lowers case without regard to the locale, so "ONLINE" gives "online" with a dotted i
    // on a Turkish system too.
    return mode.toLower().contains(u"online");
}

void KahveFalManager::startCameraReading(const QString& mode)
{
    reset();
    photoUploadType = 1;
    if (const int photos = photosOf(mode))
        gerekenFotografSayisi = photos;
    // The tiles only show the photos taken; the camera's own button takes them.
    disableTiles();
}

void KahveFalManager::startGalleryReading(const QString& mode)
{
    reset();
    photoUploadType = 0;
    if (const int photos = photosOf(mode))
        gerekenFotografSayisi = photos;
    const std::vector<AnswerBubble*> tiles = m_chat.tiles();
    const auto first =
        std::find_if(tiles.begin(), tiles.end(), [](AnswerBubble* tile) { return tile->isTile(); });
    if (first != tiles.end())
        (*first)->OzelFonksiyonlar();
}

void KahveFalManager::ProcessPhoto(const QImage& photo)
{
    // Ids run on across readings, so an id from an earlier reading does not match a photo of the
    // current one.
    const int id = m_nextPhoto++;
    if (IsOnlineMod(mod)) {
        if (onlinePhoto)
            onlinePhoto(photo);
        return;
    }
    ClassifierFalPhotoProcess(photo, id);
}

void KahveFalManager::ClassifierFalPhotoProcess(const QImage& photo, int photoId)
{
    const int reading = m_reading;
    if (!isClassified(mod) || !m_chat.reachable()) {
        failed(reading);
        return;
    }
    // Noted before the reply is in, so a photo whose label has not come when the wait runs out is
    // still among those handed to keepPhotos.
    m_sentPhotos.emplace_back(photoId, photo);
    m_classifier.classify(
        mod, photo, this,
        [this, reading, photoId, photo](const std::optional<QString>& label) {
            if (reading != m_reading)
                return;
            if (!label) {
                failed(reading);
                return;
            }
            labelArrived(reading, photoId, *label, photo);
        },
        [this, reading](bool sending) {
            if (reading == m_reading)
                showLoading(sending);
        },
        m_chat.reachable);
}

void KahveFalManager::ClassifierRequestExtraInformations(const QImage& photo, const QString& attribute,
                                                         const QString& variable)
{
    // The eight answers are written whenever they come, even after the chat has moved on; a failing batch
    // hands back once.
    const int batch = m_reading;
    // m_failedAttributes starts at -1 and readings at 0, so the first failure of a batch gets
    // through and the later ones find its number taken. The button is clicked directly, not
    // through handBack(), whose reset() would wipe a reading begun since.
    const auto fail = [this, batch] {
        if (m_failedAttributes == batch)
            return;
        m_failedAttributes = batch;
        m_chat.ClickVirtualButton(QStringLiteral("internet yok"));
    };
    if (!m_chat.reachable()) {
        fail();
        return;
    }
    // No busy callback is given, so these requests run without the loading overlay.
    m_classifier.classify(
        attribute, photo, this,
        [this, variable, fail](const std::optional<QString>& label) {
            if (!label) {
                fail();
                return;
            }
            m_chat.write(variable, label->toLower(), false);
        },
        {}, m_chat.reachable);
}

void KahveFalManager::labelArrived(int reading, int photoId, const QString& label, const QImage& photo)
{
    // A gallery photo that was replaced meanwhile takes no label.
    if (photoUploadType == 0 && !m_photoIds.empty() &&
        std::find(m_photoIds.begin(), m_photoIds.end(), photoId) == m_photoIds.end())
        return;
    m_labels.push_back({photoId, label});
    if (photoUploadType == 1 && cameraEndOfRequest)
        cameraEndOfRequest();
    // The camera's notice may have ended the reading.
    if (reading != m_reading)
        return;
    if (int(m_labels.size()) < gerekenFotografSayisi) {
        // The gallery opens again for a photo still missing, not for one chosen with the others.
        if (photoUploadType == 0 && !m_reopenPending && int(m_filePath.size()) < gerekenFotografSayisi) {
            // The flag holds until addPhoto() or reset() clears it, so a second label coming in
            // meanwhile does not start the delay over.
            m_reopenPending = true;
            m_openFilePickerDelay.start(FilePickerDelay());
        }
        return;
    }
    if (m_maxWait.running()) {
        m_maxWait.stop();
        qInfo().noquote() << "Max wait işlemi iptal edildi!";
    }
    // The picture handed on is the one whose label came in last, not necessarily the last one
    // taken.
    EndOfAllEvaluation(photo);
}

void KahveFalManager::failed(int reading)
{
    if (reading != m_reading || m_handedBackFailure)
        return;
    // Set before the camera's notice, which could lead back here with the same reading; after
    // handBack() the raised m_reading turns further failures away.
    m_handedBackFailure = true;
    if (photoUploadType == 1 && cameraEndOfRequest)
        cameraEndOfRequest();
    handBack(QStringLiteral("internet yok"));
}

void KahveFalManager::handBack(const QString& mode)
{
    // The reset comes first, because the click may start the next reading, and a later reset would
    // empty that one.
    reset();
    m_chat.ClickVirtualButton(mode);
}

std::vector<QString> KahveFalManager::photoLabelNames() const
{
    std::vector<QString> names;
    for (const Label& label : m_labels)
        names.push_back(label.name);
    return names;
}

void KahveFalManager::setFilePath(const QStringList& paths)
{
    if (paths.isEmpty()) {
        m_filePath.clear();
        m_photoIds.clear();
        m_pickedTextures.clear();
        m_totalUploadedPhotoCount = 0;
        return;
    }
    // The list is passed whole, and as many entries as there are pictures count as known: with one
    // picture held and three paths, only the second and third are loaded. A changed path among the
    // known ones would keep its old picture and id, which is why replacePhoto() removes the old
    // entry first.
    const size_t known = m_pickedTextures.size();
    QStringList accepted = paths.mid(0, int(known));
    std::vector<int> ids(m_photoIds.begin(), m_photoIds.begin() + std::min(known, m_photoIds.size()));
    std::vector<std::pair<QString, int>> fresh;
    for (int i = int(known); i < paths.size(); ++i) {
        if (!QFileInfo(paths[i]).isFile()) {
            // Nothing to show or send: the pick is dropped and does not count.
            qWarning().noquote() << "Seçilen dosya bulunamadı.";
            continue;
        }
        accepted << paths[i];
        ids.push_back(m_nextPhoto++);
        fresh.emplace_back(paths[i], ids.back());
    }
    m_filePath = accepted;
    m_photoIds = ids;
    for (size_t i = 0; i < fresh.size(); ++i) {
        ++m_totalUploadedPhotoCount;
        if (!IsOnlineMod(mod)) {
            if (m_maxWait.running()) {
                m_maxWait.stop();
                qInfo().noquote() << "Max wait işlemi iptal edildi!";
            }
            // The clock runs from the photo that completes the count: of three needed, the first
            // two start nothing and the third gives the replies 10 seconds. A further photo starts
            // it anew. Camera and profile photos do not pass here and set no such limit.
            if (m_totalUploadedPhotoCount >= gerekenFotografSayisi) {
                m_maxWait.start(MaxClassifierRequestWait());
                qInfo().noquote() << "Max wait kuruldu";
            }
        }
    }
    for (const auto& [path, id] : fresh) {
        QImageReader reader(path);
        // Applies the orientation stored in the file, so a photo taken sideways is upright both in
        // its tile and for the classifier.
        reader.setAutoTransform(true);
        QImage image = reader.read();
        // A file that cannot be decoded keeps its place as a blank, so that its path and id still
        // have a picture beside them.
        if (image.isNull())
            image = blankImage();
        m_pickedTextures.push_back(image);
        qInfo().noquote() << "Seçilen fotoğrafın genişliği:" << image.width();
        putIntoTile(image, path, nullptr);
        // The budget starts at 100 and reset() does not refill it: it counts the gallery photos
        // sent, online ones included, over the manager's whole life.
        if (anyTileEnabled() && m_maxRequestCount > 0) {
            photoUploadType = 0;
            if (IsOnlineMod(mod)) {
                if (onlinePhoto)
                    onlinePhoto(image);
            } else {
                ClassifierFalPhotoProcess(image, id);
            }
            --m_maxRequestCount;
        }
        // Only after sending: closing the tiles earlier would make the anyTileEnabled() test above
        // hold back the very photo that completes the reading.
        if (m_filePath.size() >= gerekenFotografSayisi)
            disableTiles();
    }
}

void KahveFalManager::putIntoTile(const QImage& image, const QString& path, AnswerBubble* preferred)
{
    AnswerBubble* target = preferred;
    if (!target) {
        for (AnswerBubble* tile : m_chat.tiles())
            if (tile->isTile() && tile->tappable() && !tile->isPhotoPicked()) {
                target = tile;
                break;
            }
    }
    if (!target)
        return;
    target->setPicture(pictureOf(image), image.size());
    target->setCurrentImagePath(path);
    target->setPhotoPicked(true);
}

void KahveFalManager::disableTiles()
{
    for (AnswerBubble* tile : m_chat.tiles())
        tile->disableTap();
}

bool KahveFalManager::anyTileEnabled() const
{
    const std::vector<AnswerBubble*> tiles = m_chat.tiles();
    return std::any_of(tiles.begin(), tiles.end(), [](AnswerBubble* tile) { return tile->tappable(); });
}

QString KahveFalManager::galleryPermission() const
{
    return QFileInfo(m_gallery.folder()).isReadable() ? QStringLiteral("Granted") : QStringLiteral("Denied");
}

void KahveFalManager::pickImage(std::function<void(const QString& path)> picked)
{
    // The gallery says how far the reading is and which slot comes next, and takes the photos still missing
    // in one go: the first goes to the tile that asked, the others to the free tiles after it.
    GalleryPicker::Request request{.needed = gerekenFotografSayisi, .held = m_filePath};
    for (AnswerBubble* tile : m_chat.tiles())
        if (tile->isTile() && tile->tappable() && !tile->isPhotoPicked()) {
            request.slot = tile->shownText();
            break;
        }
    // Three needed with one held leaves room for two; a full reading still gets room for one.
    request.room = std::max(1, gerekenFotografSayisi - int(m_filePath.size()));
    m_gallery.pick(
        [this, picked = std::move(picked)](const QStringList& paths) {
            picked(paths.isEmpty() ? QString() : paths.front());
            for (qsizetype i = 1; i < paths.size(); ++i)
                addPhoto(paths[i]);
        },
        request);
}

void KahveFalManager::addPhoto(const QString& path)
{
    // Stopping FilePickerDelay() in the middle of its wait would leave m_canClickOpenFilePicker
    // false, so the flag is set back by hand.
    m_openFilePickerDelay.stop();
    m_reopenPending = false;
    m_canClickOpenFilePicker = true;
    QStringList paths = m_filePath;
    paths << path;
    setFilePath(paths);
}

bool KahveFalManager::replacePhoto(const QString& oldPath, const QString& newPath)
{
    const int index = int(m_filePath.indexOf(oldPath));
    if (index < 0 || index >= int(m_photoIds.size()))
        return false;
    // The old photo leaves the lists by its id or index, and the new one joins at the end under a
    // new id: A, B, C with B replaced by D becomes A, C, D. A label still on its way for B then no
    // longer finds its id in labelArrived().
    const int id = m_photoIds[size_t(index)];
    std::erase_if(m_labels, [id](const Label& label) { return label.photo == id; });
    std::erase_if(m_sentPhotos, [id](const auto& sent) { return sent.first == id; });
    if (IsOnlineMod(mod) && onlinePhotoDropped)
        onlinePhotoDropped(index);
    m_filePath.removeAt(index);
    m_photoIds.erase(m_photoIds.begin() + index);
    if (size_t(index) < m_pickedTextures.size())
        m_pickedTextures.erase(m_pickedTextures.begin() + index);
    // setFilePath() counts the new photo again, so three goes to two and back to three, which also
    // starts the maximum wait anew for a classified reading.
    m_totalUploadedPhotoCount = std::max(0, m_totalUploadedPhotoCount - 1);
    for (AnswerBubble* tile : m_chat.tiles())
        if (tile->currentImagePath() == oldPath)
            tile->setPhotoPicked(false);
    QStringList paths = m_filePath;
    paths << newPath;
    setFilePath(paths);
    return true;
}

void KahveFalManager::readProfilePhoto()
{
    reset();
    mod = QStringLiteral("yuz");
    photoUploadType = 0;
    gerekenFotografSayisi = 1;
    if (!m_chat.profilePhoto) {
        handBack(QStringLiteral("yüz falı fotoğraf seç"));
        return;
    }
    const int reading = m_reading;
    m_chat.profilePhoto(this, [this, reading](const QImage& photo) {
        if (reading != m_reading)
            return;
        if (photo.isNull()) {
            // No profile photo to read: the gallery is offered instead.
            handBack(QStringLiteral("yüz falı fotoğraf seç"));
            return;
        }
        m_photoIds = {m_nextPhoto++};
        ClassifierFalPhotoProcess(photo, m_photoIds.front());
    });
}

void KahveFalManager::EndOfAllEvaluation(const QImage& image)
{
    m_totalUploadedPhotoCount = 0;
    const PhotoEvaluation evaluation = evaluatePhotoLabels(mod, photoLabelNames());
    const bool cameraRoad = photoUploadType == 1;
    if (!evaluation.mode.isEmpty())
        m_chat.write(kMod, evaluation.mode, true);
    // False for the blank passed when the wait runs out: the labels are then evaluated without
    // face questions or an examined photo.
    const bool hasImage = !image.isNull() && image.width() > 2;
    // Asked before reset(), so that the whole batch shares one reading number and fails as one.
    if (evaluation.person && hasImage)
        for (const FaceAttribute& attribute : faceAttributes())
            ClassifierRequestExtraInformations(image, QString::fromUtf8(attribute.attribute),
                                               QString::fromUtf8(attribute.variable));
    if (evaluation.showsPhoto && hasImage)
        showExamined(image);
    if (!evaluation.mode.isEmpty() && !m_sentPhotos.empty() && m_chat.keepPhotos) {
        std::vector<QImage> photos;
        for (const auto& [id, photo] : m_sentPhotos)
            photos.push_back(photo);
        m_chat.keepPhotos(evaluation.mode, photos);
    }
    // The next reading starts from nothing, whatever the chat does next.
    reset();
    if (cameraRoad)
        m_chat.tapLastTile();
    else
        m_chat.continueChat();
    // Asked of the chat rather than taken from the evaluation, because the chat has been moved on
    // by now and may be in another mode.
    const QString now = m_chat.variable(kMod);
    if (now == u"yüz falı insan değerlendirme" || now == u"el falı sağ el değerlendirme" ||
        now == u"el falı sol el değerlendirme")
        KahveFaliArkaplanAyarla(false);
}

void KahveFalManager::showExamined(const QImage& image)
{
    // Only prepares the picture; it counts as shown once KahveFaliArkaplanAyarla(false) sets
    // m_examinedShown.
    m_examinedPhoto = pictureOf(image);
    emit examinedChanged();
}

void KahveFalManager::KahveFaliArkaplanAyarla(bool changeWallpaper)
{
    m_examinedShown = !changeWallpaper;
    emit examinedChanged();
    if (coffeeBackground)
        coffeeBackground(changeWallpaper);
    m_wallpaper.start(restoreWallpaper());
}

Routine KahveFalManager::restoreWallpaper()
{
    co_await m_loop.seconds(kWallpaperSeconds);
    m_examinedShown = false;
    emit examinedChanged();
    if (chatWallpaper)
        chatWallpaper();
}

void KahveFalManager::reset()
{
    // mod, gerekenFotografSayisi, photoUploadType and the request budget outlive the reset.
    m_filePath.clear();
    m_photoIds.clear();
    m_pickedTextures.clear();
    m_labels.clear();
    m_sentPhotos.clear();
    m_totalUploadedPhotoCount = 0;
    m_openFilePickerDelay.stop();
    m_reopenPending = false;
    m_canClickOpenFilePicker = true;
    m_maxWait.stop();
    m_handedBackFailure = false;
    // From here on the old reading's callbacks fail their comparison with m_reading. Attribute
    // replies are the exception, as they write their answer without comparing.
    ++m_reading;
    showLoading(false);
}

void KahveFalManager::showLoading(bool shown)
{
    // The overlay is shared: only the one this reading showed is hidden again.
    if (shown == m_loadingShown || !m_chat.loading)
        return;
    m_loadingShown = shown;
    m_chat.loading(shown);
}

Routine KahveFalManager::FilePickerDelay()
{
    m_canClickOpenFilePicker = false;
    co_await m_loop.seconds(kReopenPickerDelay);
    // Back to true before the tile's function runs, so that canClickOpenFilePicker() does not
    // refuse the very reopening this delay is for.
    m_canClickOpenFilePicker = true;
    const std::vector<AnswerBubble*> tiles = m_chat.tiles();
    for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile)
        if ((*tile)->isTile()) {
            (*tile)->OzelFonksiyonlar();
            break;
        }
}

Routine KahveFalManager::MaxClassifierRequestWait()
{
    co_await m_loop.seconds(kMaxWaitSeconds);
    // Two labels out of three after 10 seconds are evaluated as they are; with none the reading
    // ends in the mode that noInternetMode() gives for mod.
    if (!m_labels.empty()) {
        EndOfAllEvaluation(blankImage());
        co_return;
    }
    handBack(noInternetMode(mod));
}

} // namespace lurova
