// The photos of a coffee, face or hand reading, kept on the device with the reading that was saved from
// them. A reading's photos are written to the data folder when its labels are in, under ids that the inbox
// entry lists among its pictures; the message that saves the reading takes them, and the image registry finds
// them again when the entry is opened. Files that no saved text names any more are removed as the next
// reading is kept.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace lurova {

class DataFolder;
struct PlayerData;

class ReadingPhotos {
public:
    // The folder of the data folder that holds them.
    static constexpr const char* kFolder = "ReadingPhotos";
    // A kept photo is made this large at most.
    static constexpr int kLongestSide = 1280;

    explicit ReadingPhotos(const DataFolder& dataFolder);

    // Whether an image id names a kept photo: such an id is never looked up elsewhere.
    static bool isPhotoId(const QString& id);

    // Writes the photos of a reading that went on in `mode` and holds their ids for the message that saves
    // it. The photos of earlier readings that no saved text of `record` names are removed first. Photos that
    // cannot be written are left out.
    QStringList keep(const QString& mode, const std::vector<QImage>& photos, const PlayerData& record);
    // The ids held for `mode`, once: a later message takes none. Empty for any other mode.
    QStringList take(const QString& mode);
    // The file of a kept photo; empty when the id names none or its file is gone.
    QUrl address(const QString& id) const;

private:
    QString pathOf(const QString& id) const;
    void removeUnnamed(const PlayerData& record) const;

    const DataFolder& m_dataFolder;
    QString m_mode;
    QStringList m_held;
};

} // namespace lurova
