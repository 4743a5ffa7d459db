// One online reading as it is stored under the user's account: the note, its id and kind, and the profile
// that the reader answers from, copied from the chat variables when it is sent.
#pragma once

#include "model/Record.h"

#include <QString>

#include <functional>

namespace lurova {

class Random;

struct OnlineFalData {
    enum class Type { premium, dertles, ruya };

    QString fal;
    QString ID;
    Type type = Type::premium;
    QString userID;
    int fotoCount = 0;
    QString kullaniciAdi;
    QString kullaniciSoyadi;
    QString kullaniciCinsiyet;
    QString kullaniciYas;
    QString kullaniciMeslek;
    QString kullaniciMedeniDurum;
    QString kullaniciDogumTarihi;
    QString kullaniciDogumSaati;
    QString kullaniciDogumYeri;
    QString kullaniciBurc;
    QString kullaniciYukselen;
    QString kullaniciAyBurcu;
    QString kullaniciYasadigiSehir;
    QString kullaniciMeslekMemnun;
    QString kullaniciTakim;
    QString kullaniciTelefonSecim;
    QString kullaniciKacKardes;
    QString kullaniciKacCocuk;
    QString kullaniciBirCocukCins;
    QString kullaniciIkiCocukCins;
    QString kullaniciUcCocukCins;
    QString kullaniciEgitimde;
    QString kullaniciGozRengi;
    QString kullaniciHayatta;
    QString kullaniciMood;
    QString kullaniciSaglikDurumu;
    QString kullaniciAskHayati;
    QString kullaniciKariyer;
    QString kullaniciSaglikYakini;
    QString kullaniciBenSeniTanisam;
    QString kullaniciPlatonik;
    QString kullaniciEsleAra;
    QString kullaniciKimleYasiyor;
    QString kullaniciMaddiDurum;
    QString kullaniciEvlilikSuresi;
    QString kullaniciAyrilikNeKadar;
    QString kullaniciNeOgrencisi;

    // Six characters of the reading alphabet, each drawn uniformly.
    static QString CreateID(Random& random);
    // Fills the 37 profile fields from the chat variables.
    void fillProfile(const std::function<QString(const QString& name)>& variable);
};

// Records that stand beside the online readings and that nothing here reads yet.
struct FortuneData {
    QString id;
    QString fortune;
    int variableCount = 0;
    int priority = 0;
};

struct FortuneRawData : FortuneData {
    QString job, relationship, gender, year, month, day, hour, minute, city, mod, fortuneType;

    // How many of the nine fields from `job` to `city` are empty.
    int GetActiveVariableCount() const;
};

} // namespace lurova

LUROVA_ENUM(lurova::OnlineFalData::Type, "KahveFalManager+OnlineFalData+Type", premium, dertles, ruya)
LUROVA_RECORD(lurova::OnlineFalData, "KahveFalManager+OnlineFalData", fal, ID, type, userID, fotoCount,
              kullaniciAdi, kullaniciSoyadi, kullaniciCinsiyet, kullaniciYas, kullaniciMeslek,
              kullaniciMedeniDurum, kullaniciDogumTarihi, kullaniciDogumSaati, kullaniciDogumYeri,
              kullaniciBurc, kullaniciYukselen, kullaniciAyBurcu, kullaniciYasadigiSehir,
              kullaniciMeslekMemnun, kullaniciTakim, kullaniciTelefonSecim, kullaniciKacKardes,
              kullaniciKacCocuk, kullaniciBirCocukCins, kullaniciIkiCocukCins, kullaniciUcCocukCins,
              kullaniciEgitimde, kullaniciGozRengi, kullaniciHayatta, kullaniciMood, kullaniciSaglikDurumu,
              kullaniciAskHayati, kullaniciKariyer, kullaniciSaglikYakini, kullaniciBenSeniTanisam,
              kullaniciPlatonik, kullaniciEsleAra, kullaniciKimleYasiyor, kullaniciMaddiDurum,
              kullaniciEvlilikSuresi, kullaniciAyrilikNeKadar, kullaniciNeOgrencisi)
