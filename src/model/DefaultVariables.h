// The configuration defaults of the chat variables, the texts for a remembered text that is missing, and the
// named lists of the random pickers.
#pragma once

#include "model/Record.h"

#include <QString>

#include <vector>

namespace lurova {

struct DefaultVariables {
    // When a default is also written into the saved variables: never, at every start event, or on a new day.
    enum class ResetType { ifNotDefined, everyLaunch, daily };

    struct DefaultChatDegiskeni {
        QString degiskenAdi;
        QString degiskenDegeri;
        ResetType resetType = ResetType::ifNotDefined;
    };

    struct DefaultRenderedText {
        QString mod;
        QString standartAciklama;
    };

    struct RandomButton {
        QString butonAdi;
        std::vector<QString> butonIcerigi;
    };

    std::vector<DefaultChatDegiskeni> degiskenler;
    std::vector<DefaultRenderedText> modaGoreHafizaMetniBulunamadiAciklama;
    QString defaultHafizaMetniBulunamadiAciklama;
    std::vector<RandomButton> randomButtonlar;
};

} // namespace lurova

LUROVA_ENUM(lurova::DefaultVariables::ResetType, "DefaultVariables+ResetType", ifNotDefined, everyLaunch,
            daily)
LUROVA_RECORD(lurova::DefaultVariables::DefaultChatDegiskeni, "DefaultVariables+DefaultChatDegiskeni",
              degiskenAdi, degiskenDegeri, resetType)
LUROVA_RECORD(lurova::DefaultVariables::DefaultRenderedText, "DefaultVariables+DefaultRenderedText", mod,
              standartAciklama)
LUROVA_RECORD(lurova::DefaultVariables::RandomButton, "DefaultVariables+RandomButton", butonAdi, butonIcerigi)
LUROVA_RECORD(lurova::DefaultVariables, "DefaultVariables", degiskenler,
              modaGoreHafizaMetniBulunamadiAciklama, defaultHafizaMetniBulunamadiAciklama, randomButtonlar)
