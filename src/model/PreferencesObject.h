// The preferences asset: background clips, typing speed, daily quotas, counter modes, special days, the chats
// shown when a balance runs out and the modes of the small package.
#pragma once

#include "model/Record.h"
#include "model/Sohbet.h"

#include <QString>

#include <vector>

namespace lurova {

struct PreferencesObject {
    // The daily quota of one mode and how the reading-rights menu shows it.
    struct BugunGelenMod {
        struct UIInformation {
            QString title;
            QString Icon;
        };

        BugunGelenMod() = default;
        explicit BugunGelenMod(QString mode) : mod(std::move(mode)), countPlus(1) {}

        QString mod;
        int countPlus = 0;
        std::vector<QString> exceptedMods;
        UIInformation uIInformation;
        bool falHaklariMenusundeGoster = false;
        QString falHaklariModu;
    };

    // A mode that counts its uses and hands back a mode when a count is reached.
    struct CounterMod {
        struct Counter {
            int value = 0;
            QString basariModu;
        };

        QString mod;
        std::vector<QString> yanModlar;
        std::vector<Counter> counters;
    };

    // A span of days, once or every year, or counted from the user's birthday.
    struct SpecialDate {
        QString gunAdi;
        bool herYil = false;
        bool dogumGunu = false;
        int baslangicGunu = 1;
        int baslangicAyi = 1;
        int baslangicYili = 2020;
        int bitiscGunu = 1;
        int bitiscAyi = 1;
        int bitisYili = 2020;
    };

    static QString PreferencesPath() { return QStringLiteral("YerelDOSYALAR/Preferences"); }

    // The value of counter `repetition` of the first counter mode named `mod`, the index held to the list; -1
    // when no counter mode has that name.
    int GetModCounter(const QString& mod, int repetition) const;
    // The hand-back mode of the same counter; "" when no counter mode has that name.
    QString GetModCounterMod(const QString& mod, int repetition) const;
    // The authored quota list, which `gunlukModlarNew` starts from.
    const std::vector<BugunGelenMod>& GetGunlukModlarDataEditor() const { return gunlukModlar; }

    std::vector<QString> editVideos;
    std::vector<QString> kahveFaliVideos;
    QString defaultLoadingContent;
    QString defaultLoadingContent2;
    // The latest birth year that the onboarding and the profile accept.
    int minimumDogumYili = 0;
    float yazmaSuresiCarpani = 1;
    std::vector<BugunGelenMod> gunlukModlarNew;
    std::vector<BugunGelenMod> gunlukModlar;
    std::vector<CounterMod> counterMods;
    Sohbet enerjiKalmadiReklamsiz;
    Sohbet enerjiKalmadiPlus;
    Sohbet konsantrasyonKalmadi;
    std::vector<QString> ilkGelisSonlari;
    std::vector<SpecialDate> ozelGunler;
    QString wheelChartConentPhotoId;
    QString kullaniciPhotoId;
    std::vector<QString> smallPackageMods;
    // The texts of the change-topic answer, by variation.
    std::vector<QString> konuDegisButonuMetinleri;
    std::vector<QString> konuDegisButonuMetinleriEng;

private:
    const CounterMod* counterMode(const QString& mod) const;
};

} // namespace lurova

LUROVA_RECORD(lurova::PreferencesObject::BugunGelenMod::UIInformation,
              "PreferencesObject+BugunGelenMod+UIInformation", title, Icon)
LUROVA_RECORD(lurova::PreferencesObject::BugunGelenMod, "PreferencesObject+BugunGelenMod", mod, countPlus,
              exceptedMods, uIInformation, falHaklariMenusundeGoster, falHaklariModu)
LUROVA_RECORD(lurova::PreferencesObject::CounterMod::Counter, "PreferencesObject+CounterMod+Counter", value,
              basariModu)
LUROVA_RECORD(lurova::PreferencesObject::CounterMod, "PreferencesObject+CounterMod", mod, yanModlar, counters)
LUROVA_RECORD(lurova::PreferencesObject::SpecialDate, "PreferencesObject+SpecialDate", gunAdi, herYil,
              dogumGunu, baslangicGunu, baslangicAyi, baslangicYili, bitiscGunu, bitiscAyi, bitisYili)
LUROVA_RECORD(lurova::PreferencesObject, "PreferencesObject", editVideos, kahveFaliVideos,
              defaultLoadingContent, defaultLoadingContent2, minimumDogumYili, yazmaSuresiCarpani,
              gunlukModlarNew, gunlukModlar, counterMods, enerjiKalmadiReklamsiz, enerjiKalmadiPlus,
              konsantrasyonKalmadi, ilkGelisSonlari, ozelGunler, wheelChartConentPhotoId, kullaniciPhotoId,
              smallPackageMods, konuDegisButonuMetinleri, konuDegisButonuMetinleriEng)
