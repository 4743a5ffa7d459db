// The authored settings of the card deck: the mode that opens it and its decks, which the chat variable
// "card swipe mod" chooses by key.
#pragma once

#include "model/Record.h"
#include "readings/panels/Variants.h"

#include <QString>

#include <vector>

namespace lurova {

struct CardSwipeData {
    struct Data {
        // Shown in order, as written.
        std::vector<QString> texts;
        QString swipeMod;
        QString endMod = kDefaultHandBack;
        QString cardColor = QStringLiteral("#FFFFFF");
        QString textColor = QStringLiteral("#000000");
        // Seconds of one slide.
        float changeDuration = 0.5f;
    };

    QString mod;
    std::vector<Data> swipeModes;

    bool IsSwipeMode(const QString& mode) const { return !mod.isEmpty() && mode == mod; }
};

} // namespace lurova

LUROVA_RECORD(lurova::CardSwipeData::Data, "CardSwipeData+Data", texts, swipeMod, endMod, cardColor,
              textColor, changeDuration)
LUROVA_RECORD(lurova::CardSwipeData, "CardSwipeData", mod, swipeModes)
