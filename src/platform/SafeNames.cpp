#include "platform/SafeNames.h"

#include <algorithm>

namespace lurova {
namespace {

constexpr qsizetype kLongestFileNameBytes = 200;

bool breaksPath(QChar character)
{
    return character == u'/' || character == u'\\' || character.category() == QChar::Other_Control;
}

bool breaksKey(QChar character)
{
    return breaksPath(character) || QStringView(u".$#[]").contains(character);
}

} // namespace

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.startsWith(u'.') && name.toUtf8().size() <= kLongestFileNameBytes &&
           std::ranges::none_of(name, breaksPath);
}

bool isDatabaseKey(const QString& key)
{
    return !key.isEmpty() && std::ranges::none_of(key, breaksKey);
}

QString toDatabaseKey(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("%");
    QString key;
    for (const QChar character : text) {
        if (breaksKey(character) || character == u'%')
            key += QString::asprintf("%%%02X", character.unicode());
        else
            key += character;
    }
    return key;
}

} // namespace lurova
