/*
 * Keeps at most one pick pending and hands its outcome back as local paths. pick() stores the
 * callback in m_picked, which is also what makes the gallery count as open, and choose(),
 * confirm(), cancel() and a newer pick() all end through finish(). The file browser walks the
 * folders on its own state, so browsing leaves the selection alone.
 */
#include "readings/photo/GalleryPicker.h"

#include <QDir>
#include <QStandardPaths>

namespace lurova {
namespace {

const QStringList kPictureNames = {"*.jpg", "*.jpeg", "*.png", "*.JPG", "*.JPEG", "*.PNG"};

QList<QUrl> picturesIn(const QString& folder)
{
    QList<QUrl> pictures;
    const QFileInfoList files =
        QDir(folder).entryInfoList(kPictureNames, QDir::Files | QDir::Readable, QDir::Time);
    // The listing is sorted by time before the cap cuts it, so a folder of 200 pictures gives its
    // 60 newest.
    for (const QFileInfo& file : files) {
        if (pictures.size() >= GalleryPicker::kMostPictures)
            break;
        pictures << QUrl::fromLocalFile(file.absoluteFilePath());
    }
    return pictures;
}

} // namespace

GalleryPicker::GalleryPicker(QString folder, QObject* parent)
    : QObject(parent),
      m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                                : std::move(folder))
{}

void GalleryPicker::pick(Picked picked, Request request)
{
    if (m_picked)
        finish({});
    m_request = std::move(request);
    m_request.room = std::max(1, m_request.room);
    m_pictures = picturesIn(m_folder);
    m_selection.clear();
    m_picked = std::move(picked);
    // The browser starts where the pictures are, or at home when there is no such folder.
    browse(QDir(m_folder).exists() ? m_folder : QDir::homePath());
    emit openChanged();
    emit selectionChanged();
}

QString GalleryPicker::progress() const
{
    if (m_request.needed <= 1)
        return {};
    // Three needed, one held and one selected gives "2/3".
    return QStringLiteral("%1/%2").arg(m_request.held.size() + m_selection.size()).arg(m_request.needed);
}

bool GalleryPicker::isHeld(const QUrl& picture) const
{
    return picture.isLocalFile() && m_request.held.contains(picture.toLocalFile());
}

void GalleryPicker::choose(const QUrl& picture)
{
    if (!picture.isLocalFile() || isHeld(picture))
        return;
    if (m_request.room <= 1) {
        finish({picture.toLocalFile()});
        return;
    }
    if (m_selection.contains(picture))
        m_selection.removeAll(picture);
    else if (m_selection.size() < m_request.room)
        m_selection << picture;
    emit selectionChanged();
    // progress() counts the selection but is announced through openChanged, so a changed selection
    // needs this signal too.
    emit openChanged();
}

void GalleryPicker::confirm()
{
    QStringList paths;
    for (const QUrl& picture : m_selection)
        paths << picture.toLocalFile();
    // With nothing selected the gallery stays open; an empty list would read as a cancel.
    if (!paths.isEmpty())
        finish(paths);
}

void GalleryPicker::cancel()
{
    finish({});
}

void GalleryPicker::browse(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    m_browsed = dir.absolutePath();
    m_browsedFolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name);
    m_browsedPictures = picturesIn(m_browsed);
    emit browsed();
}

void GalleryPicker::browseUp()
{
    QDir dir(m_browsed);
    if (dir.cdUp())
        browse(dir.absolutePath());
}

void GalleryPicker::finish(const QStringList& paths)
{
    if (!m_picked)
        return;
    // The callback is taken out first and called last: by then the gallery already counts as
    // closed, so the callback may start a new pick without having it cleared here.
    Picked picked = std::exchange(m_picked, {});
    m_selection.clear();
    emit openChanged();
    emit selectionChanged();
    picked(paths);
}

} // namespace lurova
