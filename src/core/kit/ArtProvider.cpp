/*
 * Decodes the percent-encoded name, looks its picture up in the shipped files and reads it at the
 * requested size.
 */
#include "core/kit/ArtProvider.h"

#include "platform/ShippedFiles.h"

#include <QImageReader>

namespace lurova {

QImage renderPicture(const QString& path, QSize size)
{
    QImageReader reader(path);
    // A 1000 by 10 picture fitted into 50 by 50 would come out 0 high; expandedTo makes it 1.
    if (!size.isEmpty())
        reader.setScaledSize(reader.size().scaled(size, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}

QImage ArtProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QImage image =
        renderPicture(m_files.picture(QUrl::fromPercentEncoding(id.toUtf8())), requestedSize);
    *size = image.size();
    return image;
}

} // namespace lurova
