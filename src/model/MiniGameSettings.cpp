/*
 * Tells whether a mode belongs to the block puzzle or the number bricks, and picks the mode that a
 * line clear or a merge stands for. Both tests compare whole strings, so an unset field matches an
 * empty mode.
 */
#include "model/MiniGameSettings.h"

namespace lurova {

bool TivraTrisSettings::IsTivraTrisMod(const QString& mode) const
{
    // `cikisModu` and `oyunSonuModu` are not compared, so neither keeps the game open unless a
    // listed field holds the same text.
    for (const QString* entry : {&genelMod, &yokEdilenSatir1, &yokEdilenSatir2, &yokEdilenSatir3,
                                 &yokEdilenSatir4, &yokEdilenSatirFazla, &bombaYerlestirme})
        if (mode == *entry)
            return true;
    for (const QString& shape : sekiller)
        if (mode == shape)
            return true;
    return false;
}

QString TivraTrisSettings::linesMode(int lines) const
{
    switch (lines) {
    case 1:
        return yokEdilenSatir1;
    case 2:
        return yokEdilenSatir2;
    case 3:
        return yokEdilenSatir3;
    case 4:
        return yokEdilenSatir4;
    // Five or more lines, but also zero or a negative count.
    default:
        return yokEdilenSatirFazla;
    }
}

bool Tivra2048Settings::IsTivra2048Mod(const QString& mode) const
{
    for (const QString* entry : {&genelMod, &Puan4Modu, &Puan8Modu, &Puan16Modu, &Puan32odu, &Puan64Modu,
                                 &Puan128Modu, &Puan256Modu, &Puan512Modu, &Puan1024Modu, &Puan2048Modu,
                                 &Puan5096Modu, &PuanCokFazlaModu, &cikisModu, &cikisVazgecmeModu})
        if (mode == *entry)
            return true;
    return false;
}

QString Tivra2048Settings::mergeMode(long long number) const
{
    const QString* byPower[] = {&Puan4Modu,    &Puan8Modu,    &Puan16Modu,  &Puan32odu,
                                &Puan64Modu,   &Puan128Modu,  &Puan256Modu, &Puan512Modu,
                                &Puan1024Modu, &Puan2048Modu, &Puan5096Modu};
    // Doubles along with the table: 4 takes the first entry, 4096 the eleventh, `Puan5096Modu`. A
    // number between powers, such as 6, matches none and ends up empty.
    long long value = 4;
    for (const QString* mode : byPower) {
        if (number == value)
            return *mode;
        value *= 2;
    }
    return number >= 8192 ? PuanCokFazlaModu : QString();
}

} // namespace lurova
