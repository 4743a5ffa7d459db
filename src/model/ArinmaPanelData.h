// The authored data of the cleansing panel: the modes it hands back at each step, the pictures and sounds of
// the cleansings, where the eyes sit, and the items whose share the scan measures.
#pragma once

#include "model/Record.h"

#include <QString>

#include <vector>

namespace lurova {

struct ArinmaPanelData {
    struct Point {
        float x = 0;
        float y = 0;
    };

    // One measured item: the chat variable its percentage goes into and its label in both languages.
    struct VariableData {
        QString degiskenKayitAdi;
        QString degiskenUIAdiTr;
        QString degiskenUIAdiEn;
    };

    // What a cleansing choice plays and the mode it hands back when it starts.
    struct Choice {
        QString picture;
        QString sound;
        QString startMod;
    };

    QString mod;
    QString cevapMod;
    QString sifaliSesMod;
    QString sifaliMetinMod;
    QString vefkOlusturmaMod;
    QString gyroModMod;
    QString cikisMod;
    QString cikisModSifaliSes;
    QString cikisModMetin;
    QString cikisModVefk;
    QString cikisModGyro;
    QString _sifaliSesPhoto;
    QString _sifaliMetinPhoto;
    QString _vefkOlusturma;
    QString _sifaliSesAudio;
    QString _sifaliMetinAudio;
    QString _vefkOlusturmaAudio;
    QString eyeFrame;
    QString eyeBall;
    Point eyeBallInitialPosition{140, 12.5f};
    Point eyeFrameInitialPosition{150, 3.8f};
    Point eyeOffset{15, 10};
    std::vector<VariableData> variables;

    // "ses", "metin" and "gyro" name their cleansings; any other id is the talisman.
    Choice GetData(const QString& id) const
    {
        if (id == "ses")
            return {_sifaliSesPhoto, _sifaliSesAudio, sifaliSesMod};
        if (id == "metin")
            return {_sifaliMetinPhoto, _sifaliMetinAudio, sifaliMetinMod};
        if (id == "gyro")
            return {{}, {}, gyroModMod};
        return {_vefkOlusturma, _vefkOlusturmaAudio, vefkOlusturmaMod};
    }
    // The exit mode that a choice puts in force.
    QString exitModOf(const QString& id) const
    {
        if (id == "ses")
            return cikisModSifaliSes;
        if (id == "metin")
            return cikisModMetin;
        if (id == "gyro")
            return cikisModGyro;
        return cikisModVefk;
    }
};

} // namespace lurova

LUROVA_RECORD(lurova::ArinmaPanelData::Point, "ArinmaPanelData+Point", x, y)
LUROVA_RECORD(lurova::ArinmaPanelData::VariableData, "ArinmaPanelData+VariableData", degiskenKayitAdi,
              degiskenUIAdiTr, degiskenUIAdiEn)
LUROVA_RECORD(lurova::ArinmaPanelData, "ArinmaPanelData", mod, cevapMod, sifaliSesMod, sifaliMetinMod,
              vefkOlusturmaMod, gyroModMod, cikisMod, cikisModSifaliSes, cikisModMetin, cikisModVefk,
              cikisModGyro, _sifaliSesPhoto, _sifaliMetinPhoto, _vefkOlusturma, _sifaliSesAudio,
              _sifaliMetinAudio, _vefkOlusturmaAudio, eyeFrame, eyeBall, eyeBallInitialPosition,
              eyeFrameInitialPosition, eyeOffset, variables)
