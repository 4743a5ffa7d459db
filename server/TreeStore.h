// The JSON tree of the database, kept as rows: each record (a user, a reading, a counter...) is one row, so
// that writing one never rewrites the others.
#pragma once

#include "server/JsonTree.h"
#include "server/NodePath.h"

#include <functional>
#include <stdexcept>

namespace lurova::server {

class Database;

// A write that would leave a record larger than the caller allows; nothing changed.
struct RecordTooLarge : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TreeStore {
public:
    // Decides, inside the write, whether it may go ahead, given the node that is there now.
    using Precondition = std::function<bool(const Json& current)>;

    explicit TreeStore(Database& database) : m_database(database) {}

    Database& database() { return m_database; }

    // The node with its children in key order; null when it holds nothing.
    Json read(const NodePath& path);
    // Replaces the node (null deletes it), filling in the placeholders. False when the precondition refused;
    // nothing changed then. Throws StoreError, and RecordTooLarge when a record would outgrow
    // `largestRecord` bytes of JSON (0: any size).
    bool write(const NodePath& path, const Json& value, qint64 nowMilliseconds,
               const Precondition& precondition = {}, qint64 largestRecord = 0);

    // Where the tree is cut into rows: a record lies at one of these, "*" being any key.
    static bool isRecordRoot(const NodePath& path);

private:
    struct Row {
        NodePath path;
        Json value;
    };

    std::optional<Row> rowHolding(const NodePath& path);
    Json assembleBelow(const NodePath& path);
    void removeFrom(const NodePath& path);
    void insertRows(const NodePath& path, const Json& value, qint64 largestRecord);

    Database& m_database;
};

} // namespace lurova::server
