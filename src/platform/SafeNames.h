// The checks that outside text passes before it becomes part of a file path or a database path.
#pragma once

#include <QString>

namespace lurova {

// One visible file name: not empty, no separator, no control character, no leading dot.
bool isPlainFileName(const QString& name);

// One non-empty database key: none of . $ # [ ] / \ and no control character.
bool isDatabaseKey(const QString& key);

// Any text as one database key. What a key cannot hold becomes %XX, so two texts never share a key.
QString toDatabaseKey(const QString& text);

} // namespace lurova
