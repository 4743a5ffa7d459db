// The database's values: JSON trees whose children come in key order, and the two placeholders that the
// server fills in itself.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

namespace lurova::server {

using Json = nlohmann::ordered_json;

constexpr int kDeepestJson = 32;

struct ParsedJson {
    std::optional<Json> value;
    QString error;
};

// Refuses malformed text, nesting deeper than kDeepestJson, and object keys that the database cannot hold.
ParsedJson parseJson(const QByteArray& text);

// Integer keys first, by value, then the rest by their UTF-8 bytes.
bool keyBefore(const std::string& left, const std::string& right);

// Sorted children, with null members and empty objects dropped: the database holds no empty node.
Json normalized(const Json& value);

// The node below `keys`, or null. An array's elements are its keys 0, 1, ...
Json nodeAt(const Json& root, const QStringList& keys);

// Replaces the node below `keys`; null deletes it, and parents left empty go with it.
void setNodeAt(Json& root, const QStringList& keys, Json value);

// {".sv": "timestamp"} and {".sv": {"increment": n}}.
bool isTimestampPlaceholder(const Json& value);
bool isIncrementPlaceholder(const Json& value);
bool holdsPlaceholder(const Json& value);
// Anywhere in the tree.
bool containsPlaceholder(const Json& value);

// `value` with each placeholder replaced: the server's time in milliseconds, or the number found in
// `current` at the same place plus the increment.
Json resolvePlaceholders(const Json& value, const Json& current, qint64 nowMilliseconds);

// The text member of an object; empty when there is none or it is not text. Never throws.
inline std::string textAt(const Json& object, const char* name)
{
    if (!object.is_object())
        return {};
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

inline std::string toKey(const QString& key)
{
    return key.toStdString();
}

} // namespace lurova::server
