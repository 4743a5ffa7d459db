// The operators' small records read before a user is let in: the versions allowed to run, maintenance, the
// stores' latest versions and the closed chat modes; and the content package that belongs to this version,
// from the device's cache or from storage.
#pragma once

#include "platform/Text.h"

#include <QObject>
#include <QString>

namespace lurova {

class CloudStorage;
class CurrentPlayerData;
class RealtimeDatabaseManager;
class SaveData;

// Loads the content packages on the device into the chat engine. With `callBack` the content-loaded event is
// raised once they are in.
class ContentPackages {
public:
    virtual ~ContentPackages() = default;

    virtual void OnlineFallariYukle(bool callBack, bool skipSmallPackage, bool skipMainPackage) = 0;
};

class ReleaseGates : public QObject {
    Q_OBJECT

public:
    // The platform names of the update check.
    enum class StorePlatform { android, ios, other };

    ReleaseGates(CurrentPlayerData& player, const SaveData& saves, RealtimeDatabaseManager& database,
                 CloudStorage& storage, ContentPackages& packages, QString runningVersion,
                 StorePlatform platform, Language deviceLanguage);

    // The chain: release list, then maintenance, then the store version and the closed modes.
    void GetVersionInfo();
    void GetBakimInfo();
    void GetPlatformLatestVersionInfo();
    void GetKapaliSohbetModlariInfo();

    void GetOnlineDatabaseVersion();
    void GetOnlineDatabase(int packageVersion);

    // "1.2.0" as the by-version node names it: "1-2-0".
    static QString versionKey(const QString& version);

private:
    void gatesRead();
    void downloadMain(int packageVersion, const QString& mainFile);

    CurrentPlayerData& m_player;
    const SaveData& m_saves;
    RealtimeDatabaseManager& m_database;
    CloudStorage& m_storage;
    ContentPackages& m_packages;
    const QString m_version;
    const StorePlatform m_platform;
    // With "language" at its default the package follows the device, as the chat engine's choice does.
    const Language m_deviceLanguage;
};

} // namespace lurova
