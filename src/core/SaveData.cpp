/*
 * Reads and writes the player's files by turning records into bytes with the SavedForm functions
 * and handing them to the file helpers. The saved record and the packages use the binary form, the
 * device file uses JSON. Nothing is cached here, so each load reads the disk again, and the caller
 * must check the result of a save.
 */
#include "core/SaveData.h"

#include <QFile>

namespace lurova {

bool SaveData::Save(const PlayerData& datas) const
{
    return writeAtomically(path(kSaveFile), toSavedForm(datas));
}

PlayerData SaveData::LoadPlayerData() const
{
    return LoadObject<PlayerData>(kSaveFile).value_or(PlayerData());
}

void SaveData::DeleteSaveFile() const
{
    // QFile::remove just returns false for an absent file, so the loop goes on to the next name.
    for (const QString& name : {kSaveFile, kLocalDataFile})
        QFile::remove(path(name));
}

void SaveData::DeleteOnlineSohbetData() const
{
    for (const QString& name : {kOnlineFile, kOnlineEngFile, kSmallOnlineFile, kSmallOnlineEngFile})
        QFile::remove(path(name));
}

ChatCollection SaveData::LoadOnlineSohbets(const QString& fullPath)
{
    const auto bytes = readFile(fullPath);
    auto package = bytes ? fromSavedForm<Package>(*bytes) : std::nullopt;
    if (!package) {
        qWarning().noquote() << "file does not exist!";
        return {};
    }
    return ChatCollection(std::move(*package));
}

bool SaveData::SaveOnlineSohbets(const ChatCollection& chats) const
{
    return savePackage(kOnlineFile, chats);
}

bool SaveData::SaveSmallOnlineSohbets(const ChatCollection& chats) const
{
    return savePackage(kSmallOnlineFile, chats);
}

bool SaveData::SaveOnlineSohbetsEng(const ChatCollection& chats) const
{
    return savePackage(kOnlineEngFile, chats);
}

bool SaveData::SaveSmallOnlineSohbetsEng(const ChatCollection& chats) const
{
    return savePackage(kSmallOnlineEngFile, chats);
}

bool SaveData::savePackage(const QString& name, const ChatCollection& chats) const
{
    return writeAtomically(path(name), toSavedForm(Package(chats)));
}

// `into` is assigned only for LocalFile::read; otherwise the caller's values stay as they were.
SaveData::LocalFile SaveData::LoadLocalData(LocalPlayerData& into) const
{
    const QString file = path(kLocalDataFile);
    // Tested before reading, so that a file that is there but cannot be opened counts as
    // unreadable, not missing.
    if (!QFile::exists(file))
        return LocalFile::missing;
    const auto bytes = readFile(file);
    auto read = bytes ? fromDeviceForm(*bytes) : std::nullopt;
    if (!read)
        return LocalFile::unreadable;
    into = std::move(*read);
    return LocalFile::read;
}

bool SaveData::SaveLocalData(const LocalPlayerData& data) const
{
    return writeAtomically(path(kLocalDataFile), toDeviceForm(data));
}

} // namespace lurova
