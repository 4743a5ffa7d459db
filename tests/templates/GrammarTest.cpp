/*
 * Checks the Turkish endings that placeholders add to names, cities and star signs, and the forms
 * of address. The vowel of an ending follows the last vowel of the word, and its first sound
 * depends on whether the word ends in a vowel, a hard consonant or another sound. The first tests
 * use real words to show the rules together; the last one goes through the ending tables cell by
 * cell.
 */
#include "TemplateFixture.h"

namespace lurova::test {
namespace {

struct GrammarTest : testing::Test, TemplateFixture {
    // Each key on a line of its own, so that the capitals stage leaves the endings alone.
    QString endings(const QStringList& keys)
    {
        // The dash stands where a sentence would begin, and mid(2) removes it with the first
        // blank, so the result is the filled keys joined by single blanks.
        QString text = "-";
        for (const QString& key : keys)
            text += " " + key;
        return fill(text).mid(2);
    }
};

// The expected texts of the next test list their words in this order.
const QStringList kNameKeys{"{{isimden}}", "{{isimde}}",  "{{isimi}}",    "{{isime}}",
                            "{{isimdin}}", "{{isimsin}}", "{{isimcigim}}"};

TEST_F(GrammarTest, NamesTakeTheEndingOfTheirLastVowelAndLastSound)
{
    // After a vowel a "y" goes between, as in Ayşe'yi, and after a hard consonant "d" turns into
    // "t", as in Mehmet'ten. In "ayşe nur" the last word decides, while both words get a capital.
    const std::pair<QString, QString> cases[] = {
        {"ayşe", "Ayşe'den Ayşe'de Ayşe'yi Ayşe'ye Ayşe'ydin Ayşe'sin Ayşecigim"},
        {"mehmet", "Mehmet'ten Mehmet'te Mehmet'i Mehmet'e Mehmet'tin Mehmet'sin Mehmetcigim"},
        {"oğuz", "Oğuz'dan Oğuz'da Oğuz'u Oğuz'a Oğuz'dun Oğuz'sun Oğuzcuğum"},
        {"ayşe nur",
         "Ayşe Nur'dan Ayşe Nur'da Ayşe Nur'u Ayşe Nur'a Ayşe Nur'dun Ayşe Nur'sun Ayşe Nurcuğum"},
        {"gül", "Gül'den Gül'de Gül'ü Gül'e Gül'dün Gül'sün Gülcüğüm"},
        {"alp", "Alp'den Alp'de Alp'i Alp'e Alp'din Alpsin Alpciğim"},
        {"", "'den 'de 'i 'e 'din sin ciğim"},
    };
    for (const auto& [name, expected] : cases) {
        state.save("isim", name);
        EXPECT_EQ(endings(kNameKeys), expected) << name;
    }
}

TEST_F(GrammarTest, CitiesAndSignsTakeTheirOwnFamilies)
{
    // The ending of possession takes "n" after a vowel, Ankara'nın, where the others take "y",
    // Ankara'ya. The ending for "from that city" is joined without an apostrophe.
    state.save("kullanici sehri", "ankara");
    state.save("dogum sehri", "bursa");
    EXPECT_EQ(endings({"{{kullanici sehrine}}", "{{kullanici sehrinden}}", "{{kullanici sehrinin}}",
                       "{{kullanici sehrinde}}", "{{kullanici sehrini}}", "{{kullanici sehrili}}"}),
              "Ankara'ya Ankara'dan Ankara'nın Ankara'da Ankara'yı Ankaralı");
    EXPECT_EQ(endings({"{{dogum sehrinin}}", "{{dogum sehrine}}", "{{dogum sehrili}}"}),
              "Bursa'nın Bursa'ya Bursalı");
    state.save("dogum sehri", "");
    // An empty city still gets the bare ending, in its form for words without a vowel.
    EXPECT_EQ(endings({"{{dogum sehrinin}}"}), "'in");

    // Signs keep their lower case, and the ending is joined without an apostrophe. Its vowels
    // follow the sign: "o" in koç gives luğunu, "i" in terazi gives liğini.
    const std::pair<QString, QString> signs[] = {
        {"koç", "koçluğunu"}, {"terazi", "teraziliğini"}, {"yay", "yaylığını"}, {"balık", "balıklığını"}};
    for (const auto& [sign, expected] : signs) {
        state.save("burc", sign);
        EXPECT_EQ(endings({"{{burclugunu}}"}), expected);
    }
}

TEST_F(GrammarTest, AddressesFollowGenderAndLanguage)
{
    state.save("isim", "ahmet");
    // Turkish puts the title after the name and English before it, without a blank. With no gender
    // stored, the name stands alone in both.
    const std::tuple<QString, Language, QString> cases[] = {
        {"erkek", Language::Turkish, "Ahmet Bey"}, {"kadın", Language::Turkish, "Ahmet Hanım"},
        {"erkek", Language::English, "Mr.Ahmet"},  {"kadın", Language::English, "Ms.Ahmet"},
        {"", Language::Turkish, "Ahmet"},          {"", Language::English, "Ahmet"},
    };
    for (const auto& [gender, language, expected] : cases) {
        state.save("cinsiyet", gender);
        state.interfaceLanguage = language;
        EXPECT_EQ(endings({"{{isim hanim/bey}}"}), expected);
        // The key is accepted with and without the blank.
        EXPECT_EQ(endings({"{{isimhanim/bey}}"}), expected);
    }
}

// Every cell of the ending tables: each family after a final vowel, a hard consonant and any other sound, in
// each of the four vowel classes, and with no vowel at all.
TEST_F(GrammarTest, EveryCellOfTheEndingTables)
{
    // (a ı) (o u) (e i) (ö ü) after the vowel, then after a hard consonant, then after another sound, then
    // none.
    const QStringList values{"kaya", "banu", "ece",  "öykü", "burak", "yusuf", "ahmet",
                             "türk", "can",  "onur", "emel", "gönül", ""};
    // One row of the tables. endings[i] belongs to values[i], so each row needs 13 entries in the
    // order of the values: entry 4 is for "burak", a hard consonant after "a", and gives
    // Burak'tan.
    struct Family {
        const char* key;
        // The stored value that the key reads; it is overwritten for every cell.
        const char* variable;
        QStringList endings;
    };
    // Entries 0 to 3 follow a vowel, 4 to 7 a hard consonant, 8 to 11 another sound, and 12 is the
    // empty value. Within each four the vowel classes keep the same order. Some rows repeat
    // themselves because their ending ignores the last sound, as in "lı", or the vowel's rounding,
    // as in "'dan".
    const Family families[] = {
        {"{{isime}}",
         "isim",
         {"'ya", "'ya", "'ye", "'ye", "'a", "'a", "'e", "'e", "'a", "'a", "'e", "'e", "'e"}},
        {"{{isimden}}",
         "isim",
         {"'dan", "'dan", "'den", "'den", "'tan", "'tan", "'ten", "'ten", "'dan", "'dan", "'den", "'den",
          "'den"}},
        {"{{isimde}}",
         "isim",
         {"'da", "'da", "'de", "'de", "'ta", "'ta", "'te", "'te", "'da", "'da", "'de", "'de", "'de"}},
        {"{{isimi}}",
         "isim",
         {"'yı", "'yu", "'yi", "'yü", "'ı", "'u", "'i", "'ü", "'ı", "'u", "'i", "'ü", "'i"}},
        {"{{kullanici sehrinin}}",
         "kullanici sehri",
         {"'nın", "'nun", "'nin", "'nün", "'ın", "'un", "'in", "'ün", "'ın", "'un", "'in", "'ün", "'in"}},
        {"{{isimdin}}",
         "isim",
         {"'ydın", "'ydun", "'ydin", "'ydün", "'tın", "'tun", "'tin", "'tün", "'dın", "'dun", "'din", "'dün",
          "'din"}},
        {"{{isimsin}}",
         "isim",
         {"'sın", "'sun", "'sin", "'sün", "'sın", "'sun", "'sin", "'sün", "'sın", "'sun", "'sin", "'sün",
          "sin"}},
        {"{{isimcigim}}",
         "isim",
         {"cığım", "cuğum", "cigim", "cüğüm", "cığım", "cuğum", "cigim", "cüğüm", "cığım", "cuğum", "cigim",
          "cüğüm", "ciğim"}},
        {"{{dogum sehrili}}",
         "dogum sehri",
         {"lı", "lu", "li", "lü", "lı", "lu", "li", "lü", "lı", "lu", "li", "lü", "li"}},
        {"{{burclugunu}}",
         "burc",
         {"lığını", "luğunu", "liğini", "lüğünü", "lığını", "luğunu", "liğini", "lüğünü", "lığını", "luğunu",
          "liğini", "lüğünü", "liğini"}},
    };
    for (const Family& family : families) {
        // Ten rows of 13 values make 130 cells.
        for (qsizetype at = 0; at < values.size(); ++at) {
            const QString& value = values[at];
            state.save(family.variable, value);
            // The sign is written as stored; names and cities take a capital.
            const QString shown = QString(family.variable) == "burc" || value.isEmpty()
                                      ? value
                                      : value.left(1).toUpper() + value.mid(1);
            // The key and value are printed, since a failure in the loop wouldn't tell which cell
            // it was.
            EXPECT_EQ(endings({family.key}), shown + family.endings[at]) << family.key << " " << value;
        }
    }
}

} // namespace
} // namespace lurova::test
