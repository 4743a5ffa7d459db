// The player's state: the saved and the device-only records, and the chat variables that every area reads
// and writes by name. The current flow of the conversation is the chat variable "mod".
#pragma once

#include "model/DefaultVariables.h"
#include "model/LocalPlayerData.h"
#include "model/PlayerData.h"
#include "model/TranslatedEditValue.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class Clock;
class LocalizationManagerLurova;
class SaveData;
class SeasonNames;

class CurrentPlayerData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString mod READ Mod NOTIFY modChanged)
    Q_PROPERTY(bool isDatabaseLoaded READ isDatabaseLoaded NOTIFY contentStateChanged)
    Q_PROPERTY(
        bool onlineDatabaseYukleniyorPanel READ onlineDatabaseYukleniyorPanel NOTIFY contentStateChanged)

public:
    using TranslatedEditValue = lurova::TranslatedEditValue;

    // The seconds that set how soon after start a focus loss already uploads.
    static constexpr double focuSaveRate = 15;

    CurrentPlayerData(LocalizationManagerLurova& language, const Clock& clock, SaveData& saves,
                      DefaultVariables defaultVariables,
                      std::vector<TranslatedEditValue> translatedEditValues);

    // The records. Each is replaced whole by a load; a reference taken before sees none of the later changes.
    PlayerData& datas() { return m_datas; }
    const PlayerData& datas() const { return m_datas; }
    void setDatas(PlayerData datas);
    LocalPlayerData& localPlayerDatas() { return m_localPlayerDatas; }
    const LocalPlayerData& localPlayerDatas() const { return m_localPlayerDatas; }
    const DefaultVariables& defaultVariables() const { return m_defaultVariables; }
    const std::vector<TranslatedEditValue>& translatedEditValues() const { return m_translatedEditValues; }

    // Look-ups: the saved list, then the device-only list, then the configuration defaults; "" when none
    // has the name. Names match exactly.
    QString GetChatVariableValue(const QString& degiskenAdi) const;
    // With `ilkHarfBuyuk`, a value of either list reads with each word capitalised; a default as authored.
    QString GetChatVariableValue(const QString& degiskenAdi, bool ilkHarfBuyuk) const;
    // The same, shown in English on an English interface when the value has an English pair.
    QString GetChatVariableValueTranslatable(const QString& degiskenAdi, bool ilkHarfBuyuk) const;
    // The value as a decimal integer; 0 when it is none.
    int GetChatVariableValueInt(const QString& degiskenAdi) const;
    QString Mod() const { return GetChatVariableValue(QStringLiteral("mod")); }

    // The saved write: an English value is stored as its Turkish pair, always in lower case. A write of "mod"
    // announces the new mode.
    void AddElementToChatVariableList(const QString& degiskenAdi, const QString& degiskenDegeri);
    // With `save` false, the device-only write: lower case, never announced, shadowed by a saved value.
    void AddElementToChatVariableList(const QString& degiskenAdi, const QString& degiskenDegeri, bool save);
    // Stores the value exactly as given, for values whose letter case matters.
    void CreateDataOrSaveOnCurrentOne(const QString& degiskenAdi, const QString& degiskenDegeri);

    // A fresh saved record.
    void ResetVariables();

    // The local half of start-up: the saves, the store versions and today's device-only variables.
    void Initiliaze(const SeasonNames& seasons);
    // Reads both files; a missing device file keeps the device record held in memory.
    void LoadPlayerData();
    // Selects the language that the saved "language" chooses (the device's while there is no choice).
    void ApplySavedLanguage();
    // Writes both files, once the online record of this run is in place. False when the save file could not
    // be written.
    bool SavePlayerData();
    // With `justOnline`, only the save file, whatever the state of the run.
    bool SavePlayerData(bool justOnline);

    // The online record of this run is in place: saving and uploading are allowed from now on.
    bool isAbleToWriteDataOnline() const { return m_isAbleToWriteDataOnline; }
    void setAbleToWriteDataOnline() { m_isAbleToWriteDataOnline = true; }

    // Progress of start-up, content loading and the online record.
    bool onlineDataChecked = false;
    bool isMainOnlineDataDownloaded = false;
    // Local time of the last upload.
    QDateTime lastOnlineSave;

    bool isDatabaseLoaded() const { return m_isDatabaseLoaded; }
    bool onlineDatabaseYukleniyorPanel() const { return m_contentLoadingShown; }
    void showContentLoadingPanel(bool shown);
    // Lower-cased by the interface language, as the saved writes are.
    QString lowered(const QString& value) const;

signals:
    // After every saved write of "mod", with the new mode in lower case.
    void onModChange(const QString& mod);
    // The mode may read differently: after a write of it, and whenever the saved record is replaced.
    void modChanged();
    // The online user record of this run is in place.
    void onUserDataReached();
    // A content package has been loaded, or the small one could not be fetched.
    void onlineDatabaseLoadEvent();
    void contentStateChanged();

private:
    // An English value typed on an English interface, as the Turkish one that is stored.
    QString toStoredValue(const QString& value) const;
    bool writeSaveFile();
    // An inbox kept on the device from older versions moves into the player record.
    void CheckInboxDataType();

    LocalizationManagerLurova& m_language;
    const Clock& m_clock;
    SaveData& m_saves;
    const DefaultVariables m_defaultVariables;
    const std::vector<TranslatedEditValue> m_translatedEditValues;
    PlayerData m_datas;
    LocalPlayerData m_localPlayerDatas;
    bool m_isAbleToWriteDataOnline = false;
    bool m_isDatabaseLoaded = false;
    bool m_contentLoadingShown = false;
};

} // namespace lurova
