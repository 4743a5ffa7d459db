// The saved player record: balances, saved chat variables, daily counts, saved texts and flags.
#pragma once

#include "model/JsonKeys.h"
#include "model/Record.h"
#include "model/RenderedText.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace lurova {

struct PlayerData {
    // A moment as six numbers; all zero in a new record.
    struct Date {
        Date() = default;
        Date(int y, int mo, int d, int h, int mi, int s)
            : day(d), month(mo), year(y), hour(h), minute(mi), second(s)
        {}
        explicit Date(const QDateTime& moment);

        friend bool operator==(const Date&, const Date&) = default;

        int day = 0;
        int month = 0;
        int year = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    struct ChatDegiskeni {
        ChatDegiskeni() = default;
        ChatDegiskeni(QString name, QString value)
            : degiskenAdi(std::move(name)), degiskenDegeri(std::move(value))
        {}

        QString degiskenAdi;
        QString degiskenDegeri;
    };

    // How often a mode was used today.
    struct BugunGelenMod {
        BugunGelenMod() = default;
        explicit BugunGelenMod(QString mode, int uses = 1) : mod(std::move(mode)), count(uses) {}

        QString mod;
        int count = 0;
    };

    // The level of a counter mode. Its JSON forms also carry the level as "Value".
    struct CounterModData {
        CounterModData() = default;
        explicit CounterModData(QString mode, int value = 0) : mod(std::move(mode)), _value(value) {}

        int Value() const { return _value; }
        void setValue(int value) { _value = value; }

        QString mod;
        int _value = 0;
    };

    // The chats shown in one use of a tracked mode.
    struct FalModlariIstatistik {
        FalModlariIstatistik() = default;
        explicit FalModlariIstatistik(QString mode, std::vector<QString> ids = {})
            : mod(std::move(mode)), sohbetIDleri(std::move(ids))
        {}

        QString mod;
        std::vector<QString> sohbetIDleri;
    };

    // The fortune calendar's texts for each day of one month.
    struct FortuneClenderSave {
        static constexpr int kDays = 31;

        FortuneClenderSave() { ResetData(); }

        // Every slot of the five arrays becomes " ".
        void ResetData();
        // Keeps the cache for the same month with whole arrays; otherwise stores the month and resets.
        void CheckMonth(int month);

        Array<QString> transitData;
        Array<QString> ayData;
        Array<QString> guzellikData;
        Array<QString> saglikData;
        Array<QString> aktiviteData;
        int lastMonth = 0;
    };

    std::vector<ChatDegiskeni> chatDegiskenleri;
    Date tanismaTarihi;
    Date lastActiveDay;
    QString kullaniciEmail;
    float kullaniciSehriEnlem = 0;
    float kullaniciSehriBoylam = 0;
    int profilePhotoNum = 0;
    std::optional<QString> profilePhotoLink;
    float energy = 0;
    Date lastFreeEnergy;
    float konsantrasyon = 0;
    Date lastFreekonsantrasyon;
    bool ilkeEnerjiVerildi = false;
    bool introGosterildi = false;
    bool dahaOnceGeldi = false;
    std::vector<BugunGelenMod> bugunGelenMods;
    std::vector<CounterModData> counterModDatas;
    std::vector<QString> usedEarnEnergyButtons;
    std::vector<FalModlariIstatistik> falModlariIstatistik;
    bool isAdmin = false;
    bool deleteKons = false;
    int onlineDatabaseVersion = 0;
    bool isUserInformationSent = false;
    std::vector<QString> chrashMods;
    std::optional<FortuneClenderSave> clenderSave;
    std::vector<RenderedText> renderedTexts;
};

} // namespace lurova

LUROVA_RECORD(lurova::PlayerData::Date, "PlayerData+Date", day, month, year, hour, minute, second)
LUROVA_RECORD(lurova::PlayerData::ChatDegiskeni, "PlayerData+ChatDegiskeni", degiskenAdi, degiskenDegeri)
LUROVA_RECORD(lurova::PlayerData::BugunGelenMod, "PlayerData+BugunGelenMod", mod, count)
template <>
inline constexpr std::array lurova::jsonAliases<lurova::PlayerData::CounterModData>{
    lurova::JsonAlias{"_value", "Value"}};
LUROVA_RECORD(lurova::PlayerData::CounterModData, "PlayerData+CounterModData", mod, _value)
LUROVA_RECORD(lurova::PlayerData::FalModlariIstatistik, "PlayerData+FalModlariIstatistik", mod, sohbetIDleri)
LUROVA_RECORD(lurova::PlayerData::FortuneClenderSave, "PlayerData+FortuneClenderSave", transitData, ayData,
              guzellikData, saglikData, aktiviteData, lastMonth)
LUROVA_RECORD(lurova::PlayerData, "PlayerData", chatDegiskenleri, tanismaTarihi, lastActiveDay,
              kullaniciEmail, kullaniciSehriEnlem, kullaniciSehriBoylam, profilePhotoNum, profilePhotoLink,
              energy, lastFreeEnergy, konsantrasyon, lastFreekonsantrasyon, ilkeEnerjiVerildi,
              introGosterildi, dahaOnceGeldi, bugunGelenMods, counterModDatas, usedEarnEnergyButtons,
              falModlariIstatistik, isAdmin, deleteKons, onlineDatabaseVersion, isUserInformationSent,
              chrashMods, clenderSave, renderedTexts)
