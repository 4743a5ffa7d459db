// Reading and writing whole files, and the data folder that holds the user's own.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace lurova {

std::optional<QByteArray> readFile(const QString& path);

// Writes beside the file, flushes and renames, so that a crash leaves the old content or the new.
// Creates missing folders.
[[nodiscard]] bool writeAtomically(const QString& path, const QByteArray& content);

class DataFolder {
public:
    // Creates the folder, private to the user, when it is missing.
    explicit DataFolder(const QString& root);

    const QString& root() const { return m_root; }
    // The path of a name that the app chose. Names from outside pass `isPlainFileName` first.
    QString path(const QString& name) const;

private:
    QString m_root;
};

} // namespace lurova
