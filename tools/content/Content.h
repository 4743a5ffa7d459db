// Everything authored under the content folder, read and bound: the chats of the packages, the settings
// assets, and the names of the pictures and sounds that ship beside them.
#pragma once

#include "content/Bind.h"
#include "content/Report.h"
#include "model/PreferencesObject.h"
#include "model/Sohbet.h"

#include <nlohmann/json.hpp>

#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace lurova::content {

// One chat as the author wrote it, and where.
struct AuthoredChat {
    Where where;
    Sohbet chat;
};

// One settings asset: a record read from settings/<name>.yaml and shipped as settings/<name>.json.
class Asset {
public:
    virtual ~Asset() = default;
    virtual void bind(const Node& tree, Binder& binder) = 0;
    virtual nlohmann::ordered_json json() const = 0;
    // The bound record, of the type that the asset's row names.
    virtual const void* record() const = 0;
    // The chats that the asset carries (the built-in ones), for the checks.
    virtual std::vector<const Sohbet*> chats() const { return {}; }

    QString name;
    Where where;
};

class Content {
public:
    // Reads the folder; what cannot be read or bound goes to the report.
    explicit Content(QString root);

    const QString& root() const { return m_root; }
    Report& report() { return m_report; }
    const Report& report() const { return m_report; }

    const std::vector<std::unique_ptr<AuthoredChat>>& chats() const { return m_chats; }
    const std::vector<std::unique_ptr<Asset>>& assets() const { return m_assets; }
    const Asset* asset(const QString& name) const;
    // The preferences asset, or a new one when the folder has none.
    const PreferencesObject& preferences() const;

    // Where a value of a bound record was written; `fallback` for a value left at its default.
    template <class T>
    Where where(const T& value, const Where& fallback) const
    {
        return m_binder.where(value, fallback);
    }

    bool hasPicture(const QString& name) const { return m_pictures.contains(name); }
    bool hasSound(const QString& name) const { return m_sounds.contains(name); }
    // Where the chats are, for problems that belong to no single line.
    Where chatsFolder() const;

private:
    void readChats();
    void readSettings();

    QString m_root;
    Report m_report;
    Binder m_binder;
    std::vector<std::unique_ptr<AuthoredChat>> m_chats;
    std::vector<std::unique_ptr<Asset>> m_assets;
    QSet<QString> m_pictures;
    QSet<QString> m_sounds;
};

} // namespace lurova::content
