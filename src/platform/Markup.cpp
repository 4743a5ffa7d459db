#include "platform/Markup.h"

#include <QColor>
#include <QRegularExpression>

#include <array>

namespace lurova {
namespace {

// Sprite N of the emoji sheet is entry N − 1.
constexpr std::array<const char*, 85> kSheet{
    "😆",      "😇",    "😃", "😬", "😄",    "😅",    "😉", "😃", "😁", "😊", "😂", "😌",    "😍",    "😗", "😙", "😚",
    "🤓",   "😜",    "😘", "😝", "😛",    "🤑", "😎", "😟", "😠", "😔", "😐", "🙄", "😲",    "😔", "😡", "😕",
    "😒",      "🤔", "😑", "😧", "😨",    "😯",    "😦", "😖", "😫", "😮", "😰", "😥",    "😩",    "😤", "😱", "😵",
    "😵",      "🤕", "😴", "💤", "🤐", "🤒", "👿", "😭", "💩", "😈", "😷", "👻",    "🤖", "😺", "😽", "👽",
    "😸",      "😻",    "😼", "😿", "🙀",    "😹",    "😼", "✋", "👊", "💪", "👍", "✊",    "✌",    "👌", "🙏", "☝️",
    "☝️", "👇",    "👈", "😋", "🧐"};
constexpr const char* kSmile = "🙂";
// Beside the sheet, the speed-up badge of the inbox.
constexpr int kSpeedUpSprite = 101;
constexpr const char* kSpeedUp = "⚡";

// Named colours in tones that read well on the night sky.
struct NamedColour {
    const char* name;
    const char* colour;
};
constexpr NamedColour kNamedColours[] = {
    {"red", "#F2877B"},    {"green", "#7ED9A0"},  {"blue", "#8FB0FF"}, {"yellow", "#F3D98B"},
    {"orange", "#F5A65B"}, {"purple", "#B69CFF"}, {"cyan", "#4FD1C5"}, {"white", "#F4EFFF"},
    {"black", "#0E0A1F"},  {"gold", "#E8C170"},   {"grey", "#A99FCB"}, {"gray", "#A99FCB"},
};

constexpr char16_t kWordJoiner = 0x2060;

const QRegularExpression& tagPattern()
{
    static const QRegularExpression pattern(
        R"re(<(/?)(b|i|u|s|br|color|size|sprite)(?:="?([#\w.%+-]{1,24})"?)?\s*/?>)re",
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
            onText(tag.value.toInt() == kSpeedUpSprite ? QString(kSpeedUp)
                                                       : emojiOfSprite(tag.value.toInt()));
    }
    onText(tagged.mid(position));
}

// Styled text knows seven sizes, 3 being the item's own.
int sizeStep(QString value)
{
    constexpr double kUsualPoints = 20;
    value = value.toLower();
    const bool relative = value.startsWith(u'+') || value.startsWith(u'-');
    double factor = 1;
    if (value.endsWith(u'%'))
        factor = value.chopped(1).toDouble() / 100;
    else if (value.endsWith("em"))
        factor = value.chopped(2).toDouble();
    else
        factor = value.toDouble() / kUsualPoints + (relative ? 1 : 0);
    return factor < 0.75 ? 1 : factor < 0.9 ? 2 : factor < 1.1 ? 3 : factor < 1.35 ? 4 : factor < 1.7 ? 5 : 6;
}

QColor colourOf(const QString& value)
{
    for (const NamedColour& named : kNamedColours)
        if (value.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return QColor(named.colour);
    // Ours is #RRGGBB or #RRGGBBAA, its opacity last, where Qt would read the blue.
    static const QRegularExpression hex("^#([0-9A-Fa-f]{6})([0-9A-Fa-f]{2})?$");
    const QRegularExpressionMatch match = hex.match(value);
    if (!match.hasMatch())
        return {};
    QColor colour(u'#' + match.captured(1));
    if (match.capturedLength(2) > 0)
        colour.setAlpha(match.captured(2).toInt(nullptr, 16));
    return colour;
}

// What Qt's markup opens for one of our tags. A colour it cannot read still opens a font, so that its
// closing tag has one to close.
QString opening(const Tag& tag)
{
    if (tag.name == "size")
        return QString("<font size=\"%1\">").arg(sizeStep(tag.value));
    if (tag.name == "color") {
        const QColor colour = colourOf(tag.value);
        return colour.isValid() ? QString("<font color=\"%1\">").arg(colour.name(QColor::HexArgb))
                                : QString("<font>");
    }
    return u'<' + tag.name + u'>';
}

QString closing(const QString& name)
{
    return name == "color" || name == "size" ? QString("</font>") : "</" + name + u'>';
}

// Keeps Qt's markup well nested whatever order the tags came in.
class Nesting {
public:
    void apply(const Tag& tag, QString& out)
    {
        if (!tag.closes) {
            m_open.append({tag.name, opening(tag)});
            out += m_open.last().opening;
            return;
        }
        const auto found = std::find_if(m_open.rbegin(), m_open.rend(),
                                        [&](const Open& open) { return open.name == tag.name; });
        if (found == m_open.rend())
            return;
        const qsizetype at = std::distance(found, m_open.rend()) - 1;
        for (qsizetype index = m_open.size() - 1; index >= at; --index)
            out += closing(m_open.at(index).name);
        m_open.removeAt(at);
        for (qsizetype index = at; index < m_open.size(); ++index)
            out += m_open.at(index).opening;
    }

    void closeAll(QString& out)
    {
        while (!m_open.isEmpty())
            out += closing(m_open.takeLast().name);
    }

private:
    struct Open {
        QString name;
        QString opening;
    };
    QList<Open> m_open;
};

// Qt's markup would fold a run of spaces into one; plain text keeps them, and so does ours.
QString keepingSpaces(const QString& text)
{
    static const QRegularExpression run("  +");
    QString kept;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : run.globalMatch(text)) {
        kept += text.mid(position, match.capturedStart() - position);
        kept += u' ' + QString("&nbsp;").repeated(match.capturedLength() - 1);
        position = match.capturedEnd();
    }
    return kept + text.mid(position);
}

} // namespace

QString toStyledText(const QString& tagged)
{
    QString styled;
    Nesting nesting;
    scan(
        tagged,
        [&](const QString& text) { styled += keepingSpaces(text.toHtmlEscaped()).replace(u'\n', "<br>"); },
        [&](const Tag& tag) { nesting.apply(tag, styled); });
    nesting.closeAll(styled);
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

QString emojiOfSprite(int number)
{
    return QString::fromUtf8(number >= 1 && number <= static_cast<int>(kSheet.size()) ? kSheet[number - 1]
                                                                                      : kSmile);
}

} // namespace lurova
