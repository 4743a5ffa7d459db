/*
 * Reads and replaces whole files, reporting failure through the return value, and sets up the data
 * folder.
 */
#include "platform/Files.h"

#include <QDir>
#include <QSaveFile>

namespace lurova {

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    // readAll can return partial content after an error, so the error state decides.
    return file.error() == QFile::NoError ? std::optional(std::move(content)) : std::nullopt;
}

bool writeAtomically(const QString& path, const QByteArray& content)
{
    // A failure here shows up when the file is opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

DataFolder::DataFolder(const QString& root) : m_root(QDir(root).absolutePath())
{
    // A folder that already exists keeps its permissions.
    if (!QFileInfo::exists(m_root) && QDir().mkpath(m_root))
        QFile::setPermissions(m_root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString DataFolder::path(const QString& name) const
{
    return QDir::cleanPath(m_root + u'/' + name);
}

} // namespace lurova
