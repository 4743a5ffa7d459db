// The player's state and what reads it: language, settings assets, the store, saves, the templates.
#pragma once

#include "core/CurrentPlayerData.h"
#include "core/DateTimeOperations.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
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

    // A pointer to a member: this object keeps the ownership and must outlive whoever holds it.
    LocalizationManagerLurova* language() { return &m_language; }
    CurrentPlayerData* playerData() { return &m_playerData; }
    DateTimeOperations& dates() { return m_dates; }
    SaveData& saves() { return m_saves; }
    const ChatVariables& chatVariables() const { return m_chatVariables; }

private:
    // Construction follows this order, whatever the initialiser list says: m_playerData takes
    // m_language and m_saves, m_templateState takes m_playerData, and m_chatVariables takes both
    // template members. Moving one above something it uses would hand it an unconstructed object.
    LocalizationManagerLurova m_language;
    DateTimeOperations m_dates;
    SaveData m_saves;
    CurrentPlayerData m_playerData;
    PlayerTemplateState m_templateState;
    TemplateDefaults m_templateDefaults;
    ChatVariables m_chatVariables;
};

} // namespace lurova
