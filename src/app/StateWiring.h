// The player's state and what reads it: language, settings assets, the store, saves, the templates.
#pragma once

#include "core/CurrentPlayerData.h"
#include "core/DateTimeOperations.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "core/SeasonNames.h"
#include "templates/ChatVariables.h"
#include "templates/PlayerTemplateState.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

struct Platform;

class StateWiring : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::LocalizationManagerLurova* language READ language CONSTANT)
    Q_PROPERTY(lurova::CurrentPlayerData* playerData READ playerData CONSTANT)

public:
    explicit StateWiring(const Platform& platform);

    LocalizationManagerLurova* language() { return &m_language; }
    CurrentPlayerData* playerData() { return &m_playerData; }
    DateTimeOperations& dates() { return m_dates; }
    SaveData& saves() { return m_saves; }
    const ChatVariables& chatVariables() const { return m_chatVariables; }
    // Today's season for the local start-up step, named by the templates.
    const SeasonNames& seasons() const { return m_seasons; }

private:
    class TemplateSeasons final : public SeasonNames {
    public:
        explicit TemplateSeasons(const ChatVariables& templates) : m_templates(templates) {}
        QString AyiMevsimeCevir(const QString& ay, const QString& mod) const override
        {
            return m_templates.AyiMevsimeCevir(ay, mod);
        }

    private:
        const ChatVariables& m_templates;
    };

    LocalizationManagerLurova m_language;
    DateTimeOperations m_dates;
    SaveData m_saves;
    CurrentPlayerData m_playerData;
    PlayerTemplateState m_templateState;
    TemplateDefaults m_templateDefaults;
    ChatVariables m_chatVariables;
    TemplateSeasons m_seasons{m_chatVariables};
};

} // namespace lurova
