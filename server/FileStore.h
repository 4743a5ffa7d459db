// Stored files by path, kept in the same database as the tree so that any copy of the server can serve them.
#pragma once

#include "server/NodePath.h"

#include <QByteArray>
#include <QStringList>

#include <optional>

namespace lurova::server {

class Database;

class FileStore {
public:
    explicit FileStore(Database& database) : m_database(database) {}

    std::optional<QByteArray> read(const NodePath& path);
    // Replaces the file. Throws StoreError.
    void write(const NodePath& path, const QByteArray& content, qint64 nowMilliseconds);
    // Replaces the file if, with it, the files whose paths start with one of `prefixes` stay within
    // `largestTotal` bytes and `mostFiles` files (0: no bound). False, changing nothing, when they would not.
    bool writeWithin(const NodePath& path, const QByteArray& content, qint64 nowMilliseconds,
                     const QStringList& prefixes, qint64 largestTotal, int mostFiles);
    // False when there was none.
    bool remove(const NodePath& path);
    // The file's size, without reading it.
    std::optional<qint64> size(const NodePath& path);

private:
    Database& m_database;
};

} // namespace lurova::server
