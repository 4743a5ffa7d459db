/*
 * Brings the shipped packages, database nodes and files into the store without undoing changes
 * made there. The table "seeded" remembers a digest of what was last put at each path, and
 * Seeder::put compares the shipped, the stored and the remembered digest to choose between writing
 * and keeping. seed() gathers the items, returns early when their joint digest equals the one of
 * the last run, and otherwise puts them one by one. That joint digest is stored last, so a run
 * that stops halfway is done again.
 */
#include "server/Seed.h"

#include "platform/Files.h"
#include "server/Api.h"
#include "server/Database.h"
#include "server/FileStore.h"
#include "server/JsonTree.h"
#include "server/Secrets.h"
#include "server/TreeStore.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QSqlQuery>

namespace lurova::server {
namespace {

// The content packages, looked for in these folders of the shipped files, in this order.
const QStringList kPackageFolders = {"packages"};
// The order counts: the packages' digest is built in it, so rearranging the names looks like new
// content and raises the version.
const QStringList kPackageNames = {"smallOnline.lurova", "smallOnlineEng.lurova", "online.lurova",
                                   "onlineEng.lurova"};
// What else is seeded, one line for each folder of the shipped files: online/database/A/B.json becomes
// the node A/B, online/files/A/B.png the file A/B.png.
struct Source {
    const char* folder;
    bool asFiles;
    // Where its files go; empty for the same path.
    const char* under = "";
    // Only files with this ending, when given.
    const char* ending = "";
};
const Source kSources[] = {
    {"online/database", false},
    {"online/files", true},
};

// One thing to seed. For a node, content is JSON text in the form that jsonText gives, because put
// compares its digest with that of the stored node in the same form.
struct Item {
    bool isFile = false;
    NodePath path;
    QByteArray content;
};

// One text for equal trees: {"b":1,"a":2} and {"a":2,"b":1} both give {"a":2,"b":1}, so the order
// of members does not look like a change.
QByteArray jsonText(const Json& value)
{
    return QByteArray::fromStdString(normalized(value).dump());
}

// A file with an unusable path, unreadable content or malformed JSON is reported and passed over;
// the others are still seeded.
QList<Item> itemsUnder(const QString& root, const Source& source)
{
    const bool asFiles = source.asFiles;
    QList<Item> items;
    QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    QStringList paths;
    while (files.hasNext())
        paths << files.next();
    // The iterator promises no order, and the joint digest in seed() depends on it. Unsorted, the
    // same files could look changed.
    paths.sort();
    for (const QString& file : std::as_const(paths)) {
        QString relative = QDir(root).relativeFilePath(file);
        if (!file.endsWith(QString(source.ending)))
            continue;
        if (*source.under)
            relative = QString(source.under) + u'/' + relative;
        if (!asFiles) {
            if (!relative.endsWith(".json"))
                continue;
            relative.chop(5);
        }
        const ParsedPath path = asFiles ? parseFilePath(relative) : parseDatabasePath(relative);
        const std::optional<QByteArray> content = readFile(file);
        if (!path.path || !content) {
            qWarning().noquote() << "Not seeded:" << file << path.error;
            continue;
        }
        if (asFiles) {
            items << Item{.isFile = true, .path = *path.path, .content = *content};
            continue;
        }
        const ParsedJson json = parseJson(*content);
        if (!json.value) {
            qWarning().noquote() << "Not seeded:" << file << json.error;
            continue;
        }
        items << Item{.path = *path.path, .content = jsonText(*json.value)};
    }
    return items;
}

// secretDigest takes text, and raw bytes would not survive the conversion, hence Base64. Another
// scheme here would match no remembered digest, so items whose shipped content changes would be
// kept as if someone had edited them.
QString digestOf(const QByteArray& content)
{
    return secretDigest(QString::fromLatin1(content.toBase64()));
}

// Item keys start with "file:" or "db:", so they cannot collide with "*" and "packages", under
// which seed() keeps its own digests. Holds references, so the Api must outlive it.
class Seeder {
public:
    explicit Seeder(Api& api) : m_api(api), m_database(api.tree().database()) {}

    // No value means that nothing was remembered under the key, which put treats differently from
    // a digest that does not match.
    std::optional<QString> lastDigest(const QString& key)
    {
        std::optional<QString> digest;
        m_database.read([&] {
            QSqlQuery query = m_database.run("SELECT digest FROM seeded WHERE path = ?", {key});
            if (query.next())
                digest = query.value(0).toString();
        });
        return digest;
    }

    // Inserts or replaces, so a key has one row. The conflict clause needs path to be unique in
    // the table.
    void remember(const QString& key, const QString& digest)
    {
        m_database.write([&] {
            m_database.run("INSERT INTO seeded (path, digest) VALUES (?, ?) ON CONFLICT (path) DO UPDATE SET "
                           "digest = excluded.digest",
                           {key, digest});
        });
    }

    std::optional<QByteArray> current(const Item& item)
    {
        if (item.isFile)
            return m_api.files().read(item.path);
        const Json node = m_api.tree().read(item.path);
        return node.is_null() ? std::nullopt : std::optional(jsonText(node));
    }

    // Writes the item unless someone changed or deleted what the last seed put there.
    void put(const Item& item, SeedReport& report)
    {
        const QString key = (item.isFile ? "file:" : "db:") + item.path.text();
        const std::optional<QString> last = lastDigest(key);
        const std::optional<QByteArray> now = current(item);
        const QString wanted = digestOf(item.content);
        // The store already holds the shipped content, whoever put it there. Remembering it lets a
        // later seed replace it.
        if (now && digestOf(*now) == wanted) {
            remember(key, wanted);
            return;
        }
        // With a remembered digest A, a stored A is replaced, while a stored C or a deleted item
        // is kept. Without one, anything found at the path is kept and an empty place is filled.
        // The remembered digest stays as it was, so a kept item is kept in later runs too.
        if (last ? (!now || digestOf(*now) != *last) : now.has_value()) {
            report.kept << item.path.text();
            return;
        }
        const qint64 time = QDateTime::currentMSecsSinceEpoch();
        if (item.isFile) {
            m_api.files().write(item.path, item.content, time);
        } else {
            const Json value = Json::parse(item.content.begin(), item.content.end());
            m_api.tree().write(item.path, value, time);
        }
        // Remembered after the write: if the write throws, the old digest stays. If the run stops
        // in between, the next one finds the shipped content in place and remembers it then.
        remember(key, wanted);
        report.written << item.path.text();
    }

private:
    Api& m_api;
    Database& m_database;
};

} // namespace

SeedReport seed(Api& api, const QString& shared, const QString& appVersion)
{
    Seeder seeder(api);
    SeedReport report;

    QList<Item> packages;
    for (const QString& folder : kPackageFolders) {
        // A package that is not there is passed over. Its path is just its name until the version
        // is known.
        for (const QString& name : kPackageNames) {
            const QString file = QDir(shared).filePath(folder + u'/' + name);
            if (const auto content = readFile(file); content && packages.size() < kPackageNames.size())
                packages << Item{.isFile = true, .path = {{name}}, .content = *content};
        }
    }
    QList<Item> items;
    for (const Source& source : kSources)
        items += itemsUnder(QDir(shared).filePath(source.folder), source);

    // The app's version is part of the digest, so a new version is seeded even when no shipped
    // file differs.
    QByteArray everything = appVersion.toUtf8();
    for (const Item& item : std::as_const(packages) + items)
        everything += item.path.text().toUtf8() + '\n' + digestOf(item.content).toLatin1();
    const QString wholeDigest = digestOf(everything);
    if (seeder.lastDigest("*") == wholeDigest) {
        report.nothingChanged = true;
        return report;
    }

    // Added after the joint digest was taken, so changing this value alone does not make an
    // already seeded store run again.
    items.prepend({.path = {{"Bakim"}}, .content = "false"});
    items.prepend(
        {.path = {{"Versions", "Release"}}, .content = jsonText(Json::array({appVersion.toStdString()}))});

    // New packages get the next version, so that apps fetch them again; the old ones stay for apps that
    // still read them.
    if (!packages.isEmpty()) {
        QByteArray packageBytes;
        for (const Item& package : std::as_const(packages))
            packageBytes += digestOf(package.content).toLatin1();
        const QString packagesDigest = digestOf(packageBytes);
        // A missing or non-integer version counts as 0, so the first packages get version 1.
        const Json stored = api.tree().read({{"Versions", "OnlineDataVersion"}});
        qint64 version = stored.is_number_integer() ? stored.get<qint64>() : 0;
        // With 6 stored, changed packages go to version 7, while unchanged ones stay at 6 and are
        // compared in place.
        if (seeder.lastDigest("packages") != packagesDigest || version <= 0)
            ++version;
        // Copied, since each package gets its final path here: version 7 puts it at
        // OnlineSohbetData/7/ followed by its name.
        for (Item package : std::as_const(packages)) {
            package.path = {{"OnlineSohbetData", QString::number(version), package.path.keys.first()}};
            items << package;
        }
        // Stands behind the packages in the list, so the number is written after the files it
        // leads to.
        items << Item{.path = {{"Versions", "OnlineDataVersion"}}, .content = QByteArray::number(version)};
        seeder.remember("packages", packagesDigest);
    }

    for (const Item& item : std::as_const(items))
        seeder.put(item, report);
    // Stored even when items were kept. A deleted item therefore does not come back by seeding the
    // same content again.
    seeder.remember("*", wholeDigest);
    return report;
}

} // namespace lurova::server
