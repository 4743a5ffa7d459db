// The authored settings of the four mini-games: the modes that keep each open, the modes its play events hand
// to the chat, its end mode and its level table. One asset per game.
#pragma once

#include "model/LevelData.h"
#include "model/Record.h"

#include <QString>

#include <vector>

namespace lurova {

// The block puzzle.
struct TivraTrisSettings {
    QString genelMod;
    // Handing this to the chat removes the game: it lies outside the set.
    QString cikisModu;
    QString oyunSonuModu;
    std::vector<LevelData> levelDatas;
    QString yokEdilenSatir1;
    QString yokEdilenSatir2;
    QString yokEdilenSatir3;
    QString yokEdilenSatir4;
    QString yokEdilenSatirFazla;
    QString bombaYerlestirme;
    // A device-only variable that a new game empties.
    QString oyunSonuMesajiDegiskenAdi;
    // Carried for the authors; nothing reads them.
    QString oyunSonuMesajiHamleKalmadi;
    QString oyunSonuMesajiBombaPatladi;
    QString oyunSonuMesajiSureDoldu;
    // The mode handed back when the shape of that id is placed.
    std::vector<QString> sekiller;

    bool IsTivraTrisMod(const QString& mode) const;
    // The mode of clearing that many lines at once.
    QString linesMode(int lines) const;
};

// The number bricks.
struct Tivra2048Settings {
    QString genelMod;
    QString cikisModu;
    QString cikisVazgecmeModu;
    QString oyunSonuModu;
    std::vector<LevelData> levelDatas;
    QString Puan4Modu;
    QString Puan8Modu;
    QString Puan16Modu;
    QString Puan32odu;
    QString Puan64Modu;
    QString Puan128Modu;
    QString Puan256Modu;
    QString Puan512Modu;
    QString Puan1024Modu;
    QString Puan2048Modu;
    QString Puan5096Modu;
    QString PuanCokFazlaModu;
    // The chance in percent that a merge is handed to the chat.
    int sohbetEtmeSansi = 50;

    bool IsTivra2048Mod(const QString& mode) const;
    // The mode of a merge that made this number; empty below 4.
    QString mergeMode(long long number) const;
};

// The runner and the dots game: their sets are fixed, so these fields only name the end.
struct TivraFlowSettings {
    QString genelMod;
    QString cikisModu;
    QString oyunSonuModu;
    std::vector<LevelData> levelDatas;
};

struct LurovaDotsSettings {
    QString genelMod;
    QString cikisModu;
    QString oyunSonuModu;
    std::vector<LevelData> levelDatas;
};

} // namespace lurova

LUROVA_RECORD(lurova::TivraTrisSettings, "TivraTrisSettings", genelMod, cikisModu, oyunSonuModu, levelDatas,
              yokEdilenSatir1, yokEdilenSatir2, yokEdilenSatir3, yokEdilenSatir4, yokEdilenSatirFazla,
              bombaYerlestirme, oyunSonuMesajiDegiskenAdi, oyunSonuMesajiHamleKalmadi,
              oyunSonuMesajiBombaPatladi, oyunSonuMesajiSureDoldu, sekiller)
LUROVA_RECORD(lurova::Tivra2048Settings, "Tivra2048Settings", genelMod, cikisModu, cikisVazgecmeModu,
              oyunSonuModu, levelDatas, Puan4Modu, Puan8Modu, Puan16Modu, Puan32odu, Puan64Modu, Puan128Modu,
              Puan256Modu, Puan512Modu, Puan1024Modu, Puan2048Modu, Puan5096Modu, PuanCokFazlaModu,
              sohbetEtmeSansi)
LUROVA_RECORD(lurova::TivraFlowSettings, "TivraFlowSettings", genelMod, cikisModu, oyunSonuModu, levelDatas)
LUROVA_RECORD(lurova::LurovaDotsSettings, "LurovaDotsSettings", genelMod, cikisModu, oyunSonuModu, levelDatas)
