// The number bricks' presets (the game variants, each with its field and pace) and the colour themes of each
// game, read from the shipped collection of that game.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace lurova {
class ShippedFiles;
}

namespace lurova::numbers {

enum class PriceType { Coins = 0, Ads = 1 };

struct Price {
    PriceType type = PriceType::Coins;
    int value = 0; // 0 is free
};

struct GamePreset {
    QString name; // the game id
    Price price;
    int columns = 5;
    int rows = 7;
    double speed = 1;      // cells a second
    double fallSpeed = 18; // cells a second once dropped
    double moveDuration = 0.1;
    double coinProbability = 0.1;
};

const std::vector<GamePreset>& gamePresets();

struct ThemePreset {
    QString name;
    Price price;
    QStringList labelColors;
    QStringList spriteColors;
    QStringList buttonColors;
    QString emptyColor;
    QString fieldColor;
    QString text;
    QString backgroundColor;
};

// "ThemesCollection" + the game id; none when it does not ship.
std::vector<ThemePreset> loadThemes(const ShippedFiles& shipped, const QString& gameId);
std::vector<ThemePreset> readThemes(const QString& xml);

} // namespace lurova::numbers
