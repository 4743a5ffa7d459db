// The files that keep the player between runs: the saved record, the device record, the content packages
// and small objects of other screens, all in the data folder.
#pragma once

#include "core/SavedForm.h"
#include "model/LocalPlayerData.h"
#include "model/OnlineSohbetData.h"
#include "model/PlayerData.h"
#include "platform/Files.h"

#include <QDebug>
#include <QFile>

#include <optional>

namespace lurova {

class SaveData {
public:
    static inline const QString kSaveFile = QStringLiteral("/save.lurova");
    static inline const QString kLocalDataFile = QStringLiteral("/lurovaLocalData.json");
    static inline const QString kOnlineFile = QStringLiteral("/online.lurova");
    static inline const QString kOnlineEngFile = QStringLiteral("/onlineEng.lurova");
    static inline const QString kSmallOnlineFile = QStringLiteral("/smallOnline.lurova");
    static inline const QString kSmallOnlineEngFile = QStringLiteral("/smallOnlineEng.lurova");

    explicit SaveData(const DataFolder& folder) : m_folder(folder) {}

    QString path(const QString& name) const { return m_folder.path(name); }

    // Writes beside the save file and renames, so that a crash keeps the old one. False when it failed.
    [[nodiscard]] bool Save(const PlayerData& datas) const;
    // The saved record; a fresh one when the file is missing or unreadable.
    PlayerData LoadPlayerData() const;
    // Both state files; a missing one is no error.
    void DeleteSaveFile() const;
    // The four content packages, so that the next start fetches those of the language chosen.
    void DeleteOnlineSohbetData() const;

    // A content package: its chats in order; null entries stay null. Empty, with a warning, when the file is
    // missing or unreadable. Touches nothing but the file, so it may run on a worker.
    static ChatCollection LoadOnlineSohbets(const QString& fullPath);
    // The package files come by download; these write one whole.
    [[nodiscard]] bool SaveOnlineSohbets(const ChatCollection& chats) const;
    [[nodiscard]] bool SaveSmallOnlineSohbets(const ChatCollection& chats) const;
    [[nodiscard]] bool SaveOnlineSohbetsEng(const ChatCollection& chats) const;
    [[nodiscard]] bool SaveSmallOnlineSohbetsEng(const ChatCollection& chats) const;

    // The device file: missing, readable, or there but unreadable.
    enum class LocalFile { missing, read, unreadable };
    LocalFile LoadLocalData(LocalPlayerData& into) const;
    [[nodiscard]] bool SaveLocalData(const LocalPlayerData& data) const;

    // Any record in the saved form, under a name in the data folder.
    template <class T>
    [[nodiscard]] bool SaveObject(const QString& name, const T& data) const
    {
        return SaveLocalDataAsBinary(data, path(name));
    }
    template <class T>
    std::optional<T> LoadObject(const QString& name) const
    {
        return readObject<T>(path(name), false);
    }
    // The same at a full path. The reader also says when a file is there but of another form.
    template <class T>
    [[nodiscard]] static bool SaveLocalDataAsBinary(const T& data, const QString& fullPath)
    {
        return writeAtomically(fullPath, toSavedForm(data));
    }
    template <class T>
    static std::optional<T> LoadBinaryLocalData(const QString& fullPath)
    {
        return readObject<T>(fullPath, true);
    }

private:
    // The stored form of a package: a single-dimensional array of chats.
    using Package = Array<SharedChat>;

    bool savePackage(const QString& name, const ChatCollection& chats) const;

    template <class T>
    static std::optional<T> readObject(const QString& fullPath, bool tellUnreadable)
    {
        const auto bytes = readFile(fullPath);
        if (!bytes) {
            qWarning().noquote() << "Save file does not exist!";
            return std::nullopt;
        }
        auto read = fromSavedForm<T>(*bytes);
        if (!read) {
            if (tellUnreadable)
                qWarning().noquote() << "Deserialize was unsuccessfull. Please check data type of the file!";
            else
                qWarning().noquote() << "Save file does not exist!";
        }
        return read;
    }

    const DataFolder& m_folder;
};

} // namespace lurova
