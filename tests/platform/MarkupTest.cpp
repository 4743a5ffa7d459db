/*
 * Pins down how our text markup becomes the styled text that is displayed, and how tags are
 * dropped or disarmed. A table of tagged and styled pairs feeds one parameterised test; separate
 * tests cover the plain form, text typed by a user and the numbering of the emoji sprites. Known
 * tags are translated, and other markup must stay visible as text.
 */
#include "platform/Markup.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

struct StyledCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    QString tagged;
    QString styled;
};

class StyledTextTest : public testing::TestWithParam<StyledCase> {};

TEST_P(StyledTextTest, ConvertsOurTagsAndEscapesTheRest)
{
    EXPECT_EQ(toStyledText(GetParam().tagged), GetParam().styled);
}

// Opacity moves from the end to the front: #33FF0080 becomes #8033ff00, and a colour of six digits
// gets ff. Sizes map to the small font scale, where 150% and 1.5em both give 5. In a run of spaces
// the first stays and the others become &nbsp;, so three give one space and two entities. When a
// closing tag crosses an inner one, the inner tag is closed first and opened again after it, as in
// CrossedTagsMended.
INSTANTIATE_TEST_SUITE_P(
    Markup, StyledTextTest,
    testing::Values(
        StyledCase{"PlainText", R"(a < b & "c" > d)", "a &lt; b &amp; &quot;c&quot; &gt; d"},
        StyledCase{"EntitiesStayText", "&lt;b&gt;", "&amp;lt;b&amp;gt;"},
        StyledCase{"Styles", "<b>a</b><I>b</i><u>c</u><s>d</S>", "<b>a</b><i>b</i><u>c</u><s>d</s>"},
        StyledCase{"OtherMarkupIsText", R"(<img src=x><a href="y">z</a><font size=9>)",
                   "&lt;img src=x&gt;&lt;a href=&quot;y&quot;&gt;z&lt;/a&gt;&lt;font size=9&gt;"},
        StyledCase{"NamedColourInOurTone", "<Color=red>x</color>", R"(<font color="#fff2877b">x</font>)"},
        StyledCase{"HexColourWithOpacityLast", "<color=#33FF0080>x</color>",
                   R"(<font color="#8033ff00">x</font>)"},
        StyledCase{"QuotedColour", R"(<color="#E8C170">x</color>)", R"(<font color="#ffe8c170">x</font>)"},
        StyledCase{"UnreadableColourStillCloses", "<color=banana>x</color>y", "<font>x</font>y"},
        StyledCase{"SizeInPercent", "<size=150%>x</size>", R"(<font size="5">x</font>)"},
        StyledCase{"SizeRelative", "<size=+4>x</size>", R"(<font size="4">x</font>)"},
        StyledCase{"SizeInPoints", "<size=10>x</size>", R"(<font size="1">x</font>)"},
        StyledCase{"SizeInEm", "<size=1.5em>x</size>", R"(<font size="5">x</font>)"},
        StyledCase{"SpriteFromTheSheet", "et! <sprite=7>", "et! 😉"},
        StyledCase{"SpeedUpSprite", R"(Kat Hızlı <sprite="101">)", "Kat Hızlı ⚡"},
        StyledCase{"UnknownSpriteSmiles", "<sprite=0><sprite=86></sprite>", "🙂🙂"},
        StyledCase{"SpacesKept", "a  b   c d", "a &nbsp;b &nbsp;&nbsp;c d"},
        StyledCase{"LineBreaks", "a\nb<br>c<BR/>d<br />e", "a<br>b<br>c<br>d<br>e"},
        StyledCase{"StrayClosingTagDropped", "</b>x</color>", "x"},
        StyledCase{"OpenTagsCloseAtTheEnd", "<b><color=white>x",
                   R"(<b><font color="#fff4efff">x</font></b>)"},
        StyledCase{"CrossedTagsMended", "<color=green><b>x</color>y</b>",
                   R"(<font color="#ff7ed9a0"><b>x</b></font><b>y</b>)"},
        StyledCase{"TagWithValueItDoesNotTake", "<b=1>x</b>", "<b>x</b>"},
        StyledCase{"NotATag", "<3 <bb> <colour=red>", "&lt;3 &lt;bb&gt; &lt;colour=red&gt;"}),
    [](const auto& info) { return info.param.name; });

TEST(Markup, PlainTextDropsTagsAndKeepsSpritesAndBreaks)
{
    EXPECT_EQ(withoutTags("<b>Ay</b> <color=red>doğdu</color><br><sprite=10>"), "Ay doğdu\n😊");
    // Only tags that the markup knows are dropped; others are the user's text and stay.
    EXPECT_EQ(withoutTags("<img src=x>"), "<img src=x>");
}

TEST(Markup, DisarmedTextShowsItsTagsAsTyped)
{
    const QString typed = "<b>kalın</b> <sprite=3> <br>";
    const QString disarmed = disarmTags(typed);
    EXPECT_FALSE(toStyledText(disarmed).contains("<b>"));
    EXPECT_FALSE(toStyledText(disarmed).contains("<br>"));
    QString shown = withoutTags(disarmed);
    // Disarming adds nothing but word joiners (U+2060), which have no width, so the text looks as
    // it was typed. Without them it must be the same again. The next check shows that a "<" that
    // starts no tag gets none.
    EXPECT_EQ(shown.remove(QChar(0x2060)), typed);
    EXPECT_EQ(disarmTags("2 < 3, a<5"), "2 < 3, a<5");
}

TEST(Markup, TheEmojiSheetRepeatsWhereItShould)
{
    EXPECT_EQ(emojiOfSprite(1), "😆");
    // The last sprite with an emoji of its own: 86 gives the plain smile in the table above, as 0
    // does.
    EXPECT_EQ(emojiOfSprite(85), "🧐");
    for (const auto& [one, other] : {std::pair{3, 8}, {26, 30}, {48, 49}, {67, 71}, {80, 81}})
        EXPECT_EQ(emojiOfSprite(one), emojiOfSprite(other)) << one;
    // The pointing hand is a text symbol by default and needs the selector U+FE0F behind it to
    // show as an emoji.
    EXPECT_EQ(emojiOfSprite(80), QString::fromUcs4(U"\U0000261D\U0000FE0F"));
    EXPECT_EQ(emojiOfSprite(-4), "🙂");
}

} // namespace
} // namespace lurova::test
