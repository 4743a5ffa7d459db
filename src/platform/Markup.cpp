#include "platform/Markup.h"

#include <QColor>
#include <QRegularExpression>

#include <array>

namespace lurova {
namespace {

constexpr std::array kSprites{"✨", "🌙", "☕", "🔮", "⭐", "💜",    "🍀",       "🧿",    "🌞", "🌹",
                              "😊", "😉", "🙏", "🎲", "💎", "🪙", "🕯️", "🕊️", "🎉", "💌"};

constexpr char16_t kWordJoiner = 0x2060;

const QRegularExpression& tagPattern()
{
    static const QRegularExpression pattern(
        R"re(<(/?)(b|i|u|s|br|color|size|sprite)(?:="?([#\w.%+-]{1,24})"?)?/?>)re",
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

struct Tag {
    bool closes;
    QString name;
    QString value;
};

template <class OnText, class OnTag>
void scan(const QString& tagged, OnText onText, OnTag onTag)
{
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : tagPattern().globalMatch(tagged)) {
        onText(tagged.mid(position, match.capturedStart() - position));
        position = match.capturedEnd();

        const Tag tag{match.capturedLength(1) > 0, match.captured(2).toLower(), match.captured(3)};
        if (tag.name == "br")
            onText(QString(u'\n'));
        else if (tag.name != "sprite")
            onTag(tag);
        else if (!tag.closes)
            onText(QString(kSprites[tag.value.toUInt() % kSprites.size()]));
    }
    onText(tagged.mid(position));
}

// Styled text knows seven sizes, 3 being the item's own.
int sizeStep(QString value)
{
    constexpr double kUsualPoints = 20;
    const bool relative = value.startsWith(u'+') || value.startsWith(u'-');
    const double factor = value.endsWith(u'%') ? value.chopped(1).toDouble() / 100
                                               : value.toDouble() / kUsualPoints + (relative ? 1 : 0);
    return factor < 0.9 ? 2 : factor < 1.1 ? 3 : factor < 1.35 ? 4 : 5;
}

QString styledTag(const Tag& tag)
{
    if (tag.name != "color" && tag.name != "size")
        return (tag.closes ? "</" : "<") + tag.name + u'>';
    if (tag.closes)
        return "</font>";
    if (tag.name == "size")
        return QString("<font size=\"%1\">").arg(sizeStep(tag.value));
    // Our #RRGGBBAA ends in its opacity, where Qt would read the blue.
    const QColor color(tag.value.startsWith(u'#') ? tag.value.left(7) : tag.value);
    return color.isValid() ? QString("<font color=\"%1\">").arg(color.name()) : "<font size=\"3\">";
}

} // namespace

QString toStyledText(const QString& tagged)
{
    QString styled;
    scan(
        tagged, [&](const QString& text) { styled += text.toHtmlEscaped().replace(u'\n', "<br>"); },
        [&](const Tag& tag) { styled += styledTag(tag); });
    return styled;
}

QString withoutTags(const QString& tagged)
{
    QString plain;
    scan(
        tagged, [&](const QString& text) { plain += text; }, [](const Tag&) {});
    return plain;
}

QString disarmTags(const QString& outside)
{
    static const QRegularExpression opening("<(?=[/A-Za-z])");
    return QString(outside).replace(opening, QString(u'<') + QChar(kWordJoiner));
}

} // namespace lurova
