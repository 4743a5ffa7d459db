/*
 * Checks how YAML text becomes chat records through the Binder, on small record types of its own
 * that LUROVA_ENUM and LUROVA_RECORD describe to it. A test loads the text into a tree, and the
 * Binder reads the tree into a Chat; both write into the same Report, which gives the problems as
 * lines of text. Most tests go through bind(), which does all this in one call. The tests cover
 * defaults, the choice of language, the short forms, the wording of problems and the place where a
 * value was written.
 */
#include "content/Bind.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace lurova::test::bind {

enum class Kontrol { esit, esitDegil, buyuk, kucuk, buyukEsit, kucukEsit };
enum class Islem { esitleme, toplama, cikartma, carpma, bolme };
enum class Oncelik { normal, ilk_1, son, ilk_2 };

// FieldsAre in the tests below goes by the order and number of the members, so a change to either
// here has to be made there too. The same holds for Setting.
struct Condition {
    QString degiskenAdi;
    QString degiskenDegeri;
    Kontrol kontrol = Kontrol::esit;
};
struct Setting {
    QString degiskenAdi;
    QString degiskenDegeri;
    Islem islem = Islem::esitleme;
};
struct Price {
    float enerji = 0;
    float kons = 0;
};
struct Answer {
    std::vector<QString> cevapVaryasyonlari;
    Price gerekenEnerjiKons;
    // Stays empty when the file does not write it, so "not given" can be told from a price of 0.
    std::optional<Price> uIEnerjiKonsOverwrite;
    QString sonrakiSohbetID;
    std::vector<Setting> ayarlananDegiskenler;
    std::vector<Condition> gerekliDegiskenler;
};
struct Chat {
    QString ID;
    Oncelik oncelik = Oncelik::normal;
    Array<QString> additionalImages;
    // Holds the text of one language, the one the Binder was made for. The bottom button texts
    // further down differ: they have a field for each language, and both are filled.
    std::vector<QString> aciklamalar;
    std::vector<Answer> cevaplar;
    std::vector<Setting> ayarlananDegiskenler;
    std::vector<Condition> gerekliDegiskenler;
    int sayac = 0;
    // The default is true on purpose for the test of omitted fields: a binder that reset fields to
    // zero would turn it to false.
    bool sohbetBititmindeAnamenuyeDon = true;
    QString bottomButtonText;
    QString bottomButtonTextEng;
    QString bottomButtonText2;
    QString bottomButtonTextEng2;
    // A chat can hold another chat only through a pointer, as the type is not complete here. It is
    // null when the file has no yedek.
    std::shared_ptr<Chat> yedek;
};

} // namespace lurova::test::bind

using namespace lurova::test::bind;
// The text in quotes is the name that problem messages print for the type, and the values are
// listed in them in the order given here. A new enumerator or field has to be added to its macro
// as well as to its type.
LUROVA_ENUM(Kontrol, "Sohbet+GerekenDegisken+Kontrol", esit, esitDegil, buyuk, kucuk, buyukEsit, kucukEsit)
LUROVA_ENUM(Islem, "Sohbet+AyarlanacakDegisken+Islem", esitleme, toplama, cikartma, carpma, bolme)
LUROVA_ENUM(Oncelik, "Sohbet+SohbetOnceligi", normal, ilk_1, son, ilk_2)
LUROVA_RECORD(Condition, "Sohbet+GerekenDegisken", degiskenAdi, degiskenDegeri, kontrol)
LUROVA_RECORD(Setting, "Sohbet+AyarlanacakDegisken", degiskenAdi, degiskenDegeri, islem)
LUROVA_RECORD(Price, "CevapSohbet+EnerjiKonsantrasyon", enerji, kons)
LUROVA_RECORD(Answer, "OnlineCevapSohbetData", cevapVaryasyonlari, gerekenEnerjiKons, uIEnerjiKonsOverwrite,
              sonrakiSohbetID, ayarlananDegiskenler, gerekliDegiskenler)
LUROVA_RECORD(Chat, "OnlineSohbetData", ID, oncelik, additionalImages, aciklamalar, cevaplar,
              ayarlananDegiskenler, gerekliDegiskenler, sayac, sohbetBititmindeAnamenuyeDon, bottomButtonText,
              bottomButtonTextEng, bottomButtonText2, bottomButtonTextEng2, yedek)

namespace lurova::test {
namespace {

using content::Binder;
using content::Report;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

struct Bound {
    Chat chat;
    QStringList problems;
};

Bound bind(const char* yaml, Language language = Language::Turkish)
{
    Report report;
    // The file name is only a label here: it opens each problem line, as in "chat.yaml:2:".
    const content::Node tree = content::loadYamlText(yaml, "chat.yaml", report);
    Binder binder(report, language);
    Bound bound;
    binder.read(tree, bound.chat);
    // The lines are copied out because the report ends with this function.
    bound.problems = report.lines();
    return bound;
}

TEST(BindTest, OmittedFieldsKeepTheirDefaultsAndEachLanguageTakesItsOwnText)
{
    const char* yaml = R"(
ID: selam
say:
  - tr: Merhaba {{isim}}.
    en: Hello {{isim}}.
bottomButtonText: {tr: Gelen kutusu, en: Inbox}
)";
    // The same text is bound once for each language. Only the text under say changes; the two
    // button fields are equal in both rounds.
    for (const auto& [language, text] : {std::pair{Language::Turkish, "Merhaba {{isim}}."},
                                         std::pair{Language::English, "Hello {{isim}}."}}) {
        const Bound bound = bind(yaml, language);
        EXPECT_THAT(bound.problems, IsEmpty());
        EXPECT_EQ(bound.chat.ID, "selam");
        EXPECT_THAT(bound.chat.aciklamalar, ElementsAre(text));
        EXPECT_EQ(bound.chat.bottomButtonText, "Gelen kutusu");
        EXPECT_EQ(bound.chat.bottomButtonTextEng, "Inbox");
        EXPECT_TRUE(bound.chat.sohbetBititmindeAnamenuyeDon);
        EXPECT_EQ(bound.chat.oncelik, Oncelik::normal);
        EXPECT_FALSE(bound.chat.yedek);
    }
}

// The same key means different things by place: mode on a chat adds one "mod" condition for each
// name, while mode on an answer adds a setting that changes "mod". An operator splits a condition
// or setting into its parts, so "yas >= 18" becomes yas, 18, buyukEsit and "puan += 5" becomes
// puan, 5, toplama. Nothing after "isim =" gives an empty value. A single entry, as for set, needs
// no list.
TEST(BindTest, ShortFormsOfModeConditionSettingAndAnswer)
{
    const Bound bound = bind(R"(
ID: tarot-giris
mode: [tarot, kartlar]
if: [yas >= 18, gun farki != 0, isim =]
set: puan += 5
say: {tr: Kartları karıştırıyorum., en: I am shuffling the cards.}
answers:
  - tr: Üç kart
    en: Three cards
    mode: tarot uc kart
    gold: 2
    next: tarot-uc
)");
    ASSERT_THAT(bound.problems, IsEmpty());
    const Chat& chat = bound.chat;
    EXPECT_THAT(chat.gerekliDegiskenler, ElementsAre(FieldsAre("mod", "tarot", Kontrol::esit),
                                                     FieldsAre("mod", "kartlar", Kontrol::esit),
                                                     FieldsAre("yas", "18", Kontrol::buyukEsit),
                                                     FieldsAre("gun farki", "0", Kontrol::esitDegil),
                                                     FieldsAre("isim", "", Kontrol::esit)));
    EXPECT_THAT(chat.ayarlananDegiskenler, ElementsAre(FieldsAre("puan", "5", Islem::toplama)));
    ASSERT_EQ(chat.cevaplar.size(), 1u);
    const Answer& answer = chat.cevaplar[0];
    EXPECT_THAT(answer.cevapVaryasyonlari, ElementsAre("Üç kart"));
    EXPECT_THAT(answer.ayarlananDegiskenler, ElementsAre(FieldsAre("mod", "tarot uc kart", Islem::esitleme)));
    // gold is the short form for the enerji part of the price, and it leaves the separate price
    // for display unset.
    EXPECT_EQ(answer.gerekenEnerjiKons.enerji, 2);
    EXPECT_FALSE(answer.uIEnerjiKonsOverwrite);
    EXPECT_EQ(answer.sonrakiSohbetID, "tarot-uc");
}

TEST(BindTest, EachProblemNamesItsLine)
{
    const Bound bound = bind(R"(ID: bozuk
renk: mavi
oncelik: once
sayac: beş
if: yas ~ 3
say: Türkçe tek başına
bottomButtonText2: Yalnız Türkçe
answers:
  - {tr: Evet}
yedek: [1, 2]
)");
    EXPECT_THAT(
        bound.problems,
        ElementsAre(
            "chat.yaml:2: unknown field 'renk' of OnlineSohbetData",
            "chat.yaml:3: 'once' is not a value of Sohbet+SohbetOnceligi; one of: normal, ilk_1, son, "
            "ilk_2",
            "chat.yaml:4: expected a whole number, not 'beş'",
            "chat.yaml:5: 'yas ~ 3' is not of the form 'name != | >= | <= | = | > | < value'",
            "chat.yaml:6: missing language: a text that the user reads needs tr: and en:",
            "chat.yaml:7: missing language: 'bottomButtonText2' has no English 'bottomButtonTextEng2'; "
            "write it as tr: and en:",
            "chat.yaml:9: missing language: en", "chat.yaml:10: expected the fields of OnlineSohbetData"));
}

TEST(BindTest, RemembersWhereEachValueWasWritten)
{
    Report report;
    const content::Node tree = content::loadYamlText(R"(ID: yer
answers:
  - {tr: Bir, en: One}
  - tr: İki
    en: Two
    next: sonraki
)",
                                                     "where.yaml", report);
    // bind() would not do here: its Binder ends with the call, and this test has to ask the one
    // that read the chat.
    Binder binder(report, Language::Turkish);
    Chat chat;
    binder.read(tree, chat);
    ASSERT_EQ(chat.cevaplar.size(), 2u);
    EXPECT_EQ(binder.where(chat.cevaplar[1])->line, 4);
    EXPECT_EQ(binder.where(chat.cevaplar[1].sonrakiSohbetID)->line, 6);
    // The first answer has no next, so there is no place to give, and where returns null instead
    // of the line of the answer.
    EXPECT_EQ(binder.where(chat.cevaplar[0].sonrakiSohbetID), nullptr);
    EXPECT_EQ(binder.where(chat.ID)->line, 1);
}

} // namespace
} // namespace lurova::test
