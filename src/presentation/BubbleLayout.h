// Where the chat's bubbles go and how large they are, in canvas units. Pure geometry, so that it is tested
// without a window; the views only draw what it gives.
#pragma once

#include "model/Sohbet.h"

#include <QFont>
#include <QSizeF>
#include <QString>

namespace lurova {

namespace BubbleLayout {

constexpr double kCanvasWidth = 500;
constexpr double kPersonaWrap = 0.8;
constexpr double kUserWrap = 0.7;
constexpr double kPictureShare = 0.45;
constexpr double kMinWidth = 50;
constexpr double kMinHeight = 35;
constexpr double kMaxHeight = 200;
// The text's inset inside a bubble.
constexpr double kPaddingX = 16;
constexpr double kPaddingY = 9;
constexpr int kLongTextFontSize = 13;
constexpr int kFontSize = 17;
// Longer texts are set smaller.
constexpr int kLongTextLength = 400;

QFont bubbleFont(int pixelSize, QFont::Weight weight = QFont::Normal);
int fontSizeFor(const QString& plainText);

// A text bubble: its size, and the text that shows in it (cut with a continue link when too long).
struct TextBubble {
    QSizeF size;
    bool wraps = false;
    bool cut = false;
    // How many characters of the plain text fit the first page when the bubble is cut.
    int pageCharacters = 0;
};

// `wrapShare` is 0.8 for the persona, 0.7 for the user. The text is plain (tags already dropped), and
// drawn in `weight`.
TextBubble textBubble(const QString& plainText, bool forceToMultipleLines, double wrapShare,
                      double canvasWidth = kCanvasWidth, QFont::Weight weight = QFont::Normal);

// The shown text of a cut bubble: the first page less room for the link, then the coloured, bold,
// underlined link. Tags of our own markup.
QString withContinueLink(const QString& text, int pageCharacters, const QString& continueText,
                         const QString& colourHex);

// A picture bubble or a picture inside bubble 0: 0.45 of the canvas wide, as high as the picture's aspect.
double pictureHeight(QSizeF pictureSize, double canvasWidth = kCanvasWidth);

// The answer tiles of the photo grid: the size of one tile for that many tiles.
QSizeF tileSize(int tiles, double canvasWidth = kCanvasWidth);
// A tile's row: how many tiles it holds, and its column counted from the right (1 rightmost). (0, 0) for a
// slot outside 1..tiles or a grid of more than 15.
struct Slot {
    int inRow = 0;
    int fromRight = 0;
    friend bool operator==(const Slot&, const Slot&) = default;
};
Slot tileSlot(int tiles, int slot);
// The left edge of a tile, with `frame` the blank around each tile (answerBubbleFrameBlank).
double tileLeft(Slot slot, double tileWidth, double frame, double canvasWidth = kCanvasWidth);
// The row of a slot, counted from the top from 0.
int tileRow(int tiles, int slot);

} // namespace BubbleLayout

// The bubbles' gradients and the answers' frame colours, by the record's colour value.
struct BubbleColorData {
    struct Gradient {
        QString from;
        QString to;
    };
    Gradient GetColor(int bubbleColor) const;
    QString GetFrameColor(int bubbleColor) const;

    Gradient color1{"#3A2C78", "#2C2160"}, color2{"#4A2F7E", "#2E1F5A"}, color3{"#1F4E63", "#173848"},
        color4{"#5A3A2A", "#3A2419"}, color5{"#5A2A52", "#3B1C36"};
    QString frameColor1 = "#E8C170", frameColor2 = "#9B7BFF", frameColor3 = "#4FD1C5",
            frameColor4 = "#E0692D", frameColor5 = "#BD2DE0";
};

// The glow of a bubble or a bottom button; empty for none.
QString glowColour(Sohbet::GlowEffectColor colour);

} // namespace lurova
