// The authored mode pickers: each names the mode that opens it, whether it is a picture wheel or a slider of
// cards, and its options, each with the chat variable it writes and the mode it hands back.
#pragma once

#include "model/PlayerData.h"
#include "model/Record.h"

#include <QString>

#include <vector>

namespace lurova {

struct WheelModSelectorData {
    struct WheelData {
        enum class Type { wheel, horizontal };
        struct Item {
            QString baslik;
            QString fotograf;
            QString ayarlananMod;
            PlayerData::ChatDegiskeni ayarlananDegiskenler;
        };

        Type type = Type::wheel;
        QString wheelPhoto;
        QString wheelPhotoHiglLight;
        std::vector<Item> items;
        QString wheelModu;
    };

    std::vector<WheelData> datas;

    // The first picker that the mode opens; null when none does.
    const WheelData* find(const QString& mode) const
    {
        for (const WheelData& data : datas)
            if (!mode.isEmpty() && data.wheelModu == mode)
                return &data;
        return nullptr;
    }
};

} // namespace lurova

LUROVA_ENUM(lurova::WheelModSelectorData::WheelData::Type, "WheelModSelectorData+WheelData+Type", wheel,
            horizontal)
LUROVA_RECORD(lurova::WheelModSelectorData::WheelData::Item, "WheelModSelectorData+WheelData+Item", baslik,
              fotograf, ayarlananMod, ayarlananDegiskenler)
LUROVA_RECORD(lurova::WheelModSelectorData::WheelData, "WheelModSelectorData+WheelData", type, wheelPhoto,
              wheelPhotoHiglLight, items, wheelModu)
LUROVA_RECORD(lurova::WheelModSelectorData, "WheelModSelectorData", datas)
