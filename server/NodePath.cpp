/*
 * Splits slash-separated text into checked keys for both public parsers, which differ in the check
 * for a single key and in whether the root is accepted.
 */
#include "server/NodePath.h"

#include "platform/SafeNames.h"

#include <QUrl>

namespace lurova::server {
namespace {

constexpr qsizetype kLongestKeyBytes = 768;

template <class Check>
ParsedPath parse(const QString& raw, Check isAllowed)
{
    QStringList parts = raw.split(u'/');
    // One empty part is dropped: "A/B/" gives A and B, while "A/B//" still holds an empty key and
    // is refused. Both "" and "/" end as a single empty part, the root.
    if (parts.size() > 1 && parts.last().isEmpty())
        parts.removeLast();
    if (parts.size() == 1 && parts.first().isEmpty())
        return {.path = NodePath{}};
    if (parts.size() > kDeepestPath)
        return {.error = QString("The path is deeper than %1 keys").arg(kDeepestPath)};

    NodePath path;
    for (const QString& part : parts) {
        // Decoded after the split, so an encoded slash stays inside its key, and before the
        // checks, so "%2E%2E" is refused like "..".
        const QString key = QUrl::fromPercentEncoding(part.toUtf8());
        if (key.isEmpty())
            return {.error = "The path has an empty key"};
        if (key == "." || key == "..")
            return {.error = "The path may not hold \".\" or \"..\""};
        if (key.toUtf8().size() > kLongestKeyBytes)
            return {.error = "A key of the path is too long"};
        if (!isAllowed(key))
            return {.error = QString("\"%1\" is not a valid key").arg(key)};
        path.keys << key;
    }
    return {.path = path};
}

} // namespace

bool NodePath::startsWith(const NodePath& prefix) const
{
    // Whole keys are compared, so A/BC does not start with A/B.
    return prefix.keys.size() <= keys.size() && keys.mid(0, prefix.keys.size()) == prefix.keys;
}

ParsedPath parseDatabasePath(const QString& raw)
{
    return parse(raw, isDatabaseKey);
}

ParsedPath parseFilePath(const QString& raw)
{
    ParsedPath parsed = parse(raw, isPlainFileName);
    if (parsed.path && parsed.path->isRoot())
        return {.error = "A file needs a name"};
    return parsed;
}

} // namespace lurova::server
