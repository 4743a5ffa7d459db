// The template engine's view of the player-state object: its chat-variable store, balances, saved readings
// and the interface language, and the shipped defaults in the form that the engine reads.
#pragma once

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "templates/TemplateState.h"

#include <QHash>

namespace lurova {

class PlayerTemplateState final : public TemplateState {
public:
    PlayerTemplateState(const CurrentPlayerData& player, const LocalizationManagerLurova& language);

    std::optional<StoredVariable> savedVariable(const QString& name) const override;
    std::optional<StoredVariable> deviceVariable(const QString& name) const override;
    Language language() const override { return m_language.language(); }
    float gold() const override;
    float diamonds() const override;
    std::optional<std::vector<SavedText>> savedTexts(const QString& listName) const override;

private:
    // Where each name first stands in one list. The store grows with every chat, and the engine looks names
    // up many times a text, so a scan of the list each time would cost in proportion to its length.
    struct Positions {
        const void* entries = nullptr;
        size_t size = 0;
        QHash<QString, int> first;
    };

    const CurrentPlayerData& m_player;
    const LocalizationManagerLurova& m_language;
    mutable Positions m_saved;
    mutable Positions m_device;
};

TemplateDefaults templateDefaultsOf(const DefaultVariables& defaults);

} // namespace lurova
