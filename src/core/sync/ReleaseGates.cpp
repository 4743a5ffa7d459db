/*
 * Reads the operators' settings from the database into the player's local data, and brings the
 * content package of the right version onto the device. GetVersionInfo starts a chain in which the
 * next read begins from the answer to the one before, and gatesRead() sets onlineDataChecked, the
 * flag that OnlineRecord's timeout also looks at. The package path has its own entry:
 * GetOnlineDatabaseVersion settles on a number, and GetOnlineDatabase uses the cached files or
 * downloads the small one and then the main one. When no number can be found, the package on the
 * device is loaded.
 */
#include "core/sync/ReleaseGates.h"

#include "core/CurrentPlayerData.h"
#include "core/SaveData.h"
#include "core/online/CloudStorage.h"
#include "core/online/RealtimeDatabaseManager.h"
#include "model/Json.h"
#include "model/OnlineSohbetData.h"

#include <QDebug>
#include <QFile>

namespace lurova {
namespace {

// Anything but an array gives an empty list, and items that are not text are dropped: ["1.0", 5,
// "1.1"] gives 1.0 and 1.1.
std::vector<QString> textList(const Json& json)
{
    std::vector<QString> list;
    if (json.is_array())
        for (const Json& item : json)
            if (item.is_string())
                list.push_back(QString::fromStdString(item.get<std::string>()));
    return list;
}

Json parsed(const QString& raw)
{
    return parseJson(raw.toUtf8(), nullptr);
}

} // namespace

ReleaseGates::ReleaseGates(CurrentPlayerData& player, const SaveData& saves,
                           RealtimeDatabaseManager& database, CloudStorage& storage,
                           ContentPackages& packages, QString runningVersion, StorePlatform platform,
                           Language deviceLanguage)
    : m_player(player), m_saves(saves), m_database(database), m_storage(storage), m_packages(packages),
      m_version(std::move(runningVersion)), m_platform(platform), m_deviceLanguage(deviceLanguage)
{}

QString ReleaseGates::versionKey(const QString& version)
{
    return QString(version).replace(QLatin1Char('.'), QLatin1Char('-'));
}

void ReleaseGates::GetVersionInfo()
{
    m_database.GetData(
        QStringLiteral("Versions/Release"), this,
        [this](const std::optional<QString>& raw) {
            auto& local = m_player.localPlayerDatas();
            if (raw) {
                local.releaseVersions = textList(parsed(*raw));
                qInfo().noquote() << "Sürüm bilgisi başarıyla alındı" +
                                         QString::number(local.releaseVersions.size());
                qInfo().noquote() << *raw;
            } else {
                local.releaseVersions.clear();
                qInfo().noquote() << "Sürüm bilgisi bulunamadı";
            }
            // The chain goes on whether or not a list was found. A failed read ends it instead,
            // and onlineDataChecked is then left to the timeout in OnlineRecord.
            GetBakimInfo();
        },
        [this](const QString& reason) {
            qWarning().noquote() << reason;
            m_player.localPlayerDatas().releaseVersions.clear();
        });
}

void ReleaseGates::GetBakimInfo()
{
    m_database.GetData(
        QStringLiteral("Bakim"), this,
        [this](const std::optional<QString>& raw) {
            const Json json = raw ? parsed(*raw) : Json();
            // Only a JSON true or false counts. Any other value, or none, means no maintenance and
            // ends the chain at once, without the store version and closed modes being read.
            if (!json.is_boolean()) {
                m_player.localPlayerDatas().bakimDurumu = false;
                qInfo().noquote()
                    << "Bakım bilgisi veritabanında bulunamadı. Bu nedenle bakım yok sayılıyor.";
                return gatesRead();
            }
            m_player.localPlayerDatas().bakimDurumu = json.get<bool>();
            qInfo().noquote() << "Bakım bilgisi başarıyla alındı.";
            // Both reads are only started here, and gatesRead() does not wait for their answers.
            // Code that acts on onlineDataChecked can therefore still see the earlier store
            // version and closed modes.
            GetPlatformLatestVersionInfo();
            GetKapaliSohbetModlariInfo();
            gatesRead();
        },
        [this](const QString& reason) {
            qWarning().noquote() << reason;
            m_player.localPlayerDatas().bakimDurumu = false;
            gatesRead();
        });
}

void ReleaseGates::gatesRead()
{
    m_player.onlineDataChecked = true;
}

void ReleaseGates::GetPlatformLatestVersionInfo()
{
    auto& local = m_player.localPlayerDatas();
    if (m_platform == StorePlatform::other) {
        qWarning().noquote() << "Platform uygun olmadığı için son sürüm bildirimi kontrolü yapılmadı!: "
                             << "Linux";
        local.showUpdateNotification = false;
        return;
    }
    const bool android = m_platform == StorePlatform::android;
    m_database.GetData(
        android ? QStringLiteral("Versions/LastAndroidVersion") : QStringLiteral("Versions/LastIOSVersion"),
        this,
        [this, android](const std::optional<QString>& raw) {
            if (!raw) {
                qWarning().noquote() << (android ? "Son android sürümü bilgisi alınırken hata meydana geldi."
                                                 : "Son ios sürümü bilgisi alınırken hata meydana geldi.");
                return;
            }
            auto& local = m_player.localPlayerDatas();
            const Json json = parsed(*raw);
            const QString store =
                json.is_string() ? QString::fromStdString(json.get<std::string>()) : QString();
            QString& stored = android ? local.lastAndroidVersion : local.lastIOSVersion;
            if (!store.trimmed().isEmpty()) {
                // With 1.1 stored and running and 1.2 in the store, 1.2 is stored and the flag is
                // set. At the next check 1.2 equals the stored text, so the flag stays as it is
                // while 1.1 runs, and is cleared once 1.2 runs. Versions are compared as text, for
                // equality only.
                if (store != stored) {
                    stored = store;
                    local.showUpdateNotification = store != m_version;
                } else if (store == m_version) {
                    local.showUpdateNotification = false;
                }
            }
            if (android)
                qInfo().noquote() << "Son android sürümü bilgisi başarıyla alındı. " +
                                         QString(local.showUpdateNotification ? "True" : "False");
            else
                qInfo().noquote() << "Son ios sürümü bilgisi başarıyla alındı.";
        },
        [](const QString& reason) { qWarning().noquote() << reason; });
}

void ReleaseGates::GetKapaliSohbetModlariInfo()
{
    m_database.GetData(
        QStringLiteral("SohbetModlari/Kapali"), this,
        [this](const std::optional<QString>& raw) {
            // A missing node and a failed read both leave no mode closed, so an old list does not
            // outlive the answer.
            m_player.localPlayerDatas().closedMods = raw ? textList(parsed(*raw)) : std::vector<QString>();
            qInfo().noquote() << (raw ? "Kapalı modlar başarıyla alındı." : "Kapalı mod bulunamadı.");
        },
        [this](const QString& reason) {
            m_player.localPlayerDatas().closedMods = std::vector<QString>();
            qWarning().noquote() << reason;
        });
}

void ReleaseGates::GetOnlineDatabaseVersion()
{
    const QString key = versionKey(m_version);
    qInfo().noquote() << key;
    m_database.GetData(
        QStringLiteral("Versions/OnlineDataVersionsByAppVersion/") + key, this,
        [this](const std::optional<QString>& raw) {
            const auto own = raw ? json_detail::wholeNumber(parsed(*raw)) : std::nullopt;
            // Zero or a negative number is treated like a missing entry. With 1.2.0 running, a 7
            // under 1-2-0 selects package 7, while a 0 there leads to the general version below.
            if (own && *own > 0)
                return GetOnlineDatabase(int(*own));
            qWarning().noquote() << "Surume ozel online database bulunamadi veya cevirilirken hata meydana "
                                    "geldi! En guncel surum kullanilacak!";
            m_database.GetData(
                QStringLiteral("Versions/OnlineDataVersion"), this,
                [this](const std::optional<QString>& latest) {
                    const auto version = latest ? json_detail::wholeNumber(parsed(*latest)) : std::nullopt;
                    if (version)
                        return GetOnlineDatabase(int(*version));
                    // Nothing says which package belongs here: the one on the device is better than none.
                    m_packages.OnlineFallariYukle(true, false, false);
                },
                [this](const QString& reason) {
                    qWarning().noquote() << reason;
                    m_packages.OnlineFallariYukle(true, false, false);
                });
        },
        [this](const QString& reason) {
            // A read that fails, unlike one that finds nothing, does not try the general version
            // and goes straight to the package on the device.
            qWarning().noquote() << reason;
            m_packages.OnlineFallariYukle(true, false, false);
        });
}

void ReleaseGates::GetOnlineDatabase(int packageVersion)
{
    const QString language = m_player.GetChatVariableValue(QStringLiteral("language"));
    const QString mainFile = "/" + GetOnlineDataPackageNameByLanguage(language, m_deviceLanguage);
    const QString smallFile = "/" + GetOnlineSmallDataPackageNameByLanguage(language, m_deviceLanguage);
    // The number alone is not enough: it says nothing of the language, while the file names are
    // chosen by it, so after a change of language the number can match with no main file present.
    // The small file is not tested.
    if (m_player.datas().onlineDatabaseVersion == packageVersion && QFile::exists(m_saves.path(mainFile))) {
        m_packages.OnlineFallariYukle(true, false, false);
        qInfo().noquote() << "<color=yellow>Online database versiyonu guncel oldugu icin " +
                                 QStringLiteral("bastan indirilmedi. Online Database Versiyon: %1</color>")
                                     .arg(packageVersion);
        return;
    }
    // The old files go before the new ones are fetched, while the stored number stays as it is. If
    // the download then breaks off, the missing main file makes the next call fetch again even
    // when the numbers match. A file that cannot be removed is only logged.
    if (QFile::exists(m_saves.path(mainFile)) && !QFile::remove(m_saves.path(mainFile)))
        qWarning().noquote() << "Yerel cache silinemedi.";
    if (QFile::exists(m_saves.path(smallFile)) && !QFile::remove(m_saves.path(smallFile)))
        qWarning().noquote() << "Yerel Small cache silinemedi.";
    const QString folder = QStringLiteral("OnlineSohbetData/") + QString::number(packageVersion);
    m_storage.download(
        folder + smallFile, m_saves.path(smallFile), this, {},
        [this, packageVersion, mainFile](const QString& error) {
            // The main file is fetched whatever became of the small one, so a failed small
            // download does not hold it back.
            downloadMain(packageVersion, mainFile);
            if (!error.isEmpty()) {
                // No package is loaded on this path, so the event is raised directly; whatever
                // waits for it would otherwise get no word from here.
                emit m_player.onlineDatabaseLoadEvent();
                qWarning().noquote() << "small online database alinirken hata meydana geldi!!!"
                                     << packageVersion << error;
                return;
            }
            // Loads the small file only and asks for the event, so listeners can go on while the
            // main file is still on its way.
            m_packages.OnlineFallariYukle(true, false, true);
            qInfo().noquote() << QStringLiteral("<color=green>Small online database basari ile "
                                                "alindi. Online Database Versiyon: %1</color>")
                                     .arg(packageVersion);
            m_player.AddElementToChatVariableList(QStringLiteral("mod"), QStringLiteral("hosgeldin"));
        });
}

void ReleaseGates::downloadMain(int packageVersion, const QString& mainFile)
{
    const QString folder = QStringLiteral("OnlineSohbetData/") + QString::number(packageVersion);
    m_storage.download(
        folder + mainFile, m_saves.path(mainFile), this, {}, [this, packageVersion](const QString& error) {
            if (!error.isEmpty()) {
                qWarning().noquote() << "online database alinirken hata meydana geldi!!!" << error;
                return;
            }
            // Only a whole main file makes the cache current.
            m_player.datas().onlineDatabaseVersion = packageVersion;
            // The event already had its turn after the small download, so it is not asked for
            // again; only the main file is loaded.
            m_packages.OnlineFallariYukle(false, true, false);
            qInfo().noquote() << QStringLiteral("<color=green>Online database basari ile alindi. "
                                                "Online Database Versiyon: %1</color>")
                                     .arg(packageVersion);
        });
}

} // namespace lurova
