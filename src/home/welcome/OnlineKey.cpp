/*
 * Builds a key from free text one UTF-16 unit at a time: a blank becomes "_", another character is
 * reduced to its base letter where one is known, and whatever is still not an ASCII letter, digit
 * or "_" is dropped.
 */
#include "home/welcome/OnlineKey.h"

namespace lurova {

namespace {

// Letters whose base letter no canonical decomposition gives.
QChar plainLetter(QChar c)
{
    switch (c.unicode()) {
    case u'ø':
        return u'o';
    case u'Ø':
        return u'O';
    case u'ı':
        return u'i';
    case u'İ':
        return u'I';
    case u'Đ':
        return u'D';
    case u'đ':
        return u'd';
    case u'Ł':
    case u'Ŀ':
        return u'L';
    case u'ł':
    case u'ŀ':
        return u'l';
    case u'ĸ':
        return u'k';
    case u'ŉ':
        return u'n';
    case u'Ŋ':
        return u'N';
    case u'ŋ':
        return u'n';
    default:
        break;
    }
    const char16_t code = c.unicode();
    const bool accentedBlock = (code >= 0x00C0 && code <= 0x017F) || code == 0x01A0 || code == 0x01A1 ||
                               code == 0x01AF || code == 0x01B0 || (code >= 0x01CD && code <= 0x01DC) ||
                               code == 0x01FA || code == 0x01FB || code == 0x01FE || code == 0x01FF;
    // Only canonical decompositions are followed: "ğ" gives "g", while a compatibility form such
    // as "ĳ" comes back unchanged and is then dropped by keeps.
    if (accentedBlock && c.decompositionTag() == QChar::Canonical) {
        const QString parts = c.decomposition();
        // A letter decomposed twice (Ǻ) keeps decomposing down to its base.
        QChar base = parts.isEmpty() ? c : parts.front();
        while (base.decompositionTag() == QChar::Canonical && !base.decomposition().isEmpty())
            base = base.decomposition().front();
        return base;
    }
    return c;
}

bool keeps(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

} // namespace

QString GetOnlineKey(const QString& value)
{
    QString key;
    // Blanks are neither trimmed nor merged, so two in a row give "__"; "İş yok" becomes "Is_yok".
    // Text without a usable character gives an empty key, which callers have to expect.
    for (const QChar c : value) {
        const QChar letter = c.isSpace() ? QChar(u'_') : plainLetter(c);
        if (keeps(letter))
            key.append(letter);
    }
    return key;
}

} // namespace lurova
