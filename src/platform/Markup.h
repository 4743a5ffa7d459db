// The one converter from the app's text tags to Qt's markup. Whatever is not such a tag is shown as text.
#pragma once

#include <QString>

namespace lurova {

// Knows <b>, <i>, <u>, <s>, <color=…>, <size=…>, <br> and <sprite=N>. The result is for `Text.StyledText`.
QString toStyledText(const QString& tagged);

// The text as it reads: tags dropped, sprites as their emoji.
QString withoutTags(const QString& tagged);

// Typed or downloaded text in a form in which nothing is a tag any more, though it looks the same.
QString disarmTags(const QString& outside);

} // namespace lurova
