#include "platform/ShippedFiles.h"

#include <QCoreApplication>
#include <QDirIterator>

namespace lurova {
namespace {

QHash<QString, QString> filesByBaseName(const QString& folder)
{
    QHash<QString, QString> files;
    for (QDirIterator entries(folder, QDir::Files, QDirIterator::Subdirectories); entries.hasNext();) {
        const QFileInfo file = entries.nextFileInfo();
        files.insert(file.completeBaseName(), file.filePath());
    }
    return files;
}

} // namespace

ShippedFiles::ShippedFiles()
    : ShippedFiles(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/lurova"))
{}

ShippedFiles::ShippedFiles(QString root)
    : m_root(std::move(root)), m_pictures(filesByBaseName(path("art"))),
      m_media(filesByBaseName(path("media")))
{}

} // namespace lurova
