// What an AI request that fails gives back, by the chat mode it was made in.
#pragma once

#include "model/Record.h"

#include <QString>

#include <vector>

namespace lurova {

struct ChatGptSettings {
    struct GptMod {
        // Matched exactly against the mode.
        QString mod;
        float gold = 0;
        float diamond = 0;
    };

    // The first row of the mode; null when there is none.
    const GptMod* priceOf(const QString& mod) const
    {
        for (const GptMod& row : gptMods)
            if (row.mod == mod)
                return &row;
        return nullptr;
    }

    std::vector<GptMod> gptMods;
};

} // namespace lurova

LUROVA_RECORD(lurova::ChatGptSettings::GptMod, "ChatGptSettings+GptMod", mod, gold, diamond)
LUROVA_RECORD(lurova::ChatGptSettings, "ChatGptSettings", gptMods)
