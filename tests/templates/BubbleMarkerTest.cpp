/*
 * Checks how ChatVariables cuts a raw chat text into bubbles at markers written between bars, and
 * which pause and silence those markers ask for. The tests call its static functions directly,
 * without the template engine.
 */
#include "support/Printers.h"
#include "templates/ChatVariables.h"

namespace lurova::test {
namespace {

using testing::ElementsAreArray;

QStringList piecesOf(const QString& text)
{
    QStringList pieces;
    for (int i = 0; i < ChatVariables::GetBubbleCount(text); ++i)
        pieces << ChatVariables::NewBubble(text, i);
    return pieces;
}

TEST(BubbleMarkerTest, MarkersCutTheRawTextIntoPieces)
{
    // Digits, an "s", a blank or nothing between two bars cut the text, while |ab| and |1234| stay
    // part of it. Line breaks around a piece are dropped, and an empty text is still one empty
    // piece.
    const std::pair<QString, QStringList> cases[] = {
        {"Merhaba!|2|Nasılsın?", {"Merhaba!", "Nasılsın?"}},
        {"Merhaba|1|\nDevam", {"Merhaba", "Devam"}},
        {"Selam\n", {"Selam"}},
        {"Tamam|3|?", {"Tamam", "?"}},
        {"A||B", {"A", "B"}},
        {"A|2||3|B", {"A", "", "B"}},
        {"|s|Merhaba", {"", "Merhaba"}},
        {"Fiyat 5|10|20 TL", {"Fiyat 5", "20 TL"}},
        {"a|ab|b|1234|c| |d", {"a|ab|b|1234|c", "d"}},
        {"a|x1|b", {"a", "b"}},
        {"", {""}},
    };
    for (const auto& [text, pieces] : cases)
        EXPECT_THAT(piecesOf(text), ElementsAreArray(pieces)) << text;
    // An index past the end gives the last piece.
    EXPECT_EQ(ChatVariables::NewBubble("a|1|b", 7), "b");
}

TEST(BubbleMarkerTest, MarkersCarryPausesAndSilence)
{
    // The pause of a piece is in the marker that follows it: piece 1 of "a|2s|b|s10|c" is "b", so
    // 10. Silence is asked of the whole text, without an index.
    const std::tuple<QString, int, int, bool> cases[] = {
        {"Merhaba!|2|Nasılsın?", 0, 2, false},
        {"a|2s|b|s10|c", 1, 10, true},
        {"a|x1|b", 0, 0, false},
        {"a| |b", 0, 0, false},
        {"a|2|s|b", 0, 2, true},
        {"a|b", 0, 0, false},
    };
    for (const auto& [text, index, pause, silent] : cases) {
        EXPECT_EQ(ChatVariables::GetNewBubbleDelayCount(text, index), pause) << text;
        EXPECT_EQ(ChatVariables::IsBubbleSlint(text), silent) << text;
    }
    // Nothing follows the last piece, so its pause is 0.
    EXPECT_EQ(ChatVariables::GetNewBubbleDelayCount("a|2|b", 1), 0);
}

TEST(BubbleMarkerTest, LineBreaksForceSeveralLines)
{
    EXPECT_TRUE(ChatVariables::CheckForceMultipleLine("a\nb"));
    EXPECT_TRUE(ChatVariables::CheckForceMultipleLine("a{{altsatir}}b"));
    EXPECT_TRUE(ChatVariables::CheckForceMultipleLine("a{{alt satir}}b"));
    EXPECT_FALSE(ChatVariables::CheckForceMultipleLine("a b"));
}

} // namespace
} // namespace lurova::test
