// The authored settings of the spin wheel: its own mode, the mode of a drag too weak to spin it, and the
// wheels that the chat variable "wheel mod" chooses by name.
#pragma once

#include "model/Record.h"

#include <QString>

#include <vector>

namespace lurova {

// One slice of a wheel.
struct SpinItem {
    struct WheelMod {
        QString mod;
        // The wheel stays open when this mode is handed back.
        bool wheeldaKal = false;
    };

    QString text;
    QString textEn;
    QString icon;
    // The slice's weight in the draw.
    int chance = 1;
    QString color = QStringLiteral("#FFFFFF");
    // A losing slice: no celebration, and the spin button stays off.
    bool isLose = false;
    WheelMod gidilecekMod;

    const QString& TextValue(bool turkish) const { return turkish ? text : textEn; }
    void setTextValue(bool turkish, const QString& value) { (turkish ? text : textEn) = value; }
};

// Where a label sits in its box.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct SpinWheelSettings {
    struct Wheel {
        QString wheelName;
        float spaceSize = 5;
        bool generateItemsText = true;
        float itemsTextPosition = 110;
        QString itemsTextColor = QStringLiteral("#FFFFFF");
        int itemsTextSize = 25;
        TextAnchor itemsTextAlignment = TextAnchor::MiddleCenter;
        bool itemsHasOutline = true;
        QString itemsOutlineColor = QStringLiteral("#000000");
        bool generateItemsIcon = true;
        float itemsIconPosition = 210;
        float itemsIconSize = 40;
        std::vector<SpinItem> items;
    };

    QString modWheel;
    QString modYavas;
    std::vector<Wheel> wheels;

    // The wheel's own mode, the too-slow mode, or a slice's mode that keeps the wheel open.
    bool IsSpinWheelMod(const QString& mode) const
    {
        if (mode.isEmpty())
            return false;
        if (mode == modWheel || mode == modYavas)
            return true;
        for (const Wheel& wheel : wheels)
            for (const SpinItem& item : wheel.items)
                if (item.gidilecekMod.mod == mode && item.gidilecekMod.wheeldaKal)
                    return true;
        return false;
    }
};

} // namespace lurova

LUROVA_RECORD(lurova::SpinItem::WheelMod, "SpinWheelManager+SpinItem+WheelMod", mod, wheeldaKal)
LUROVA_RECORD(lurova::SpinItem, "SpinWheelManager+SpinItem", text, textEn, icon, chance, color, isLose,
              gidilecekMod)
LUROVA_ENUM(lurova::TextAnchor, "TextAnchor", UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
            MiddleRight, LowerLeft, LowerCenter, LowerRight)
LUROVA_RECORD(lurova::SpinWheelSettings::Wheel, "SpinWheelSettings+Wheel", wheelName, spaceSize,
              generateItemsText, itemsTextPosition, itemsTextColor, itemsTextSize, itemsTextAlignment,
              itemsHasOutline, itemsOutlineColor, generateItemsIcon, itemsIconPosition, itemsIconSize, items)
LUROVA_RECORD(lurova::SpinWheelSettings, "SpinWheelSettings", modWheel, modYavas, wheels)
