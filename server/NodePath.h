// A checked path into the database tree or the file store, as the HTTP layer and the operator give it.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lurova::server {

struct NodePath {
    QStringList keys;

    bool isRoot() const { return keys.isEmpty(); }
    int depth() const { return static_cast<int>(keys.size()); }
    QString text() const { return keys.join(u'/'); }
    NodePath parent() const { return {keys.mid(0, keys.size() - 1)}; }
    NodePath child(const QString& key) const { return {keys + QStringList{key}}; }
    bool startsWith(const NodePath& prefix) const;
    bool operator==(const NodePath&) const = default;
};

// A parsed path, or why it was refused.
struct ParsedPath {
    std::optional<NodePath> path;
    QString error;
};

constexpr int kDeepestPath = 32;

// Keys separated by "/", percent-encoded or not. One trailing slash is allowed; empty keys, "." and "..",
// and characters that no database key holds are refused.
ParsedPath parseDatabasePath(const QString& raw);
// The same rules for file names: every part a plain file name.
ParsedPath parseFilePath(const QString& raw);

} // namespace lurova::server
