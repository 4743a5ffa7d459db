/*
 * Computes the size and place of chat bubbles and photo tiles, and turns colour values into hex
 * strings, without keeping any state. For text, the length picks the font, the measured width
 * decides between one line and wrapping, and a bubble that grows too high is capped and marked as
 * cut, with the character count that withContinueLink shortens. For the grid, tileSize and
 * tileSlot give the width and column that tileLeft turns into a position, while tileRow gives the
 * row.
 */
#include "presentation/BubbleLayout.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lurova {

namespace BubbleLayout {

QFont bubbleFont(int pixelSize)
{
    QFont font("Inter");
    // Pixels rather than points, so that measured sizes do not change with the screen's DPI.
    font.setPixelSize(pixelSize);
    return font;
}

int fontSizeFor(const QString& plainText)
{
    // Exactly 400 characters still get size 17; 401 get 13.
    return plainText.size() <= kLongTextLength ? kFontSize : kLongTextFontSize;
}

namespace {

// Lays the text out at that width; gives its height and how many characters lie within `maxHeight`.
std::pair<double, int> wrap(const QString& text, const QFont& font, double width, double maxHeight)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const double leading = QFontMetricsF(font).leading();
    double height = 0;
    int fitting = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the line's height and length are read, as it decides
        // where the line breaks.
        line.setLineWidth(width);
        line.setPosition({0, height});
        height += line.height() + leading;
        // Ends up as the end of the last whole line within the limit, or 0 when even the first
        // line is too high.
        if (height <= maxHeight)
            fitting = line.textStart() + line.textLength();
    }
    layout.endLayout();
    return {height, fitting};
}

// The width that a line of text takes when it is laid out, overhangs included: an advance alone leaves the
// last glyph's overhang out, and the text would then wrap inside its own bubble.
double naturalWidth(const QString& line, const QFont& font)
{
    QTextLayout layout(line, font);
    layout.beginLayout();
    QTextLine laid = layout.createLine();
    double width = 0;
    if (laid.isValid()) {
        // A width no real line reaches, so nothing wraps and the natural width covers the whole
        // line.
        laid.setLineWidth(std::numeric_limits<float>::max());
        width = laid.naturalTextWidth();
    }
    layout.endLayout();
    return std::max(width, QFontMetricsF(font).horizontalAdvance(line));
}

} // namespace

TextBubble textBubble(const QString& plainText, bool forceToMultipleLines, double wrapShare,
                      double canvasWidth)
{
    const QFont font = bubbleFont(fontSizeFor(plainText));
    const QFontMetricsF metrics(font);
    TextBubble bubble;
    const double wrapWidth = wrapShare * canvasWidth;
    double oneLine = 0;
    for (const QString& line : plainText.split(u'\n'))
        oneLine = std::max(oneLine, naturalWidth(line, font));
    // Rounded up so that a fraction of a unit cannot force a wrap: a line of 100.2 gives 101 + 32
    // = 133.
    const double width = std::ceil(oneLine) + 2 * kPaddingX;
    // A wrapped bubble takes the full wrap width even for short text. For the persona on a canvas
    // of 500 that is 400, which leaves 368 for the text; the height limit of 200 leaves 182.
    if (width > wrapWidth || forceToMultipleLines || plainText.contains(u'\n')) {
        bubble.wraps = true;
        const auto [height, fitting] =
            wrap(plainText, font, wrapWidth - 2 * kPaddingX, kMaxHeight - 2 * kPaddingY);
        bubble.size = {wrapWidth, std::max(kMinHeight, std::ceil(height) + 2 * kPaddingY)};
        bubble.pageCharacters = fitting;
    } else {
        bubble.size = {std::max(kMinWidth, width),
                       std::max(kMinHeight, std::ceil(metrics.height()) + 2 * kPaddingY)};
        bubble.pageCharacters = int(plainText.size());
    }
    // Matches the 182 limit given to wrap: a bubble that is not cut has all its lines counted in
    // pageCharacters, and a height of exactly 200 is not cut.
    if (bubble.size.height() > kMaxHeight) {
        bubble.cut = true;
        bubble.size = {wrapWidth, kMaxHeight};
    }
    return bubble;
}

QString withContinueLink(const QString& text, int pageCharacters, const QString& continueText,
                         const QString& colourHex)
{
    // Room for the link plus a margin of 10: a page of 300 characters with a 9-character link text
    // keeps 281. The clamp gives 0 when the page is shorter than that room.
    const int keep = std::clamp(pageCharacters - 5 - int(continueText.size()) - 5, 0, int(text.size()));
    // The tag writes its own #, so the colour may come with or without one.
    return text.left(keep) + "  <color=#" + colourHex.toUpper().remove(u'#') + "><b><u>" + continueText +
           "...</u></b></color>";
}

double pictureHeight(QSizeF pictureSize, double canvasWidth)
{
    // A picture without a width counts as square, which also avoids dividing by zero.
    if (pictureSize.width() <= 0)
        return kPictureShare * canvasWidth;
    // On a canvas of 500, a 1200 × 900 picture is 225 wide and 168.75 high.
    return kPictureShare * canvasWidth * pictureSize.height() / pictureSize.width();
}

QSizeF tileSize(int tiles, double canvasWidth)
{
    struct Factors {
        double width;
        double height;
    };
    static constexpr Factors kTable[] = {{0.27, 1.25}, {0.4, 1.18}, {0.27, 1.25}, {0.4, 1.18}, {0.27, 1.25}};
    if (tiles < 1 || tiles > 15)
        return {0.27 * canvasWidth, 0.27 * canvasWidth};
    // The height factor applies to the tile's width, not the canvas: two tiles on 500 are 200 ×
    // 236 each.
    const Factors factors = tiles <= 5 ? kTable[tiles - 1] : Factors{0.27, 1.25};
    return {canvasWidth * factors.width, canvasWidth * factors.width * factors.height};
}

Slot tileSlot(int tiles, int slot)
{
    if (tiles < 1 || tiles > 15 || slot < 1 || slot > tiles)
        return {};
    // Slots fill from the left while columns count from the right, so slot 1 of three gets 3 and
    // slot 3 gets 1.
    const auto ofThree = [](int k) { return Slot{3, 3 - ((k - 1) % 3)}; };
    const auto ofTwo = [](int k) { return Slot{2, 2 - ((k - 1) % 2)}; };
    switch (tiles) {
    case 1:
        return {3, 1};
    case 2:
    case 4:
        return ofTwo(slot);
    case 3:
    case 6:
        return ofThree(slot);
    case 5:
        return slot <= 3 ? ofThree(slot) : ofTwo(slot - 3);
    case 7:
        // The seventh tile has a row to itself and is centred. With 9 tiles or more the last row
        // keeps three columns, so slot 10 of 10 stands leftmost.
        return slot <= 6 ? ofThree(slot) : Slot{1, 1};
    case 8:
        return slot <= 6 ? ofThree(slot) : ofTwo(slot - 6);
    default:
        return ofThree(slot);
    }
}

// Must agree with the row lengths in tileSlot: slot 3 of 4 is in row 1, slot 8 of 8 in row 2.
int tileRow(int tiles, int slot)
{
    if (tiles == 2 || tiles == 4)
        return (slot - 1) / 2;
    if (tiles == 5 && slot > 3)
        return 1;
    return (slot - 1) / 3;
}

double tileLeft(Slot slot, double tileWidth, double frame, double canvasWidth)
{
    const double outer = tileWidth + 2 * frame;
    // An invalid slot is placed just past the right edge, and the division below is left to real
    // rows.
    if (slot.inRow == 0)
        return canvasWidth;
    // The space left over is shared equally between the tiles and both edges. Two tiles of 200
    // with a frame of 10 take 220 each, so the gap is 20 and the left edges are 20 and 260, frame
    // included.
    const double gap = (canvasWidth - slot.inRow * outer) / (slot.inRow + 1);
    // The centre lies W × (d − ½) + d × g from the right edge.
    const double centreFromRight = outer * (slot.fromRight - 0.5) + slot.fromRight * gap;
    return canvasWidth - centreFromRight - outer / 2;
}

} // namespace BubbleLayout

// The value is one less than the field's number: 1 gives color2, while 0 and unknown values give
// color1. GetFrameColor numbers its fields the same way, so the two stay paired.
BubbleColorData::Gradient BubbleColorData::GetColor(int bubbleColor) const
{
    switch (bubbleColor) {
    case 1:
        return color2;
    case 2:
        return color3;
    case 3:
        return color4;
    case 4:
        return color5;
    default:
        return color1;
    }
}

QString BubbleColorData::GetFrameColor(int bubbleColor) const
{
    switch (bubbleColor) {
    case 1:
        return frameColor2;
    case 2:
        return frameColor3;
    case 3:
        return frameColor4;
    case 4:
        return frameColor5;
    default:
        return frameColor1;
    }
}

QString glowColour(Sohbet::GlowEffectColor colour)
{
    // Indexed by the enum's numeric value, so the order here must follow GlowEffectColor. Values
    // outside the table give an empty string.
    static const char* kColours[] = {"", "#E02E2E", "#67E047", "#2D75E0", "#E0692D", "#BD2DE0"};
    const int index = int(colour);
    return index >= 0 && index < 6 ? QString(kColours[index]) : QString();
}

} // namespace lurova
