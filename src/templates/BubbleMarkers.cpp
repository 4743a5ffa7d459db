// Bubble markers: two bars with at most three characters between them, where a persona message starts a new
// bubble. The number in a marker is a pause before the next bubble; an "s" asks for no typing indicator.
#include "templates/ChatVariables.h"

namespace lurova {
namespace {

constexpr qsizetype kMaxInner = 3;

struct Marker {
    qsizetype open;
    qsizetype close;
    QString inner;
};

bool isMarker(const QString& inner)
{
    if (inner.size() > kMaxInner)
        return false;
    const QString rest = QString(inner).remove(u's');
    if (rest.trimmed().isEmpty())
        return true;
    return !rest.contains(u' ') && std::any_of(rest.begin(), rest.end(), [](QChar c) { return c.isDigit(); });
}

std::vector<Marker> markersOf(const QString& text)
{
    std::vector<Marker> markers;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = text.indexOf(u'|', from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(u'|', open + 1);
        if (close < 0)
            break;
        const QString inner = text.mid(open + 1, close - open - 1);
        if (isMarker(inner)) {
            markers.push_back({open, close, inner});
            from = close + 1;
        } else {
            from = close;
        }
    }
    return markers;
}

bool isBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

} // namespace

int ChatVariables::GetBubbleCount(const QString& text)
{
    return int(markersOf(text).size()) + 1;
}

QString ChatVariables::NewBubble(const QString& text, int index)
{
    if (text.isEmpty())
        return text;
    const std::vector<Marker> markers = markersOf(text);
    const qsizetype last = qsizetype(markers.size());
    const qsizetype piece = std::clamp<qsizetype>(index, 0, last);
    const qsizetype start = piece == 0 ? 0 : markers[size_t(piece - 1)].close + 1;
    const qsizetype end = piece == last ? text.size() : markers[size_t(piece)].open;
    QString result = text.mid(start, end - start);
    if (!result.isEmpty() && isBreak(result.front()))
        result.remove(0, 1);
    if (piece == last && !result.isEmpty() && isBreak(result.back()))
        result.chop(1);
    return result;
}

int ChatVariables::GetNewBubbleDelayCount(const QString& text, int index)
{
    const std::vector<Marker> markers = markersOf(text);
    if (index < 0 || size_t(index) >= markers.size())
        return 0;
    return toInt(QString(markers[size_t(index)].inner).remove(u's'));
}

bool ChatVariables::IsBubbleSlint(const QString& text)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype open = text.indexOf(u'|', from);
        if (open < 0)
            return false;
        const qsizetype close = text.indexOf(u'|', open + 1);
        if (close < 0)
            return false;
        const QString inner = text.mid(open + 1, close - open - 1);
        if (!isMarker(inner)) {
            from = close;
            continue;
        }
        if (inner.contains(u's'))
            return true;
        // Its closing bar may open a further pair for this test.
        from = open + 1;
    }
}

bool ChatVariables::CheckForceMultipleLine(const QString& text)
{
    return text.contains(QStringLiteral("{{altsatir}}")) || text.contains(QStringLiteral("{{alt satir}}")) ||
           text.contains(u'\n');
}

} // namespace lurova
