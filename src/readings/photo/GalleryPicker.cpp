#include "readings/photo/GalleryPicker.h"

#include <QDir>
#include <QStandardPaths>

namespace lurova {

GalleryPicker::GalleryPicker(QString folder, QObject* parent)
    : QObject(parent),
      m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                                : std::move(folder))
{}

void GalleryPicker::pick(Picked picked)
{
    if (m_picked)
        finish({});
    m_pictures.clear();
    const QDir dir(m_folder);
    const QFileInfoList files = dir.entryInfoList({"*.jpg", "*.jpeg", "*.png", "*.JPG", "*.JPEG", "*.PNG"},
                                                  QDir::Files | QDir::Readable, QDir::Time);
    for (const QFileInfo& file : files) {
        if (m_pictures.size() >= kMostPictures)
            break;
        m_pictures << QUrl::fromLocalFile(file.absoluteFilePath());
    }
    m_picked = std::move(picked);
    emit openChanged();
}

void GalleryPicker::choose(const QUrl& picture)
{
    finish(picture.isLocalFile() ? picture.toLocalFile() : QString());
}

void GalleryPicker::cancel()
{
    finish({});
}

void GalleryPicker::finish(const QString& path)
{
    if (!m_picked)
        return;
    Picked picked = std::exchange(m_picked, {});
    emit openChanged();
    picked(path);
}

} // namespace lurova
