// The player records that the state works on, until the shared record headers arrive.
#pragma once

#include <QString>

#include <vector>

namespace lurova::standin {

struct PlayerData {
    struct ChatDegiskeni {
        QString degiskenAdi;
        QString degiskenDegeri;
    };
    std::vector<ChatDegiskeni> chatDegiskenleri;
};

struct LocalPlayerData {
    std::vector<QString> dahaOnceGelenSohbetler;
    QString lastAndroidVersion;
    QString lastIOSVersion;
    std::vector<PlayerData::ChatDegiskeni> yerelChatDegiskenleri;
};

struct DefaultVariables {
    enum class ResetType { ifNotDefined, everyLaunch, daily };
    struct DefaultChatDegiskeni {
        QString degiskenAdi;
        QString degiskenDegeri;
        ResetType resetType = ResetType::ifNotDefined;
    };
    std::vector<DefaultChatDegiskeni> degiskenler;
};

} // namespace lurova::standin

namespace lurova {
using standin::DefaultVariables;
using standin::LocalPlayerData;
using standin::PlayerData;
} // namespace lurova
