/*
 * Writes a reading's photos as JPEG files and holds their ids until the message of the same mode
 * takes them. The player's record decides which files stay: before new photos are written, the
 * files that no saved text names are deleted. The id is the link throughout, as it gives the file
 * name, stands in the saved entry and leads back to the file.
 */
#include "presentation/ReadingPhotos.h"

#include "model/PlayerData.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <utility>

namespace lurova {

namespace {

const QString kPrefix = QStringLiteral("reading-");
const QString kExtension = QStringLiteral(".jpg");

} // namespace

ReadingPhotos::ReadingPhotos(const DataFolder& dataFolder) : m_dataFolder(dataFolder) {}

bool ReadingPhotos::isPhotoId(const QString& id)
{
    // Ids come back from the online record too: only the form this keeper makes names a file.
    static const QRegularExpression kForm(QStringLiteral("^reading-[0-9a-f]{32}-[0-9]$"));
    // The form mirrors what keep builds: Id128 gives 32 hexadecimal digits and the index is a
    // single digit, which is why keep stops after ten photos.
    return kForm.match(id).hasMatch();
}

QString ReadingPhotos::pathOf(const QString& id) const
{
    return m_dataFolder.path(QString::fromLatin1(kFolder) + u'/' + id + kExtension);
}

QStringList ReadingPhotos::keep(const QString& mode, const std::vector<QImage>& photos,
                                const PlayerData& record)
{
    // This must run before the new files are written: their ids are in no saved text yet, so they
    // would be deleted too.
    removeUnnamed(record);
    m_mode = mode;
    m_held.clear();
    const QString reading = kPrefix + QUuid::createUuid().toString(QUuid::Id128);
    for (size_t i = 0; i < photos.size() && i < 10; ++i) {
        const QImage& photo = photos[i];
        if (photo.isNull() || photo.width() <= 2)
            continue;
        // The longer side becomes 1280 and the shape stays: 4000 by 3000 becomes 1280 by 960. A
        // smaller photo is not enlarged.
        const QImage shown =
            photo.width() > kLongestSide || photo.height() > kLongestSide
                ? photo.scaled(kLongestSide, kLongestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                : photo;
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        // The number is the photo's place in the input, so a skipped photo leaves a gap: with the
        // second one null, the ids end in 0 and 2.
        const QString id = reading + u'-' + QString::number(i);
        if (!shown.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 85) ||
            !writeAtomically(pathOf(id), jpeg)) {
            qWarning().noquote() << "A photo of the reading could not be kept:" << id;
            continue;
        }
        m_held << id;
    }
    return m_held;
}

QStringList ReadingPhotos::take(const QString& mode)
{
    // An empty mode is refused first, because m_mode is also empty when nothing is held.
    if (mode.isEmpty() || mode != m_mode)
        return {};
    m_mode.clear();
    return std::exchange(m_held, {});
}

QUrl ReadingPhotos::address(const QString& id) const
{
    if (!isPhotoId(id))
        return {};
    const QString path = pathOf(id);
    return QFileInfo::exists(path) ? QUrl::fromLocalFile(path) : QUrl();
}

void ReadingPhotos::removeUnnamed(const PlayerData& record) const
{
    // One entry may name several pictures, joined by commas, so each part counts as a name.
    QSet<QString> named;
    for (const RenderedText& list : record.renderedTexts)
        for (const RenderedText::Entry& entry : list.renderedTexts)
            if (entry && !entry->photoId.isEmpty())
                for (const QString& id : entry->photoId.split(u','))
                    named.insert(id);
    QDir folder(m_dataFolder.path(QString::fromLatin1(kFolder)));
    for (const QString& file : folder.entryList(QStringList{QStringLiteral("*.jpg")}, QDir::Files)) {
        const QString id = file.chopped(kExtension.size());
        // Other JPEG files in the folder, whose names do not have the id form, are left alone.
        if (isPhotoId(id) && !named.contains(id))
            folder.remove(file);
    }
}

} // namespace lurova
