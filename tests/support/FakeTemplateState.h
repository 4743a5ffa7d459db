// The player as the template engine sees it: chat variables kept exactly as given, balances, saved texts and
// a language, all set by the test.
#pragma once

#include "templates/TemplateState.h"

#include <QHash>

namespace lurova::test {

class FakeTemplateState final : public TemplateState {
public:
    // A saved or device-only entry, written as given; a name already there gets the new value.
    void save(const QString& name, const QString& value) { write(m_saved, name, value); }
    void keepOnDevice(const QString& name, const QString& value) { write(m_device, name, value); }

    std::optional<StoredVariable> savedVariable(const QString& name) const override
    {
        return find(m_saved, name);
    }
    std::optional<StoredVariable> deviceVariable(const QString& name) const override
    {
        return find(m_device, name);
    }

    Language language() const override { return interfaceLanguage; }
    float gold() const override { return goldBalance; }
    float diamonds() const override { return diamondBalance; }

    std::optional<std::vector<SavedText>> savedTexts(const QString& listName) const override
    {
        const auto found = lists.find(listName);
        return found == lists.end() ? std::nullopt : std::optional(*found);
    }

    Language interfaceLanguage = Language::Turkish;
    float goldBalance = 0;
    float diamondBalance = 0;
    QHash<QString, std::vector<SavedText>> lists;

private:
    struct List {
        QList<std::pair<QString, QString>> entries;
        QHash<QString, int> positions;
    };

    static void write(List& list, const QString& name, const QString& value)
    {
        if (const auto at = list.positions.find(name); at != list.positions.end()) {
            list.entries[*at].second = value;
            return;
        }
        list.positions.insert(name, int(list.entries.size()));
        list.entries.append({name, value});
    }

    static std::optional<StoredVariable> find(const List& list, const QString& name)
    {
        const auto at = list.positions.find(name);
        if (at == list.positions.end())
            return std::nullopt;
        return StoredVariable{*at, list.entries[*at].second};
    }

    List m_saved;
    List m_device;
};

} // namespace lurova::test
