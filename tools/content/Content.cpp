/*
 * Reads a content folder into bound chats and settings assets when a Content is built, and answers
 * lookups on them afterwards. Chats pass from YAML through unfoldChats to the binder, while the
 * name of a settings file picks the asset that binds it. All steps share one report: a chat that
 * is no map, or a settings file with no matching asset, is noted there and skipped, and reading
 * goes on.
 */
#include "content/Content.h"

#include "content/Families.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace lurova::content {

std::unique_ptr<Asset> makeAsset(const QString& name);
QStringList assetNames();

namespace {

QStringList yamlFiles(const QString& folder, QDirIterator::IteratorFlags flags)
{
    QStringList files;
    for (QDirIterator entries(folder, {"*.yaml", "*.yml"}, QDir::Files, flags); entries.hasNext();)
        files << entries.next();
    // QDirIterator promises no order, so the paths are sorted to read the files in the same order
    // on each run.
    std::sort(files.begin(), files.end());
    return files;
}

QSet<QString> baseNames(const QString& folder)
{
    // Only the last suffix is dropped, so 'a.b.png' gives 'a.b', and files of one name in
    // different subfolders share one entry.
    QSet<QString> names;
    for (QDirIterator entries(folder, QDir::Files, QDirIterator::Subdirectories); entries.hasNext();)
        names.insert(entries.nextFileInfo().completeBaseName());
    return names;
}

} // namespace

// Members are initialised in the order the class declares them, so m_root must stay before the two
// name sets and m_report before m_binder.
Content::Content(QString root)
    : m_root(std::move(root)), m_binder(m_report, Language::Turkish), m_pictures(baseNames(m_root + "/art")),
      m_sounds(baseNames(m_root + "/media"))
{
    readChats();
    readSettings();
}

void Content::readChats()
{
    for (const QString& path : yamlFiles(m_root + "/chats", QDirIterator::Subdirectories)) {
        const Node file = loadYamlFile(path, path, m_report);
        for (const Node& written : unfoldChats(file, m_report)) {
            if (!written.isMap()) {
                m_report.error(written.where(), "a chat is a map of its fields");
                continue;
            }
            auto chat = std::make_unique<AuthoredChat>();
            chat->where = written.where();
            m_binder.read(written, chat->chat);
            // A chat without words is the same in both languages.
            const auto& turkish = chat->chat.aciklama;
            // An empty list counts as wordless too, because all_of holds for no elements.
            if (!chat->chat.aciklamaEng && std::all_of(turkish.begin(), turkish.end(),
                                                       [](const QString& text) { return text.isEmpty(); }))
                chat->chat.aciklamaEng = turkish;
            m_chats.push_back(std::move(chat));
        }
    }
}

void Content::readSettings()
{
    for (const QString& path : yamlFiles(m_root + "/settings", QDirIterator::NoIteratorFlags)) {
        const QString name = QFileInfo(path).completeBaseName();
        const Node tree = loadYamlFile(path, path, m_report);
        std::unique_ptr<Asset> asset = makeAsset(name);
        if (!asset) {
            m_report.error(
                {std::make_shared<const QString>(path), 1},
                QString("no settings asset is called '%1'; one of: %2").arg(name, assetNames().join(", ")));
            continue;
        }
        asset->where = {std::make_shared<const QString>(path), 1};
        asset->bind(tree, m_binder);
        m_assets.push_back(std::move(asset));
    }
}

const Asset* Content::asset(const QString& name) const
{
    for (const auto& asset : m_assets) {
        if (asset->name == name)
            return asset.get();
    }
    return nullptr;
}

const PreferencesObject& Content::preferences() const
{
    // Static, so that the returned reference outlives the call.
    static const PreferencesObject none;
    for (const auto& asset : m_assets) {
        // record() gives an untyped pointer, so this name alone vouches for the cast.
        if (asset->name == QLatin1String("Preferences"))
            return *static_cast<const PreferencesObject*>(asset->record());
    }
    return none;
}

Where Content::chatsFolder() const
{
    if (!m_chats.empty())
        return {m_chats.front()->where.file, 1};
    return {std::make_shared<const QString>(m_root + "/chats"), 0};
}

} // namespace lurova::content
