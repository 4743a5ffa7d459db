// The authored data of the finger swipe panel: the mode that opens it and its variants, chosen by the chat
// variable "kaydirma mod": what each hands back, how its trail looks and how long the rubbing takes.
#pragma once

#include "model/Record.h"

#include <QString>

#include <vector>

namespace lurova {

struct SwipeFingerData {
    // A value drawn between two bounds; equal bounds make a constant.
    struct Range {
        float min = 0;
        float max = 0;
    };
    // A colour drawn between two "#RRGGBB" colours; one alone is a constant.
    struct ColorRange {
        QString from;
        QString to;
    };

    struct SwipeMod {
        QString swipeMod;
        QString endMod = "ana menu";
        // Particle pictures; one is drawn per opening.
        std::vector<QString> randomTextures;
        ColorRange color{"#E8C170", "#F4EFFF"};
        Range startSize{10, 22};
        Range startRotation{0, 360};
        Range startSpeed{20, 60};
        float swipeDuration = 2;

        QString GetEndMod(const QString&) const { return endMod; }
    };

    QString mod;
    std::vector<SwipeMod> swipeMods;

    bool IsSwipeMod(const QString& value) const { return !mod.isEmpty() && value == mod; }
};

} // namespace lurova

LUROVA_RECORD(lurova::SwipeFingerData::Range, "SwipeFingerData+Range", min, max)
LUROVA_RECORD(lurova::SwipeFingerData::ColorRange, "SwipeFingerData+ColorRange", from, to)
LUROVA_RECORD(lurova::SwipeFingerData::SwipeMod, "SwipeFingerData+SwipeMod", swipeMod, endMod, randomTextures,
              color, startSize, startRotation, startSpeed, swipeDuration)
LUROVA_RECORD(lurova::SwipeFingerData, "SwipeFingerData", mod, swipeMods)
