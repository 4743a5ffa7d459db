// Who may read and write what: one table of paths, for the database and for the files.
#pragma once

#include "server/JsonTree.h"
#include "server/NodePath.h"

#include <QString>

#include <functional>
#include <optional>

namespace lurova::server {

struct Caller {
    // Empty for a request without a valid token.
    QString uid;
    // Empty unless the address has been verified.
    QString verifiedEmail;
    bool isAdministrator = false;
    // The administrator has given the panel's password in this session: the panel's writes need it.
    bool panelUnlocked = false;
    // A token came with the request but the server does not know it (expired, signed out, deleted).
    bool presentedUnknownToken = false;
    bool isUser() const { return !uid.isEmpty(); }
};

// What a rule says of a request.
enum class Verdict {
    Allow,
    Refuse,
    // The request goes ahead only if the node there now passes `condition`, checked inside the write.
    AllowIf,
    // Answer null without looking.
    ReadsNull,
};

struct Decision {
    Verdict verdict = Verdict::Refuse;
    std::function<bool(const Json& current)> condition = {};
    // For reads: what the caller sees of the node.
    std::function<Json(const Json& node)> filter = {};
};

// A write's new value: null for a delete.
Decision decideDatabaseRead(const Caller& caller, const NodePath& path);
Decision decideDatabaseWrite(const Caller& caller, const NodePath& path, const Json& value);

constexpr qint64 kLargestProfilePhoto = 3145728;

bool mayReadFile(const Caller& caller, const NodePath& path);
bool mayWriteFile(const Caller& caller, const NodePath& path, qint64 size);

// "Admins/" + this is where the administrator record of an e-mail lies.
QString administratorKey(const QString& email);

} // namespace lurova::server
