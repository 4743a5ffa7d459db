#include "server/FileStore.h"

#include "server/Database.h"

#include <QSqlQuery>

namespace lurova::server {

std::optional<QByteArray> FileStore::read(const NodePath& path)
{
    std::optional<QByteArray> content;
    m_database.read([&] {
        QSqlQuery query = m_database.run("SELECT content FROM files WHERE path = ?", {path.text()});
        if (query.next())
            content = query.value(0).toByteArray();
    });
    return content;
}

std::optional<qint64> FileStore::size(const NodePath& path)
{
    std::optional<qint64> bytes;
    m_database.read([&] {
        QSqlQuery query = m_database.run("SELECT length(content) FROM files WHERE path = ?", {path.text()});
        if (query.next())
            bytes = query.value(0).toLongLong();
    });
    return bytes;
}

void FileStore::write(const NodePath& path, const QByteArray& content, qint64 nowMilliseconds)
{
    m_database.write([&] {
        m_database.run(
            "INSERT INTO files (path, content, updated) VALUES (?, ?, ?) ON CONFLICT (path) DO UPDATE "
            "SET content = excluded.content, updated = excluded.updated",
            {path.text(), content, nowMilliseconds});
    });
}

bool FileStore::writeWithin(const NodePath& path, const QByteArray& content, qint64 nowMilliseconds,
                            const QStringList& prefixes, qint64 largestTotal, int mostFiles)
{
    bool fits = true;
    m_database.write([&] {
        qint64 bytes = content.size();
        qint64 files = 1;
        for (const QString& prefix : prefixes) {
            // Every path that starts with the prefix sorts below the prefix with its last character raised.
            QString end = prefix;
            end.back() = QChar(end.back().unicode() + 1);
            QSqlQuery query = m_database.run(
                "SELECT count(*), coalesce(sum(length(content)), 0) FROM files WHERE path >= ? AND path < ? "
                "AND path <> ?",
                {prefix, end, path.text()});
            if (query.next()) {
                files += query.value(0).toLongLong();
                bytes += query.value(1).toLongLong();
            }
        }
        fits = (largestTotal <= 0 || bytes <= largestTotal) && (mostFiles <= 0 || files <= mostFiles);
        if (fits)
            m_database.run(
                "INSERT INTO files (path, content, updated) VALUES (?, ?, ?) ON CONFLICT (path) DO UPDATE "
                "SET content = excluded.content, updated = excluded.updated",
                {path.text(), content, nowMilliseconds});
    });
    return fits;
}

bool FileStore::remove(const NodePath& path)
{
    bool removed = false;
    m_database.write([&] {
        removed = m_database.run("DELETE FROM files WHERE path = ?", {path.text()}).numRowsAffected() > 0;
    });
    return removed;
}

} // namespace lurova::server
