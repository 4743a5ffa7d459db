/*
 * Feeds texts to checkTemplate with one small vocabulary and compares the placeholders it
 * complains about, in order; an empty list means the text is accepted.
 */
#include "templates/TemplateCheck.h"
#include "support/Printers.h"

namespace lurova::test {
namespace {

QStringList problemsOf(const QString& text)
{
    TemplateVocabulary vocabulary;
    vocabulary.variables = {"isim", "meslek", "renk", "favori"};
    // isim is known to be set and favori has a default, which leaves meslek and renk as the two
    // that may be empty.
    vocabulary.alwaysSet = {"isim"};
    vocabulary.defaults = {"favori"};
    vocabulary.randomLists = {"selam"};
    QStringList placeholders;
    for (const TemplateProblem& problem : checkTemplate(text, vocabulary))
        placeholders << problem.placeholder;
    return placeholders;
}

TEST(TemplateCheckTest, AcceptsWhatTheStagesFill)
{
    const QString texts[] = {
        "{{isim}}, {{isimcigim}} {{isim_buyuk}} {{favori}} {{selam}} {{sabit_selam}}",
        "{{sayi,1,3}} {{ay_{{isim}}}} {{kelime, a | {{isim}}}} {{data, burc=koç, {{isimden}} | yok}}",
        "{{gpt4o, {{isim}} için {{hafiza, tarot=yeni}}}} {{barmenu}}{\"a\":1}",
        "{{saat, a | b | c | d | e}} {{mevsim_0}} {{karmikborcsayisiyil}} {{isim iki}} {{altsatir}}",
        "düz metin",
    };
    for (const QString& text : texts)
        EXPECT_TRUE(problemsOf(text).isEmpty()) << text << ": " << problemsOf(text).join(", ");
}

TEST(TemplateCheckTest, RefusesUnknownPlaceholders)
{
    EXPECT_THAT(problemsOf("{{foo}} {{isim_BUYUK}} {{isim}}"),
                testing::ElementsAre("{{foo}}", "{{isim_BUYUK}}"));
}

TEST(TemplateCheckTest, RefusesABlockThatNestsALaterKey)
{
    // The inner key is reported, not the block round it. The same hafiza key passes inside gpt4o
    // above, so the refusal depends on the enclosing block.
    EXPECT_THAT(problemsOf("{{data, isim=a, {{hafiza, tarot=yeni}} | b}}"),
                testing::ElementsAre("{{hafiza, tarot=yeni}}"));
    EXPECT_THAT(problemsOf("{{kelime, a | {{kelime, b | c}}}}"), testing::ElementsAre("{{kelime, b | c}}"));
    EXPECT_THAT(problemsOf("{{kelime, {{altsatir}} | b}}"), testing::ElementsAre("{{altsatir}}"));
}

TEST(TemplateCheckTest, RefusesAVariableThatMayBeUnsetWithoutADefault)
{
    // A suffix does not hide the variable: renk_ilkharfbuyuk is judged as renk and reported as
    // written.
    EXPECT_THAT(problemsOf("{{meslek}} ve {{renk_ilkharfbuyuk}} ama {{favori}}"),
                testing::ElementsAre("{{meslek}}", "{{renk_ilkharfbuyuk}}"));
}

} // namespace
} // namespace lurova::test
