/*
 * Checks the arithmetic that places answer tiles and sizes text bubbles, through functions that
 * share no state between tests. A tile's x position comes from tileLeft, which takes a slot of the
 * kind tileSlot returns and the width from tileSize. A text goes through textBubble, and when it
 * comes back cut, its page length is handed on to withContinueLink. Expected widths are mostly
 * written as shares of kCanvasWidth, so they follow the canvas if it changes.
 */
#include "presentation/BubbleLayout.h"

#include "support/Printers.h"
#include <QTextLayout>

namespace lurova::test {
namespace {

using namespace BubbleLayout;

TEST(BubbleLayoutTest, TilesOfTheGridTakeTheirRowsWithEqualGaps)
{
    // A slot is the number of tiles in its row, then the column counted from the right, so {3, 3}
    // is the leftmost of three. With 8 tiles the rows hold 3, 3 and 2: slot 5 is {3, 2}, the
    // middle of the second row, and slot 8 is {2, 1}.
    const struct {
        int tiles;
        std::vector<BubbleLayout::Slot> expected;
    } cases[] = {
        {1, {{3, 1}}},
        {2, {{2, 2}, {2, 1}}},
        {5, {{3, 3}, {3, 2}, {3, 1}, {2, 2}, {2, 1}}},
        {7, {{3, 3}, {3, 2}, {3, 1}, {3, 3}, {3, 2}, {3, 1}, {1, 1}}},
        {8, {{3, 3}, {3, 2}, {3, 1}, {3, 3}, {3, 2}, {3, 1}, {2, 2}, {2, 1}}},
        {11, {{3, 3}, {3, 2}, {3, 1}, {3, 3}, {3, 2}, {3, 1}, {3, 3}, {3, 2}, {3, 1}, {3, 3}, {3, 2}}},
    };
    for (const auto& scenario : cases)
        for (int slot = 1; slot <= scenario.tiles; ++slot)
            EXPECT_EQ(tileSlot(scenario.tiles, slot), scenario.expected[size_t(slot - 1)])
                << scenario.tiles << " tiles, slot " << slot;
    // A slot past the tile count gives the empty slot, and so does a grid of 16, although tileSize
    // still has a measure for 16.
    EXPECT_EQ(tileSlot(5, 6), Slot{});
    EXPECT_EQ(tileSlot(16, 1), Slot{});

    // Five tiles: a row of three and a row of two, each with equal gaps at both edges and between.
    const QSizeF tile = tileSize(5);
    EXPECT_DOUBLE_EQ(tile.width(), 0.27 * kCanvasWidth);
    EXPECT_DOUBLE_EQ(tile.height(), 0.27 * 1.25 * kCanvasWidth);
    const double frame = 8, outer = tile.width() + 2 * frame;
    for (const int inRow : {3, 2}) {
        // The free width is split into one more gap than there are tiles: three tiles leave four
        // gaps, two leave three. The frame counts on both sides, so a tile takes its own width
        // plus 16.
        const double gap = (kCanvasWidth - inRow * outer) / (inRow + 1);
        for (int column = inRow; column >= 1; --column)
            EXPECT_NEAR(tileLeft({inRow, column}, tile.width(), frame),
                        gap + (inRow - column) * (outer + gap), 1e-9);
    }
    // A lone seventh tile is centred, and a tile without a slot lies beyond the right edge.
    EXPECT_NEAR(tileLeft({1, 1}, tile.width(), frame) + outer / 2, kCanvasWidth / 2, 1e-9);
    EXPECT_EQ(tileLeft({}, tile.width(), frame), kCanvasWidth);
    EXPECT_EQ(tileSize(2), QSizeF(200, 200 * 1.18));
    EXPECT_EQ(tileSize(16), QSizeF(135, 135));
}

TEST(BubbleLayoutTest, TextBubblesKeepTheirMinimumWrapAndCutAt200)
{
    const TextBubble tiny = textBubble("Evet", false, kPersonaWrap);
    EXPECT_GE(tiny.size.width(), kMinWidth);
    EXPECT_GE(tiny.size.height(), kMinHeight);
    EXPECT_FALSE(tiny.wraps);
    // A short text stays on one line in its own bubble, though its last glyph reaches past its advance.
    for (const QString& word : {QString("Çevir"), QString("Spin it")}) {
        const TextBubble bubble = textBubble(word, false, kUserWrap);
        QTextLayout layout(word, bubbleFont(fontSizeFor(word)));
        QTextOption option;
        // This mode may also break inside a word, so even the single word would spill onto a
        // second line if its bubble were too narrow.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine().setLineWidth(bubble.size.width() - 2 * kPaddingX);
        // createLine gives an invalid line once no text is left, so this holds only if the first
        // line took everything.
        EXPECT_FALSE(layout.createLine().isValid()) << word.toStdString();
        layout.endLayout();
    }

    const QString line = QString("Yıldızlar bu gece senin için parlıyor ve ").repeated(2);
    const TextBubble persona = textBubble(line, false, kPersonaWrap);
    const TextBubble user = textBubble(line, false, kUserWrap);
    EXPECT_TRUE(persona.wraps);
    EXPECT_EQ(persona.size.width(), 0.8 * kCanvasWidth);
    EXPECT_EQ(user.size.width(), 0.7 * kCanvasWidth);
    // The flag forces the full wrap width on a text too short to need it.
    EXPECT_EQ(textBubble("Kısa", true, kPersonaWrap).size.width(), 0.8 * kCanvasWidth);

    const QString story = QString("Fincanın dibinde uzun bir yol ve bir kuş görüyorum. ").repeated(12);
    const TextBubble cut = textBubble(story, false, kPersonaWrap);
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.size, QSizeF(0.8 * kCanvasWidth, kMaxHeight));
    EXPECT_GT(cut.pageCharacters, 50);
    EXPECT_LT(cut.pageCharacters, story.size());
    // The link takes its room from the page, whose last 22 characters are dropped first. A page of
    // 300 characters would show 278 of the story, then the link, with its colour in upper case and
    // three dots after its label.
    const QString shown = withContinueLink(story, cut.pageCharacters, "Devamını oku", "#e8c170");
    EXPECT_TRUE(shown.startsWith(story.left(cut.pageCharacters - 22)));
    EXPECT_TRUE(shown.endsWith("  <color=#E8C170><b><u>Devamını oku...</u></b></color>"));
    EXPECT_EQ(shown.size(), cut.pageCharacters - 22 +
                                QString("  <color=#E8C170><b><u>Devamını oku...</u></b></color>").size());

    // The limit is inclusive: 400 characters still get the larger size.
    EXPECT_EQ(fontSizeFor(QString(400, u'a')), 17);
    EXPECT_EQ(fontSizeFor(QString(401, u'a')), 13);
}

TEST(BubbleLayoutTest, ColoursFallBackToTheFirst)
{
    const BubbleColorData colours;
    EXPECT_EQ(colours.GetColor(7).from, colours.color1.from);
    // Indexes count from zero, so 2 reads color3, while 7 has no colour of its own.
    EXPECT_EQ(colours.GetColor(2).from, colours.color3.from);
    EXPECT_EQ(colours.GetFrameColor(4), colours.frameColor5);
    EXPECT_EQ(glowColour(Sohbet::GlowEffectColor::mavi), "#2D75E0");
    EXPECT_EQ(glowColour(Sohbet::GlowEffectColor::yok), "");
}

} // namespace
} // namespace lurova::test
