/*
 * Holds the picked photos as whole records in one vector, so a path, its picture and its label
 * come and go together. The path is the only key: a replacement or an arriving label acts on the
 * first record that matches.
 */
#include "presentation/PickedPhotos.h"

#include <algorithm>

namespace lurova {

void PickedPhotos::add(const QString& path, const QUrl& picture)
{
    m_photos.push_back({path, picture, {}});
    ++m_uploaded;
}

bool PickedPhotos::replace(const QString& oldPath, const QString& newPath, const QUrl& picture)
{
    const auto old = std::find_if(m_photos.begin(), m_photos.end(),
                                  [&oldPath](const Photo& photo) { return photo.path == oldPath; });
    if (old == m_photos.end())
        return false;
    // The count drops here because add raises it again: 3 photos become 2, then 3.
    m_photos.erase(old);
    --m_uploaded;
    add(newPath, picture);
    return true;
}

void PickedPhotos::labelArrived(const QString& path, const QString& label)
{
    for (Photo& photo : m_photos)
        if (photo.path == path) {
            photo.label = label;
            return;
        }
}

std::vector<QString> PickedPhotos::photoLabelNames() const
{
    std::vector<QString> labels;
    for (const Photo& photo : m_photos)
        if (!photo.label.isEmpty())
            labels.push_back(photo.label);
    return labels;
}

} // namespace lurova
