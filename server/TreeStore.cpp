/*
 * Maps a JSON tree onto rows of the table nodes, each holding a path and the JSON text below it. A
 * node is found either in the row at or above its path or by putting together the rows beneath it,
 * and both read and write try these in that order. Writes delete the affected rows and insert new
 * ones. This relies on no row lying above another, which write keeps up by changing a holding row
 * in place of adding one under it.
 */
#include "server/TreeStore.h"

#include "server/Database.h"

#include <QSqlQuery>

#include <algorithm>

namespace lurova::server {
namespace {

// The records of the tree. A path above them is cut further; anything not listed is one row per top key.
const QStringList kRecordPatterns = {
    "Users/*",
    "Admins/*",
    "OnlineFallar/*/*",
    "OnlineFalYanitlari/*",
    "SohbetIncelemeleri/Yanitlar/*",
    "SohbetIncelemeleri/TariheGore/*/*",
    "SohbetIncelemeleri/SohbeteGore/*/*",
    "ModUsage/*/*",
    "UsersInformation/*/*",
    "Time/*",
    "Versions/*",
    "OnlineTexts/*",
    "AiRelay/*/*",
};

bool matchesStart(const QString& pattern, const NodePath& path, bool exactly)
{
    const QStringList keys = pattern.split(u'/');
    if (keys.size() < path.keys.size() || (exactly && keys.size() != path.keys.size()))
        return false;
    for (qsizetype index = 0; index < path.keys.size(); ++index) {
        if (keys[index] != "*" && keys[index] != path.keys[index])
            return false;
    }
    return true;
}

// True where a record pattern goes deeper than `path`.
bool cutsBelow(const NodePath& path)
{
    if (path.isRoot())
        return true;
    // "OnlineFallar/a" has depth 2 and its pattern 3, so it is cut further; "OnlineFallar/a/b" is
    // not. A top key that starts no pattern is not cut either and stays one row.
    return std::ranges::any_of(kRecordPatterns, [&](const QString& pattern) {
        return pattern.count(u'/') + 1 > path.depth() && matchesStart(pattern, path, false);
    });
}

// Every key below `path`, as a range of the text order: "a/b/" up to "a/b0".
std::pair<QString, QString> rangeBelow(const NodePath& path)
{
    // "0" is the character right after "/", so the half-open range takes in "a/b/c" but neither
    // "a/b" itself nor "a/bc". This holds as long as the database compares text by character code.
    return {path.text() + u'/', path.text() + u'0'};
}

NodePath pathOf(const QString& text)
{
    return {text.split(u'/')};
}

} // namespace

bool TreeStore::isRecordRoot(const NodePath& path)
{
    return !path.isRoot() && !cutsBelow(path);
}

std::optional<TreeStore::Row> TreeStore::rowHolding(const NodePath& path)
{
    if (path.isRoot())
        return std::nullopt;
    QStringList candidates;
    QVariantList values;
    // For "a/b/c" this asks for "a", "a/b" and "a/b/c" in one query. As rows never nest, at most
    // one of them exists and the first result is enough.
    for (int depth = 1; depth <= path.depth(); ++depth)
        values << NodePath{path.keys.mid(0, depth)}.text();
    candidates.fill("?", values.size());
    QSqlQuery query = m_database.run(
        QString("SELECT path, value FROM nodes WHERE path IN (%1)").arg(candidates.join(u',')), values);
    if (!query.next())
        return std::nullopt;
    const QByteArray text = query.value(1).toByteArray();
    return Row{pathOf(query.value(0).toString()), Json::parse(text.begin(), text.end(), nullptr, false)};
}

Json TreeStore::assembleBelow(const NodePath& path)
{
    const auto [from, to] = rangeBelow(path);
    // The root has no prefix to build a range from, so it reads the whole table.
    QSqlQuery query = path.isRoot()
                          ? m_database.run("SELECT path, value FROM nodes ORDER BY path")
                          : m_database.run("SELECT path, value FROM nodes WHERE path >= ? AND path < ? "
                                           "ORDER BY path",
                                           {from, to});
    Json result;
    bool any = false;
    while (query.next()) {
        const QByteArray text = query.value(1).toByteArray();
        Json* node = &result;
        // Only the keys below `path` are walked: for "Users", the row "Users/a" is placed under
        // "a".
        for (const QString& key : pathOf(query.value(0).toString()).keys.mid(path.depth())) {
            // The result starts as null, and a child can only be put into an object.
            if (!node->is_object())
                *node = Json::object();
            node = &(*node)[toKey(key)];
        }
        *node = Json::parse(text.begin(), text.end(), nullptr, false);
        any = true;
    }
    return any ? normalized(result) : Json();
}

Json TreeStore::read(const NodePath& path)
{
    Json result;
    m_database.read([&] {
        // With a row at "Users/a", reading "Users/a/b" takes the node "b" out of that row's value.
        if (const auto row = rowHolding(path))
            result = nodeAt(row->value, path.keys.mid(row->path.depth()));
        else
            result = assembleBelow(path);
    });
    return result;
}

void TreeStore::removeFrom(const NodePath& path)
{
    if (path.isRoot()) {
        m_database.run("DELETE FROM nodes");
        return;
    }
    const auto [from, to] = rangeBelow(path);
    // The range starts after the "/", so the row at the path itself needs its own delete.
    m_database.run("DELETE FROM nodes WHERE path = ?", {path.text()});
    m_database.run("DELETE FROM nodes WHERE path >= ? AND path < ?", {from, to});
}

void TreeStore::insertRows(const NodePath& path, const Json& value, qint64 largestRecord)
{
    // Nothing is stored for null or an empty object. As write removes the old rows first, writing
    // either one deletes the node.
    if (value.is_null() || (value.is_object() && value.empty()))
        return;
    // An object with "a" and "b" written at "Users" becomes the rows "Users/a" and "Users/b". A
    // plain value or an array is not cut and is stored whole at its path.
    if (value.is_object() && cutsBelow(path)) {
        for (const auto& [key, child] : value.items())
            insertRows(path.child(QString::fromStdString(key)), child, largestRecord);
        return;
    }
    // Objects at the root were split above, so only other values get here.
    if (path.isRoot())
        throw StoreError("The root of the database holds only keys");
    const std::string text = value.dump();
    // Every write rewrites its record whole: a bound on the record keeps each write short.
    if (largestRecord > 0 && qint64(text.size()) > largestRecord)
        throw RecordTooLarge("The record would grow past its limit");
    m_database.run("INSERT INTO nodes (path, value) VALUES (?, ?)",
                   {path.text(), QString::fromStdString(text)});
}

bool TreeStore::write(const NodePath& path, const Json& value, qint64 nowMilliseconds,
                      const Precondition& precondition, qint64 largestRecord)
{
    if (path.isRoot() && !value.is_object() && !value.is_null())
        throw StoreError("The root of the database holds only keys");
    bool allowed = true;
    m_database.write([&] {
        const std::optional<Row> row = rowHolding(path);
        // The node lies inside a larger row, so that row is changed in memory and written back
        // whole. The size limit therefore counts the full row, not just the new value.
        if (row && row->path != path) {
            const QStringList inside = path.keys.mid(row->path.depth());
            const Json current = nodeAt(row->value, inside);
            // Refusing returns before the first delete, so the rows stay as they were.
            if (precondition && !(allowed = precondition(current)))
                return;
            Json changed = row->value;
            setNodeAt(changed, inside, resolvePlaceholders(value, current, nowMilliseconds));
            removeFrom(row->path);
            // Goes through insertRows again because a plain value stored at a path such as "Users"
            // may now have become an object that must be cut.
            insertRows(row->path, changed, largestRecord);
            return;
        }
        // Putting a subtree together can mean reading many rows, so it is done only for a
        // precondition or a placeholder that depends on the present value.
        const bool needsCurrent = precondition || containsPlaceholder(value);
        const Json current = !needsCurrent ? Json() : row ? row->value : assembleBelow(path);
        if (precondition && !(allowed = precondition(current)))
            return;
        // insertRows only adds, so the old rows must go first, including those whose keys the new
        // value no longer has.
        removeFrom(path);
        insertRows(path, normalized(resolvePlaceholders(value, current, nowMilliseconds)), largestRecord);
    });
    return allowed;
}

} // namespace lurova::server
