// A small content folder for the tests of the content tool, copied from the fixtures.
#pragma once

#include "content/Content.h"
#include "content/Rules.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace lurova::test {

// A copy of the small, clean content folder of the fixtures, with one more chat file from the fixtures
// when asked.
class ContentFolder {
public:
    explicit ContentFolder(const QString& extraChats = {})
    {
        const QString base = fixturePath("content/fixtures/base");
        for (QDirIterator files(base, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString from = files.next();
            const QString to = m_folder.filePath(QDir(base).relativeFilePath(from));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(from, to);
        }
        if (!extraChats.isEmpty())
            QFile::copy(fixturePath("content/fixtures/" + extraChats), m_folder.filePath("chats/fault.yaml"));
    }

    QString root() const { return m_folder.path(); }

    // The problems, with the folder left out of their paths.
    QStringList problems() const
    {
        content::Content content(root());
        content::checkContent(content);
        QStringList lines = content.report().lines();
        for (QString& line : lines)
            line.remove(root() + u'/');
        return lines;
    }

private:
    QTemporaryDir m_folder;
};

} // namespace lurova::test
