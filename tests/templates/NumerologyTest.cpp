/*
 * Checks the numbers drawn from names and birth dates, and the single letters of a name. Letters
 * have values from a table, and sums are reduced to a digit root, written R(n) in the notes below.
 * Most tests go through placeholders; the last one calls the functions underneath directly.
 */
#include "TemplateFixture.h"

#include "templates/Numerology.h"

namespace lurova::test {
namespace {

struct NumerologyTest : testing::Test, TemplateFixture {
    QString shown(const QString& text) { return fill("- " + text).mid(2); }
};

TEST_F(NumerologyTest, NumbersOfTheFullName)
{
    // A 1, Y 7, I 9, Ş 1, I 9 and K 2 add up to 29, and R(29) = 2. The vowels alone make 19, the
    // consonants 10, and both reduce to 1.
    state.save("isim", "ay");
    state.save("soyisim", "ışık");
    EXPECT_EQ(engine.GetFullName(), "ayışık");
    EXPECT_EQ(shown("{{ifadesayisi}} {{ruhsayisi}} {{sessizbenliksayisi}}"), "2 1 1");
    EXPECT_EQ(shown("{{isimharf}} {{isim sesli harf}} {{isimsessizharf}}"), "2 1 1");
    EXPECT_EQ(shown("{{isimilk}} {{isim son}} {{isimiki}} {{soyisimilk}} {{soyisim son}}"), "A Y Y I K");

    state.save("isim", "elif");
    state.save("soyisim", "");
    // E 5, L 3, İ 9 and F 6 make 23, so 5; the empty surname adds nothing.
    EXPECT_EQ(shown("{{ifadesayisi}}"), "5");
}

TEST_F(NumerologyTest, BirthNumbersAndTheirVariants)
{
    at(2026, 6, 17);
    // R(2026) = 1, R(6) = 6, R(17) = 8.
    EXPECT_EQ(shown("{{yasamyolusayisi}} {{dogumgunusayisi}} {{yasamyolusayisiyil}}"), "0 0 1");
    // R(1950) = 6, so the life path is 1 + 1 + 6 = 8, and the year variant adds R(2026) = 1 to
    // make 9. Without birth data the same sum was 0 + 1.
    state.save("dogum gunu", "1");
    state.save("dogum ayi", "1");
    state.save("dogum yili", "1950");
    EXPECT_EQ(shown("{{yasamyolusayisi}} {{dogumgunusayisibugun}} {{yasamyolusayisiyil}}"), "8 5 9");
    state.save("isim", "ay");
    state.save("soyisim", "ışık");
    // Expression 2 with life path 8: R(10) = 1; with today R(8 + 6 + R(2 + 15)) = R(22) = 4.
    EXPECT_EQ(shown("{{olgunluksayisi}} {{olgunluksayisibugun}} {{ifadesayisibugun}}"), "1 4 8");
}

TEST_F(NumerologyTest, KarmicDebtAddsTheValuesNoLetterCarries)
{
    at(2026, 6, 17);
    // AYIŞIK carries 1, 7, 9 and 2; the values it lacks add up to 26, and R(125 - 26) = 9.
    state.save("isim", "ay");
    state.save("soyisim", "ışık");
    // The year variant is R(9 + 1) = 1.
    EXPECT_EQ(shown("{{karmikborcsayisi}} {{karmikborcsayisiyil}}"), "9 1");
    state.save("isim", "");
    state.save("soyisim", "");
    EXPECT_EQ(shown("{{karmikborcsayisi}}"), "8");
}

TEST_F(NumerologyTest, LettersOfShortAndSpacedNames)
{
    // A letter that doesn't exist leaves its placeholder as written. A blank is never shown as a
    // letter: the second of "a b" is B.
    const std::tuple<QString, QString> cases[] = {
        {" ali", "A İ A"},
        {"a", "A A {{isimiki}}"},
        {"", "{{isimilk}} {{isimson}} {{isimiki}}"},
        {"a b", "A B B"},
    };
    for (const auto& [name, expected] : cases) {
        state.save("isim", name);
        EXPECT_EQ(shown("{{isimilk}} {{isimson}} {{isimiki}}"), expected) << name;
    }
}

TEST_F(NumerologyTest, DigitRootsAndLetterTables)
{
    using namespace numerology;
    // Digits are summed until one is left, 38 to 11 to 2, and a negative number keeps its sign.
    const std::pair<int, int> roots[] = {{125, 8}, {0, 0}, {38, 2}, {1950, 6}, {-15, -6}, {29, 2}};
    for (const auto& [value, root] : roots)
        EXPECT_EQ(SumDigitsAll(value), root) << value;
    // This one sums the digits only once: 1 + 9 + 5 + 0 = 15.
    EXPECT_EQ(SumDigist(1950), 15);
    EXPECT_EQ(GetCharValueSesli(u'E'), 5);
    EXPECT_EQ(GetCharValueSessiz(u'E'), 0);
    EXPECT_EQ(GetCharValueSessiz(u'W'), 5);
    EXPECT_EQ(NumerolojiDegeriHesapla("ayışık", true) + NumerolojiDegeriHesapla("ayışık", false),
              NumerolojiDegeriHesapla("ayışık"));
    // A letter counts only when the name lacks it.
    EXPECT_EQ(GetCharValueOlmayan(u'A', "AY"), 0);
    EXPECT_EQ(GetCharValueOlmayan(u'B', "AY"), 2);
    // One letter of the name removes one entry, so the second A stays.
    EXPECT_EQ(RemoveIsimHarfleri({u'A', u'B', u'A'}, "A").size(), 2);
}

} // namespace
} // namespace lurova::test
