/*
 * Reads the text from each bubble's view, not from the chat's data, so a test sees what is on
 * display.
 */
#include "support/PersonaBubbles.h"

#include "chat/BubbleColumn.h"
#include "chat/ChatManager.h"

#include <QRegularExpression>
#include <QVariant>

namespace lurova::test {

QStringList personaBubbles(ChatManager& chat)
{
    // "<b>Merhaba</b>" becomes "Merhaba"; a "<" with no ">" after it stays.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QStringList texts;
    for (const BubbleColumn::Bubble& bubble : chat.column()->bubbles())
        if (bubble.shown && bubble.view && bubble.kind == BubbleColumn::Kind::persona)
            texts.append(bubble.view->property("shownText").toString().remove(tags).trimmed());
    return texts;
}

} // namespace lurova::test
