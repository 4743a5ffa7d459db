/*
 * Checks the keys that draw by chance, with random.script giving the draws as fractions in the
 * order they are used. A fraction is spread over the choices: 0.9 over three colours gives index
 * 2, mor.
 */
#include "TemplateFixture.h"

namespace lurova::test {
namespace {

struct RandomTest : testing::Test, TemplateFixture {
    // The leading dash keeps the sentence capital off the first value, and mid(2) removes it.
    QString shown(const QString& text) { return fill("- " + text).mid(2); }
};

TEST_F(RandomTest, FreeKeysDrawForEachOccurrenceAndFixedOnesOnce)
{
    defaults.randomLists = {{"renk", {"mavi", "yeşil", "mor"}}};
    // Both bounds belong to the range: 0.99 over 1 to 3 gives 3, and 9,7 draws from 7 up. The full
    // int range has 2^32 values, more than a 32-bit width can hold. Alternatives part at a bar
    // with spaces round it, so a|b is one choice. The two x | y blocks share a draw and x | z
    // takes another. The second letter is C at draw 0.0 because B is used up.
    const std::tuple<QString, QList<double>, QString> cases[] = {
        {"{{renk}} {{renk}}", {0.0, 0.9}, "mavi mor"},
        {"{{sabit_renk}} {{sabit_renk}}", {0.5}, "yeşil yeşil"},
        {"{{sayi,1,3}} ve {{sayi,1,3}}", {0.0, 0.99}, "1 ve 3"},
        {"{{sabit_sayi,1,3}} ve {{sabit_sayi,1,3}} ve {{sabit_sayi_1,3}}", {0.99}, "3 ve 3 ve 3"},
        {"{{sabit sayi,1,3}} {{sabitsayi,1,3}}", {0.0, 0.99}, "1 3"},
        {"{{sayi,5,5}} {{sayi, 1, 10}} {{sayi,5}} {{sayi,9,7}}", {0.0, 0.99, 0.0, 0.0}, "5 10 0 7"},
        {"{{sayi_-2_2}} {{sabit_sayi_-2_2}}", {0.0, 0.5}, "-2 0"},
        {"{{sayi,-2147483648,2147483647}} {{sayi,-2147483648,2147483647}}",
         {0.0, 0.999999999999},
         "-2147483648 2147483647"},
        {"{{kelime, evet | hayır}} {{kelime, a|b}}", {0.6, 0.0}, "hayır a|b"},
        {"{{sabitkelime, x | y}} {{sabitkelime, x | y}} {{sabitkelime, x | z}}", {0.9, 0.9}, "y y z"},
        {"{{harf}}{{harf}} {{sabit_harf}}{{sabit_harf}} {{sabitharf}}", {0.0, 0.0, 0.99, 0.5}, "BC ZZ N"},
        {"{{sayi,1,3", {}, "{{sayi,1,3"},
        {"{{kelime, a | b", {}, "{{kelime, a | b"},
    };
    for (const auto& [text, draws, expected] : cases) {
        random.script = draws;
        EXPECT_EQ(shown(text), expected) << text;
    }
}

TEST_F(RandomTest, LettersOfOneTextAreAllDifferentAndRunOut)
{
    QString text = "-";
    for (int i = 0; i < 19; ++i)
        text += " {{harf}}";
    // There are 18 letters to draw; the 19th key becomes empty and SkipEmptyParts drops it.
    const QStringList letters = fill(text).mid(2).split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(letters.size(), 18);
    EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), 18);
    EXPECT_FALSE(letters.contains("A"));
}

TEST_F(RandomTest, RandomDatesCountDaysFromToday)
{
    at(2025, 3, 5);
    EXPECT_EQ(shown("{{randomtarih,0,0}}"), "5.3.2025");
    random.script = {0.99};
    // From -2 to 2 is five days; 0.99 picks the last, two days after 5 March.
    EXPECT_EQ(shown("{{randomtarih,-2,2}} {{randomtarih_-2,2}}"), "7.3.2025 7.3.2025");
    inEnglish();
    EXPECT_EQ(shown("{{randomtarih,0,0}} {{randomtarih}}"), "3.5.2025 3.5.2025");
}

TEST_F(RandomTest, ARandomSignIsNeverTheUsersOwn)
{
    state.save("dogum gunu", "25");
    state.save("dogum ayi", "3");
    for (int i = 0; i < 60; ++i) {
        const QString sign = shown("{{rastgeleburc}}");
        EXPECT_NE(sign, "koç");
        EXPECT_EQ(shown("{{rastgele burc}}").isEmpty(), false);
    }
    // Without a birth month the sign is the failure value, which only the Turkish list holds.
    state.save("dogum ayi", "");
    random.script = {0.0};
    // Without kova the Turkish list begins with balık; the English list has no kova to take out,
    // so aquarius stays first.
    EXPECT_EQ(shown("{{rastgeleburc}}"), "balık");
    inEnglish();
    random.script = {0.0};
    EXPECT_EQ(shown("{{rastgeleburc}}"), "aquarius");
}

TEST_F(RandomTest, AListWhoseAlternativeHoldsItsOwnKeyStillEnds)
{
    defaults.randomLists = {{"dongu", {"{{dongu}}"}}, {"bos", {}}};
    // The alternative is put in as it stands and not filled again from its own list.
    EXPECT_EQ(shown("{{dongu}} [{{bos}}]"), "{{dongu}} []");
}

TEST_F(RandomTest, AStoredVariableWinsOverARandomListOfTheSameName)
{
    defaults.randomLists = {{"renk", {"mavi"}}};
    state.save("renk", "siyah");
    EXPECT_EQ(shown("{{renk}}"), "siyah");
}

} // namespace
} // namespace lurova::test
