/*
 * Decides from a caller and a path whether a database node or a file may be read or written. For
 * the database, ruleFor picks the longest pattern in one table that covers the path, owns compares
 * the "$uid" key with the caller, and the rule's function turns this into a Decision; a path that
 * no pattern covers is refused. Conditions and filters are only handed back here, to be run on the
 * node by whoever carries out the request. Files do not use the table: their two functions test
 * the top folder, the depth and the name.
 */
#include "server/AccessRules.h"

#include <algorithm>

namespace lurova::server {
namespace {

// `owns`: the key where the pattern has "$uid" is the caller's own id.
using Read = Decision (*)(const Caller&, bool owns, bool exact);
using Write = Decision (*)(const Caller&, bool owns, const Json& value, bool exact);

// "$uid" matches the caller's own user id only; "*" matches any key.
struct Rule {
    const char* pattern;
    Read read;
    Write write;
};

Decision allow()
{
    return {.verdict = Verdict::Allow};
}

Decision refuse()
{
    // A Decision starts out as Refuse, so an empty one refuses. The two decide functions rely on
    // the same default when no rule is found.
    return {};
}

// The condition runs later, on the node as it is then, so it must hold copies of what it needs and
// not refer to the caller.
Decision allowIf(std::function<bool(const Json&)> condition)
{
    return {.verdict = Verdict::AllowIf, .condition = std::move(condition)};
}

Decision anyone(const Caller&, bool, bool)
{
    return allow();
}

Decision user(const Caller& caller, bool, bool)
{
    return caller.isUser() ? allow() : refuse();
}

Decision administrator(const Caller& caller, bool, bool)
{
    return caller.isAdministrator ? allow() : refuse();
}

Decision userOnOneNode(const Caller& caller, [[maybe_unused]] bool owns, bool exact)
{
    return exact ? user(caller, owns, exact) : administrator(caller, owns, exact);
}

// The owner is the key that "$uid" stands for; the rules below check it before they are called.
Decision owner(const Caller& caller, bool owns, bool)
{
    return caller.isUser() && owns ? allow() : refuse();
}

Decision ownerOrAdministrator(const Caller& caller, bool owns, bool)
{
    return (caller.isUser() && owns) || caller.isAdministrator ? allow() : refuse();
}

// An administrator record, without its password, to the account of exactly that verified e-mail: the key
// alone is not enough, since "a.b@x" and "ab@x" share one. Null for everyone else.
Decision administratorRecord(const Caller& caller, bool, bool exact)
{
    // Below the record the filter would get a lone field with no e-mail to compare, so only the
    // record itself is answered.
    if (!caller.isUser() || !exact)
        return refuse();
    // The verdict is Allow even for a stranger to the record; it is the filter that turns the
    // answer into null.
    return {.verdict = Verdict::Allow,
            .filter = [email = caller.verifiedEmail.toStdString()](const Json& record) {
                // A caller without a verified address has an empty e-mail here, which must not
                // match a record whose own e-mail is empty.
                if (email.empty() || !record.is_object() || textAt(record, "email") != email)
                    return Json();
                Json visible = record;
                visible.erase("password");
                visible.erase("passwordHash");
                return visible;
            }};
}

// An administrator may read any review. Another user is allowed on condition that the node is
// absent or names that user as its userID. Anything deeper is for administrators only, since a
// single field of a review does not tell who wrote it.
Decision reviewAuthor(const Caller& caller, [[maybe_unused]] bool owns, bool exact)
{
    if (!exact)
        return administrator(caller, owns, exact);
    if (!caller.isUser())
        return refuse();
    if (caller.isAdministrator)
        return allow();
    const QString uid = caller.uid;
    return {.verdict = Verdict::AllowIf, .condition = [uid](const Json& review) {
                return review.is_null() ||
                       (review.is_object() && textAt(review, "userID") == uid.toStdString());
            }};
}

Decision nobody(const Caller&, bool, const Json&, bool)
{
    return refuse();
}

// The caller is not looked at, only the value: whoever asks can set the node to the timestamp
// placeholder and to nothing else.
Decision timestampOnly(const Caller&, bool, const Json& value, bool exact)
{
    return exact && isTimestampPlaceholder(value) ? allow() : refuse();
}

// Being an administrator is enough to read another user's node, but writing it takes an unlocked
// panel. The value is not looked at, so a delete passes on the same terms.
Decision ownerOrAdministratorWrites(const Caller& caller, [[maybe_unused]] bool owns, const Json&, bool)
{
    return (caller.isUser() && owns) || caller.panelUnlocked ? allow() : refuse();
}

Decision administratorWrites(const Caller& caller, [[maybe_unused]] bool owns, const Json&, bool)
{
    return caller.panelUnlocked ? allow() : refuse();
}

// A null value is a delete, so entries can be cleared through this rule but not added or changed.
Decision administratorDeletes(const Caller& caller, [[maybe_unused]] bool owns, const Json& value, bool)
{
    return caller.isAdministrator && value.is_null() ? allow() : refuse();
}

// The depth is not looked at: an owner may delete the whole node under the own key or just a part
// of it.
Decision ownerDeletes(const Caller& caller, [[maybe_unused]] bool owns, const Json& value, bool)
{
    return caller.isUser() && owns && value.is_null() ? allow() : refuse();
}

// The app adds what it counted in one session: a whole number, and never a great many.
constexpr qint64 kLargestCounterStep = 1000;

bool isCounterStep(const Json& value)
{
    if (!isIncrementPlaceholder(value))
        return false;
    // The placeholder check must come first, because this lookup takes both keys for granted.
    const Json& step = value[".sv"]["increment"];
    // The type is tested before the number is read. 1 and 1000 pass; 0, -5, 1001 and 2.5 do not,
    // so a counter cannot be lowered this way.
    return step.is_number_integer() && step.get<qint64>() >= 1 && step.get<qint64>() <= kLargestCounterStep;
}

Decision addsToCounter(const Caller& caller, [[maybe_unused]] bool owns, const Json& value, bool exact)
{
    return caller.isUser() && exact && isCounterStep(value) ? allow() : refuse();
}

// Lets an owner fill a node once: a null value is refused, so this rule gives no way to delete,
// and the condition refuses to overwrite.
Decision ownerCreates(const Caller& caller, [[maybe_unused]] bool owns, const Json& value, bool exact)
{
    if (!caller.isUser() || !owns || !exact || value.is_null())
        return refuse();
    // Whether the node is empty is left to the write itself. Tested here, another write could fill
    // the node before this one arrives.
    return allowIf([](const Json& current) { return current.is_null(); });
}

// The review paths have no "$uid" key, so ownership is read from the value: its userID must be the
// caller's own.
Decision createsOwnReview(const Caller& caller, [[maybe_unused]] bool owns, const Json& value, bool exact)
{
    if (!caller.isUser() || !exact || !value.is_object() ||
        textAt(value, "userID") != caller.uid.toStdString())
        return refuse();
    return allowIf([](const Json& current) { return current.is_null(); });
}

const Rule kDatabaseRules[] = {
    {"Time/TimeStamp", anyone, timestampOnly},
    {"Users/$uid", ownerOrAdministrator, ownerOrAdministratorWrites},
    {"Admins/*", administratorRecord, nobody},
    {"Versions", user, nobody},
    {"Bakim", user, nobody},
    {"SohbetModlari", user, nobody},
    {"GunlukModData", user, nobody},
    {"SystemMessages", user, nobody},
    {"chatGpt/onlineVariables", user, nobody},
    {"LockPanels", user, nobody},
    {"OnlineTexts", user, administratorWrites},
    {"ModUsage", administrator, nobody},
    {"ModUsage/*/*", userOnOneNode, addsToCounter},
    {"UsersInformation", administrator, nobody},
    {"UsersInformation/*/*", userOnOneNode, addsToCounter},
    {"OnlineFallar", administrator, nobody},
    {"OnlineFallar/$uid/*", administrator, ownerCreates},
    {"OnlineFalYanitlari/$uid", owner, ownerDeletes},
    {"SohbetIncelemeleri/Yanitlar/$uid", owner, ownerDeletes},
    {"SohbetIncelemeleri/TariheGore", administrator, nobody},
    {"SohbetIncelemeleri/TariheGore/*/*", reviewAuthor, createsOwnReview},
    {"SohbetIncelemeleri/SohbeteGore", administrator, nobody},
    {"SohbetIncelemeleri/SohbeteGore/*/*", reviewAuthor, createsOwnReview},
    {"chatGpt/Error", administrator, administratorDeletes},
};

// The rule with the longest pattern that covers the start of the path; "$uid" matches any key there.
const Rule* ruleFor(const NodePath& path, QStringList& pattern)
{
    const Rule* best = nullptr;
    for (const Rule& rule : kDatabaseRules) {
        const QStringList keys = QString(rule.pattern).split(u'/');
        // A pattern longer than the path cannot cover it, so "Users" alone finds no rule and is
        // refused even to an administrator. `pattern` holds the keys of the best rule so far, and
        // only a longer one may replace it.
        if (keys.size() > path.keys.size() || (best && keys.size() <= pattern.size()))
            continue;
        bool matches = true;
        for (qsizetype index = 0; index < keys.size() && matches; ++index)
            matches = keys[index] == "*" || keys[index] == "$uid" || keys[index] == path.keys[index];
        if (matches) {
            best = &rule;
            pattern = keys;
        }
    }
    return best;
}

bool owns(const QStringList& pattern, const NodePath& path, const Caller& caller)
{
    // For the pattern Users/$uid and the path Users/u1/name, the index is 1 and the key compared
    // is "u1". A pattern without "$uid" gives -1 and so no owner. The index fits the path because
    // ruleFor skips patterns longer than the path.
    const qsizetype at = pattern.indexOf("$uid");
    return caller.isUser() && at >= 0 && path.keys[at] == caller.uid;
}

} // namespace

QString administratorKey(const QString& email)
{
    QString key = email;
    return key.remove(u'@').remove(u'.');
}

Decision decideDatabaseRead(const Caller& caller, const NodePath& path)
{
    QStringList pattern;
    const Rule* rule = ruleFor(path, pattern);
    if (!rule)
        return {};
    // Equal sizes mean that the path ends at the very node the pattern names. Users/u1/name has
    // three keys to the pattern's two, so `exact` is false there.
    return rule->read(caller, owns(pattern, path, caller), pattern.size() == path.keys.size());
}

Decision decideDatabaseWrite(const Caller& caller, const NodePath& path, const Json& value)
{
    QStringList pattern;
    const Rule* rule = ruleFor(path, pattern);
    if (!rule)
        return {};
    return rule->write(caller, owns(pattern, path, caller), value, pattern.size() == path.keys.size());
}

bool mayReadFile(const Caller& caller, const NodePath& path)
{
    if (!caller.isUser())
        return false;
    // The path must have at least one key, since first() may not be called on an empty list.
    const QString& top = path.keys.first();
    if (top == "OnlineSohbetData" || top == "Images" || top == "Sounds" || top == "SystemMessages")
        return path.depth() >= 2;
    // The name up to its first dot must be the caller's id: "u1.png" is readable by u1 and by no
    // other user.
    if (top == "UserImages")
        return path.depth() == 2 && path.keys[1].section(u'.', 0, 0) == caller.uid;
    return false;
}

bool mayWriteFile(const Caller& caller, const NodePath& path, qint64 size)
{
    if (!caller.isUser())
        return false;
    const QString& top = path.keys.first();
    if (top == "UserImages") {
        static const QRegularExpression extension(R"(^\.[A-Za-z0-9]{1,5}$)");
        // value(1) gives an empty name when there is no second key, so the line is harmless for a
        // path of depth 1, which the depth test then refuses.
        const QString& name = path.keys.value(1);
        // What follows the id must be one dot and one to five letters or digits. For u1, "u1.jpeg"
        // passes, while "u12.png" and "u1.tar.gz" do not. A photo of exactly kLargestProfilePhoto
        // bytes is already too large.
        return path.depth() == 2 && name.startsWith(caller.uid) &&
               extension.match(name.mid(caller.uid.size())).hasMatch() && size < kLargestProfilePhoto;
    }
    // A reading's photos: OnlineFallar/<uid>/<reading>/<name>, never deeper.
    if (top == "OnlineFallar")
        return path.depth() == 4 && path.keys[1] == caller.uid;
    return false;
}

} // namespace lurova::server
