// The device-only record: what this device has seen and been told, kept in the device file and never
// uploaded.
#pragma once

#include "model/PlayerData.h"
#include "model/Record.h"
#include "model/RenderedText.h"

#include <QString>

#include <optional>
#include <vector>

namespace lurova {

struct LocalPlayerData {
    // For each group of online greeting texts, the indexes not shown yet.
    struct KarsilamaMetniData {
        std::vector<int> karsilama;
        std::vector<int> duzenleme;
        std::vector<int> falHaklari;
        std::vector<int> gelenKutusu;
    };

    std::vector<QString> dahaOnceGelenSohbetler;
    std::vector<QString> releaseVersions;
    QString lastAndroidVersion;
    QString lastIOSVersion;
    bool showUpdateNotification = false;
    // Absent counts as empty.
    std::optional<std::vector<QString>> closedMods;
    bool bakimDurumu = false;
    // An older inbox kept on the device; absent once it has moved into the player record.
    std::optional<std::vector<RenderedText>> renderedTexts = std::vector<RenderedText>{};
    std::vector<QString> alinanOnlineMesajlar;
    std::optional<KarsilamaMetniData> karsilamaMetniData = KarsilamaMetniData{};
    std::vector<PlayerData::ChatDegiskeni> yerelChatDegiskenleri;
};

} // namespace lurova

LUROVA_RECORD(lurova::LocalPlayerData::KarsilamaMetniData,
              "CurrentPlayerData+LocalPlayerData+KarsilamaMetniData", karsilama, duzenleme, falHaklari,
              gelenKutusu)
LUROVA_RECORD(lurova::LocalPlayerData, "CurrentPlayerData+LocalPlayerData", dahaOnceGelenSohbetler,
              releaseVersions, lastAndroidVersion, lastIOSVersion, showUpdateNotification, closedMods,
              bakimDurumu, renderedTexts, alinanOnlineMesajlar, karsilamaMetniData, yerelChatDegiskenleri)
