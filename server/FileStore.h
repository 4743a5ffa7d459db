// Stored files by path, kept in the same database as the tree so that any copy of the server can serve them.
#pragma once

#include "server/NodePath.h"

#include <QByteArray>

#include <optional>

namespace lurova::server {

class Database;

class FileStore {
public:
    explicit FileStore(Database& database) : m_database(database) {}

    std::optional<QByteArray> read(const NodePath& path);
    // Replaces the file. Throws StoreError.
    void write(const NodePath& path, const QByteArray& content, qint64 nowMilliseconds);
    // False when there was none.
    bool remove(const NodePath& path);
    // The file's size, without reading it.
    std::optional<qint64> size(const NodePath& path);

private:
    Database& m_database;
};

} // namespace lurova::server
