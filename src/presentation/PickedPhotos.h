// The photos picked for one photo reading, each with its own picture and classification label, so that
// replacing a photo takes exactly its own picture and label with it, whatever order the labels came in.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace lurova {

class PickedPhotos {
public:
    struct Photo {
        QString path;
        QUrl picture;
        // Empty until the classification answers.
        QString label;
    };

    // A new photo at the end; the upload count goes up.
    void add(const QString& path, const QUrl& picture = {});
    // The tile's photo changed: the old one leaves with its picture and label, the count goes down by one,
    // and the new one is added at the end. False, and nothing changes, when the old path is not here.
    bool replace(const QString& oldPath, const QString& newPath, const QUrl& picture = {});
    // A label that arrives for a photo; dropped when that photo was replaced meanwhile.
    void labelArrived(const QString& path, const QString& label);

    const std::vector<Photo>& photos() const { return m_photos; }
    int totalUploadedPhotoCount() const { return m_uploaded; }
    // The labels that have come, in photo order.
    std::vector<QString> photoLabelNames() const;

private:
    std::vector<Photo> m_photos;
    int m_uploaded = 0;
};

} // namespace lurova
