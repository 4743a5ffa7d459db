/*
 * Holds the built-in table of game variants and turns a game's shipped XML collection into themes.
 * loadThemes() finds the file by game id and hands its text to readThemes(), which parses without
 * touching any file.
 */
#include "minigames/numbers/BricksThemes.h"

#include "platform/Files.h"
#include "platform/ShippedFiles.h"

#include <QXmlStreamReader>

namespace lurova::numbers {

const std::vector<GamePreset>& gamePresets()
{
    static const std::vector<GamePreset> presets{
        {"tuglalar-sakin", {PriceType::Coins, 0}, 5, 7, 0.8, 18, 0.1, 0.1},
        {"tuglalar-canli", {PriceType::Coins, 300}, 5, 7, 1.2, 22, 0.08, 0.15},
    };
    return presets;
}

std::vector<ThemePreset> readThemes(const QString& xml)
{
    std::vector<ThemePreset> themes;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement ||
            reader.name() != QLatin1String("ThemePreset"))
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        const auto list = [&](const char* name) {
            return a.value(QLatin1String(name)).toString().split(u',', Qt::SkipEmptyParts);
        };
        ThemePreset theme;
        theme.name = a.value("name").toString();
        // A missing attribute is an empty text, which toInt() turns into 0: without priceType and
        // price a theme is free and priced in coins.
        theme.price = {a.value("priceType").toInt() == 1 ? PriceType::Ads : PriceType::Coins,
                       a.value("price").toInt()};
        theme.labelColors = list("labelColors");
        theme.spriteColors = list("spriteColors");
        theme.buttonColors = list("buttonColors");
        theme.emptyColor = a.value("emptyColor").toString();
        theme.fieldColor = a.value("fieldColor").toString();
        theme.text = a.value("text").toString();
        theme.backgroundColor = a.value("backgroundColor").toString();
        // A theme without a name or without a sprite colour is skipped, and the others still load.
        if (!theme.name.isEmpty() && !theme.spriteColors.isEmpty())
            themes.push_back(std::move(theme));
    }
    // An XML error also discards the themes read before it, so a broken file gives none rather
    // than part of its list.
    if (reader.hasError())
        return {};
    return themes;
}

std::vector<ThemePreset> loadThemes(const ShippedFiles& shipped, const QString& gameId)
{
    const auto bytes = readFile(shipped.path("games/numbers/Themes/ThemesCollection" + gameId + ".xml"));
    return bytes ? readThemes(QString::fromUtf8(*bytes)) : std::vector<ThemePreset>{};
}

} // namespace lurova::numbers
