// What the template engine reads of the player: the chat-variable store, the balances, the saved readings and
// the interface language. The engine only reads; `app/` gives it the player-state object behind this face.
#pragma once

#include "platform/Text.h"

#include <QString>

#include <optional>
#include <vector>

namespace lurova {

// One entry of the saved or the device-only list, found by its name.
struct StoredVariable {
    int position = 0; // in its own list, in store order
    QString value;
};

// One saved text of a named list (a reading, an inbox entry).
struct SavedText {
    QString text;
    QString photoId; // several ids joined by ","
};

class TemplateState {
public:
    virtual ~TemplateState() = default;

    // The first entry of that exact name, in store order.
    virtual std::optional<StoredVariable> savedVariable(const QString& name) const = 0;
    virtual std::optional<StoredVariable> deviceVariable(const QString& name) const = 0;

    virtual Language language() const = 0;
    virtual float gold() const = 0;
    virtual float diamonds() const = 0;

    // The entries of the first saved-text list of that name, oldest first; none when there is no such list.
    virtual std::optional<std::vector<SavedText>> savedTexts(const QString& listName) const = 0;
};

// The shipped configuration defaults that the engine reads.
struct TemplateDefaults {
    struct Variable {
        QString name;
        QString value;
    };
    struct RandomList {
        QString name;
        QStringList alternatives;
    };
    struct NotFoundText {
        QString listName;
        QString text;
    };

    std::vector<Variable> variables;
    std::vector<RandomList> randomLists;
    std::vector<NotFoundText> notFoundTexts;
    QString notFoundText;

    const QString* variable(const QString& name) const
    {
        for (const Variable& entry : variables) {
            if (entry.name == name)
                return &entry.value;
        }
        return nullptr;
    }
};

} // namespace lurova
