// The one converter from the app's text tags to Qt's markup. Whatever is not such a tag is shown as text.
#pragma once

#include <QString>

namespace lurova {

// Knows <b>, <i>, <u>, <s>, <color=…>, <size=…>, <br> and <sprite=N>, in any letter case. Tags are
// balanced: a stray closing tag is dropped, crossed ones are mended, open ones close at the end. The
// result is for `Text.StyledText`.
QString toStyledText(const QString& tagged);

// The text as it reads: tags dropped, sprites as their emoji.
QString withoutTags(const QString& tagged);

// Typed or downloaded text in a form in which nothing is a tag any more, though it looks the same.
QString disarmTags(const QString& outside);

// The emoji that stands for sprite N of the content's emoji sheet, 1 to 85; a smile for any other N.
QString emojiOfSprite(int number);

} // namespace lurova
