/*
 * Sends short texts through the whole chain of ChatVariables stages and compares what comes out. A
 * test first writes the fake player's state or the defaults, then calls fill; the engine sees
 * those writes although it was built before them. Capitals come last in the chain, so many samples
 * begin with an x that takes the sentence capital and leaves the value under test in its own case.
 */
#include "TemplateFixture.h"

#include "templates/TemplateText.h"

#include <QRandomGenerator>

namespace lurova::test {
namespace {

struct PipelineTest : testing::Test, TemplateFixture {};

TEST_F(PipelineTest, RunsNinetyNineStagesFromTheVariablesToTheCapitals)
{
    const QStringList names = ChatVariables::stageNames();
    ASSERT_EQ(names.size(), 99);
    EXPECT_EQ(names.first(), "ChangeTheVariablesInText");
    // Positions count from 0, so a stage added or moved ahead of these two shifts the numbers.
    EXPECT_EQ(names.indexOf("DatayaGoreKelimeGrubuSec"), 84);
    EXPECT_EQ(names.indexOf("GetRenderedText"), 90);
    EXPECT_EQ(names.last(), "BuyukHarfKontrol");
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 99);
}

TEST_F(PipelineTest, CapitalisesSentenceStarts)
{
    // A stop needs white space after it: the t in ok.tamam stays small while the x in ok. x is
    // raised. A tag is passed over, so selam gets the capital and not the b. The i of iki becomes
    // the Turkish İ, and the üç on the last line stays as it is.
    const std::pair<QString, QString> cases[] = {
        {"merhaba. nasılsın? ben de", "Merhaba. Nasılsın? Ben de"},
        {"ok.tamam ve", "Ok.tamam ve"},
        {"ok. x", "Ok. X"},
        {"<b> selam</b>", "<b> Selam</b>"},
        {"bir\niki\nüç", "Bir\nİki\nüç"},
        {"a!b cd", "A!b cd"},
        {"ab", "Ab"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(fill(text), expected) << text;
}

TEST_F(PipelineTest, FillsFixedKeysAndEveryStoredVariable)
{
    state.save("isim", "ayşe nur");
    state.save("sehir", "izmir");
    state.save("renk", "mavi");
    // renk is held in both places and the saved mavi wins over the device's kırmızı. For hava the
    // device's güneşli wins over the default. tarz has the default alone and shows it in lower
    // case.
    state.keepOnDevice("renk", "kırmızı");
    state.keepOnDevice("hava", "güneşli");
    state.goldBalance = 12;
    state.diamondBalance = 2.5F;
    defaults.variables = {{"tarz", "Sakin"}, {"hava", "yağmurlu"}};
    // An unset soyisim is emptied, while the unknown foo and the unknown suffix _BUYUK keep their
    // braces. altin and enerji both show the gold, elmas and kons the diamonds with a decimal
    // comma. The gpt4o block stays, yet the name inside it is filled.
    const std::pair<QString, QString> cases[] = {
        {"x {{isim}}", "X Ayşe Nur"},
        {"x {{soyisim}}.", "X ."},
        {"x {{sehir}} {{sehir_buyuk}} {{sehir_BuyukHarf}} {{sehir_ilkharfbuyuk}} {{sehir_BUYUK}}",
         "X izmir İZMİR İZMİR İzmir {{sehir_BUYUK}}"},
        {"x {{renk}} {{hava}} {{tarz}}", "X mavi güneşli sakin"},
        {"x {{altin}} {{elmas}} {{enerji}} {{kons}}", "X 12 2,5 12 2,5"},
        {"x {{foo}} {{gpt4o, soru {{isim}}}}", "X {{foo}} {{gpt4o, soru Ayşe Nur}}"},
        {"tamam{{altsatir}}devam{{alt satir}}son", "Tamam\n\nDevam\n\nSon"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(fill(text), expected) << text;
}

TEST_F(PipelineTest, ABirthWithoutDataIsOnTheFirstOfJanuary1950)
{
    EXPECT_EQ(fill("x {{dogum gunu yazi}} {{dogum ayi yazi}}"), "X Pazar Ocak");
    inEnglish();
    EXPECT_EQ(fill("x {{dogum gunu yazi}} {{dogum ayi yazi}}"), "X Sunday January");
    state.save("dogum gunu", "31");
    state.save("dogum ayi", "8");
    state.save("dogum yili", "1990");
    EXPECT_EQ(fill("x {{dogum gunu yazi}} {{dogum ayi yazi}}"), "X Friday August");
    // An impossible date lands on the last day of its month.
    state.save("dogum ayi", "2");
    // 31 February 1990 becomes 28 February 1990, a Wednesday.
    EXPECT_EQ(fill("x {{dogum gunu yazi}}"), "X Wednesday");
}

TEST_F(PipelineTest, SignsAreEnglishOnlyInEnglishAndAnUnsetOneIsEmpty)
{
    state.save("burc", "koç");
    EXPECT_EQ(fill("{{burc}}"), "Koç");
    inEnglish();
    // The unset ayburcu leaves the brackets empty instead of showing kova, the translator's answer
    // to an empty name.
    EXPECT_EQ(fill("{{burc}}, [{{ayburcu}}]"), "Aries, []");
    // A sign saved on an English interface is already English; an unknown one gets the translator's answer.
    state.save("burc", "gemini");
    state.save("ayburcu", "moon");
    EXPECT_EQ(fill("x {{burc}}, {{ayburcu}}"), "X gemini, kova");
}

TEST_F(PipelineTest, AValueMayHoldAKeyOfALaterStageOrALaterVariable)
{
    state.save("isim", "ali");
    // Variables take their turns in the order they were saved: isim, selam, ikinci. Putting in
    // selam brings a key for ikinci, whose turn is still to come. Having one turn apiece is also
    // what stops selam and ikinci from filling each other for ever.
    state.save("selam", "merhaba {{isimcigim}}, {{ikinci}}");
    state.save("ikinci", "{{selam}} iki");
    // The earlier entry's key, brought in by a later value, is past its turn and stays.
    EXPECT_EQ(fill("x {{selam}}"), "X merhaba Alicigim, {{selam}} iki");
}

TEST_F(PipelineTest, AStoreOfThousandsFillsOnlyWhatTheTextNames)
{
    for (int i = 0; i < 5000; ++i)
        state.save(QString("degisken %1").arg(i), QString("değer %1").arg(i));
    // Names run from 0 to 4999, so degisken 5000 is one past the end and keeps its braces.
    EXPECT_EQ(fill("x {{degisken 4999}} {{degisken 7_buyuk}} {{degisken 5000}}"),
              "X değer 4999 DEĞER 7 {{degisken 5000}}");
}

TEST_F(PipelineTest, ANameEndingInABraceIsStillFound)
{
    state.save("a}", "b");
    // Closing at the first pair of braces would give the name a, which is not stored; the match
    // has to take in the third brace.
    EXPECT_EQ(fill("x {{a}}}"), "X b");
}

TEST_F(PipelineTest, ASavedNameThatAsksForItselfEnds)
{
    state.save("isim", "{{data, 1!=2+isimi=a, b}}");
    const QString filled = fill("Merhaba {{isim}}");
    // The stored name is itself a data block that asks about isimi. What matters is that fill
    // returns, so the check covers just the opening word.
    EXPECT_TRUE(filled.startsWith("Merhaba")) << filled;
}

TEST_F(PipelineTest, PlayerValuesInABarDocumentStayInsideTheirStrings)
{
    state.save("isim", "a\"b\\c");
    const QString filled = fill(R"({{barmenu}}{"bars":[{"title":"{{isim}}"}]})");
    // The quote and the backslash each gain a backslash in front. Left bare, the quote would close
    // the title early and the JSON would no longer parse.
    EXPECT_EQ(filled, R"({{barmenu}}{"bars":[{"title":"A\"b\\c"}]})");
}

TEST_F(PipelineTest, TypedValuesLoseTheirBraces)
{
    // Braces go in pairs: three in a row lose two and keep one, four vanish, and the separated
    // ones in the last sample stay.
    const std::pair<QString, QString> cases[] = {
        {"{{data, 1!=2+isimi=a, b}}", "data, 1!=2+isimi=a, b"},
        {"a{{{b}}}c", "a{b}c"},
        {"{{{{x}}}}", "x"},
        {"ay{ {şe}", "ay{ {şe}"},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(withoutTemplateBraces(typed), stored) << typed;
}

// Texts pieced together from the stages' own keys, cut anywhere, over a player whose values are as odd as a
// damaged save can make them: every stage fills or leaves, and nothing runs away.
TEST_F(PipelineTest, TextsOfBrokenKeysAreFilledOrLeft)
{
    state.save("isim", "{{data, 1!=2+isimi=a, b}}");
    state.save("soyisim", " ");
    state.save("dogum gunu", "99");
    state.save("dogum ayi", "-7");
    // The largest 32-bit int, where adding even 1 would overflow; the piece 2147483648 in the
    // table is one above it.
    state.save("dogum yili", "2147483647");
    state.save("yas", "2147483647");
    // This entry asks for tarot again, and ton below has itself as its sole alternative, so both
    // would loop if filling were repeated until no key was left.
    state.lists["tarot"] = {{"{{hafiza, tarot=yeni}}", ""}};
    defaults.randomLists = {{"renk", {}}, {"ton", {"{{ton}}"}}};
    static constexpr const char* kPieces[] = {"{{data, ",
                                              " | ",
                                              "}}",
                                              "{{hafiza, ",
                                              "tarot=",
                                              "=",
                                              "{{sayi",
                                              "{{sabit_sayi",
                                              ",",
                                              "_",
                                              "-",
                                              "{{randomtarih",
                                              "{{kelime, ",
                                              "{{sabitkelime, ",
                                              "{{saat, ",
                                              "{{ay_",
                                              "{{gun,",
                                              "{{mevsim_",
                                              "{{yas_",
                                              "{{dogum ayi_",
                                              "{{dogum gunu yazi_",
                                              "{{isim}}",
                                              "{{harf}}",
                                              "{{renk}}",
                                              "{{sabit_ton}}",
                                              "|",
                                              "|2s|",
                                              ". ",
                                              "\nb",
                                              "{{",
                                              "2147483648",
                                              "{{barmenu}}",
                                              "\"",
                                              "yasmin=",
                                              "+",
                                              "!=",
                                              ">=",
                                              "{{isimi}}",
                                              "{{rastgeleburc}}",
                                              "{{xgundur}}",
                                              "{{karmikborcsayisi}}",
                                              "{{soyisimiki}}",
                                              "{{burc}}"};
    // The fixed seed makes the same 400 texts on every run, so a failing text comes back.
    QRandomGenerator pieces(11);
    for (int round = 0; round < 400; ++round) {
        QString text;
        for (int piece = 0, count = pieces.bounded(1, 12); piece < count; ++piece)
            text += QString::fromUtf8(kPieces[pieces.bounded(int(std::size(kPieces)))]);
        // The + 1 lets the cut fall at the very end too, so any length from 0 to the whole text is
        // possible, and a cut may split a key.
        text.truncate(pieces.bounded(int(text.size()) + 1));
        for (const Language language : {Language::Turkish, Language::English}) {
            state.interfaceLanguage = language;
            // Eleven pieces of at most 20 characters make 220, so a result near 20000 means that
            // filling keeps feeding itself.
            EXPECT_LT(fill(text).size(), 20000) << text;
        }
        const int count = ChatVariables::GetBubbleCount(text);
        // An index past the end must give the same bubble as count - 1.
        EXPECT_EQ(ChatVariables::NewBubble(text, count + 1), ChatVariables::NewBubble(text, count - 1))
            << text;
        ChatVariables::GetNewBubbleDelayCount(text, count);
        ChatVariables::IsBubbleSlint(text);
        engine.GetRenderedTextSpriteId(text);
    }
}

TEST_F(PipelineTest, SharedRoutinesCountAndReplaceOnce)
{
    EXPECT_EQ(ReplaceOneTime("{{harf}}", "K", "{{harf}}{{harf}}"), "K{{harf}}");
    EXPECT_EQ(GetWordCountInString("{{kelime, ", "{{kelime, a}} {{kelime, b}} {{"), 2);
    // Matches may overlap: aa is found in aaa at 0 and at 1.
    EXPECT_EQ(GetWordCountInString("aa", "aaa"), 2);
    EXPECT_EQ(GetWordCountInString("a", ""), 0);
}

} // namespace
} // namespace lurova::test
