// Small routines on template text that several placeholder stages share.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace lurova {

// The text with the leftmost occurrence of `oldValue` replaced, or unchanged.
QString ReplaceOneTime(const QString& oldValue, const QString& newValue, const QString& text);

// Every start position at which `word` occurs, overlapping ones included.
int GetWordCountInString(const QString& word, const QString& text);

QStringList& AddToList(QStringList& list, const QStringList& addingElements);

// The options of a block body, split at " | ".
QStringList splitOptions(const QString& body);

// Replaces each complete `key` + argument + "}}" in the text by `value(argument)`. Identical placeholders are
// replaced together, or one at a time with `oneAtATime` (then `value` also learns where the placeholder
// stood). A key whose first occurrence is never closed stays, with all later ones.
using ArgumentValue = std::function<QString(const QString& argument, qsizetype position)>;
QString replaceWithArgument(const QString& text, const QString& key, const ArgumentValue& value,
                            bool oneAtATime = false);

// A value the user typed, made safe to store: no "{{" or "}}" survives, so it never reads as a placeholder.
QString withoutTemplateBraces(QString typed);

// Outside words set inside a template text, such as a typed question or an AI answer: each brace is followed
// by an invisible word joiner and each bar becomes a look-alike, so none of them opens or closes a block or
// starts a new bubble, and the words read as they were written.
QString asPlainWords(const QString& outside);

// A value for the inside of a JSON string, for texts that carry percentage-bar documents.
QString escapedForJson(const QString& value);

} // namespace lurova
