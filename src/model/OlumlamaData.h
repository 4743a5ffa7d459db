// The authored data of the affirmation panel: its two modes, the mode it hands back when closed, how many
// further texts are asked for between two interstitial adverts, and its pictures.
#pragma once

#include "model/Record.h"

#include <QString>

#include <vector>

namespace lurova {

struct OlumlamaData {
    // The mode that starts the activity; the panel itself does not read it.
    QString modStart;
    QString olumlamaMod;
    QString ozluSozMod;
    QString exitMod;
    int swipesBeforeAd = 10;
    // The logo behind the text, for affirmations and for quotes.
    QString olumlamaTransationSp;
    QString ozluSozTransationSp;
    // Drawn at random for every text.
    std::vector<QString> panelBackgroundImages;

    bool IsOlumlamaMod(const QString& mod) const
    {
        return !mod.isEmpty() && (mod == olumlamaMod || mod == ozluSozMod);
    }
};

} // namespace lurova

LUROVA_RECORD(lurova::OlumlamaData, "OlumlamaData", modStart, olumlamaMod, ozluSozMod, exitMod,
              swipesBeforeAd, olumlamaTransationSp, ozluSozTransationSp, panelBackgroundImages)
