// The block puzzle's own texts and colours: string files of tags in each language it ships, and two colour
// themes of tags, dark and light. Both are small XML documents among the shipped files.
#pragma once

#include <QHash>
#include <QString>

namespace lurova {
class ShippedFiles;
}

namespace lurova::blockpuzzle {

// The text of every `string` element below the root "Resources", by its `name`; the first one wins.
QHash<QString, QString> readStrings(const QString& xml);
// The colour of every `UIThemeTag`, by its `tagName`; the first one wins.
QHash<QString, QString> readTheme(const QString& xml);

// The strings of a language code ("strings-tr"), or the English ones when that code ships none.
QHash<QString, QString> loadStrings(const ShippedFiles& shipped, const QString& code);
// "UI Theme-1" when dark, "UI Theme-2" when light.
QHash<QString, QString> loadTheme(const ShippedFiles& shipped, bool dark);
QString loadBoardTemplate(const ShippedFiles& shipped);

} // namespace lurova::blockpuzzle
