/*
 * Checks the two block placeholders of the templates. A {{data, ...}} block picks texts by
 * comparing stored values, the age, the day gap or the hour; a {{hafiza, ...}} block recalls an
 * entry of a saved list, and GetRenderedTextSpriteId() gives the photo that belongs to it. The
 * cases fix what a block shows when nothing matches, which differs between plain comparisons and
 * ranges.
 */
#include "TemplateFixture.h"

namespace lurova::test {
namespace {

struct ConditionalTest : testing::Test, TemplateFixture {
    // The dash keeps the capitals stage off the first word; mid(2) takes it and its blank away
    // again.
    QString shown(const QString& text) { return fill("- " + text).mid(2); }
};

TEST_F(ConditionalTest, OptionsThatHoldAddTheirTextAndTheDefaultFollowsAFailedLastOne)
{
    const QString signs = "{{data, burc=koç, Koçsun | burc=yay, Yaysın}}";
    const QString address = "{{data, cinsiyet=kadın, hanımefendi | cinsiyet=erkek, beyefendi | dostum}}";
    // Options are tested in turn, and each that holds adds its text. The default depends on the
    // last condition alone: for "kadın" the first holds and the last fails, so both texts appear,
    // "hanımefendidostum". For "erkek" the last holds and no default follows. A name never stored
    // differs from any value, so foo!=x holds.
    const std::tuple<QString, QString, QString, QString> cases[] = {
        {"burc", "yay", signs, "Yaysın"},
        {"burc", "koç", signs, "Koçsun"},
        {"burc", "aslan", signs, ""},
        {"burc", "yay", "{{data, burc=koç, Koçsun | Merhaba}}", "Merhaba"},
        {"burc", "koç", "{{data, burc!=yay, bir | burc=koç, iki}}", "bir iki"},
        {"burc", "koç", "{{data, burc = koç, boşluklu | hayır}}", "hayır"},
        {"burc", "koç", "{{data, burc=koç,Koçsun}}", "oçsun"},
        {"cinsiyet", "kadın", address, "hanımefendidostum"},
        {"cinsiyet", "erkek", address, "beyefendi"},
        {"cinsiyet", "", address, "dostum"},
        {"yas", "18", "{{data, yas>=18, reşit | yas<18, genç}}", "reşit"},
        {"yas", "18", "{{data, yas>=abc, sıfırdan büyük}}", "sıfırdan büyük"},
        {"yas", "18", "{{data, yas>18, büyük | yas<=18, küçük ya da eşit}}", "küçük ya da eşit"},
        {"burc", "koç", "{{data, foo!=x, tutar | foo=x, tutmaz}}", "tutar"},
        {"burc", "koç", "önce {{data, burc=koç, a}} sonra {{data, burc=koç, b}}", "önce a sonra b"},
    };
    for (const auto& [name, value, text, expected] : cases) {
        // Values saved by earlier cases stay stored, so each case sets the one its text asks
        // about.
        state.save(name, value);
        EXPECT_EQ(shown(text), expected) << text;
    }
    EXPECT_TRUE(log.contains("burc"));
}

TEST_F(ConditionalTest, AFallBackToTheDefaultIsLoggedOnceHoweverOftenTheTextIsFilled)
{
    state.save("ruh hali", "yorgun");
    const QString text = "{{data, ruh hali=neşeli, Harikasın | Nasılsın?}}";
    for (int fill = 0; fill < 3; ++fill)
        EXPECT_EQ(shown(text), "Nasılsın?");
    // Three fills leave a single line in the log.
    EXPECT_EQ(log.lines().filter("condition failed").size(), 1) << log.lines().join('\n').toStdString();
}

TEST_F(ConditionalTest, RangesSkipAnOptionWithoutCallingForTheDefault)
{
    const QString young = "{{data, yasmin=18+yasmax=30, Gençsin | Merhaba}}";
    // The lower bound is included and the upper one isn't: 18 and 29 pass, 30 doesn't. Outside the
    // range the block is empty; "Merhaba" isn't shown, unlike after a failed comparison.
    const std::pair<QString, QString> ages[] = {{"17", ""}, {"18", "Gençsin"}, {"29", "Gençsin"}, {"30", ""}};
    for (const auto& [age, expected] : ages) {
        state.save("yas", age);
        EXPECT_EQ(shown(young), expected) << age.toStdString();
    }
    // Without yasmax an upper end still applies: 999 passes and 1000 doesn't.
    state.save("yas", "999");
    EXPECT_EQ(shown("{{data, yasmin=65, emekli}}"), "emekli");
    state.save("yas", "1000");
    EXPECT_EQ(shown("{{data, yasmin=65, emekli}}"), "");

    state.save("yas", "40");
    state.save("gun farki", "3");
    state.save("burc", "koç");
    at(2026, 6, 17, 9);
    // Conditions joined by "+" must all hold: a gap of 3 is at least 2, the sign matches, and hour
    // 9 lies from 9 up to but not including 10.
    EXPECT_EQ(shown("{{data, gunmin=2+burc=koç+saatmin=9+saatmax=10, hepsi tutar}}"), "hepsi tutar");
    // The upper bound of the day gap is excluded too, so a gap of 3 fails.
    EXPECT_EQ(shown("{{data, gunmax=3, dün geldin}}"), "");
}

TEST_F(ConditionalTest, ANameThatIsNotStoredIsFilledAsAPlaceholder)
{
    // "isimharf" isn't stored, so its placeholder is filled and compared: "mustafa" has 7 letters,
    // more than 5, and "can" has 3.
    state.save("isim", "mustafa");
    EXPECT_EQ(shown("{{data, isimharf>5, Uzun bir adın var | Kısa}}"), "Uzun bir adın var");
    state.save("isim", "can");
    EXPECT_EQ(shown("{{data, isimharf>5, Uzun bir adın var | Kısa}}"), "Kısa");
}

TEST_F(ConditionalTest, RecallShowsASavedTextOrTheNotFoundText)
{
    // Each entry pairs a text with its photo. The oldest comes first, so "eski" is the first
    // entry, "yeni" the last, and numbers count from 1.
    state.lists["tarot"] = {{"eski fal", "a"}, {"orta fal", "b"}, {"yeni fal", "c,d,e"}};
    state.lists["son5Metin"] = {};
    // The text set for a list is used when that list has no entry; other failures show the general
    // one.
    defaults.notFoundTexts = {{"son5Metin", "gelen kutun boş"}};
    defaults.notFoundText = "bulunamadı";
    const std::pair<QString, QString> cases[] = {
        {"{{hafiza, tarot=yeni}} / {{hafiza, tarot=eski}}", "yeni fal / eski fal"},
        {"{{hafiza, tarot=2}} {{hafiza, tarot=2}}", "orta fal orta fal"},
        {"{{hafiza, tarot=4}} {{hafiza, tarot=0}} {{hafiza, tarot=x}}", "bulunamadı bulunamadı bulunamadı"},
        {"{{hafiza, son5Metin=yeni}}", "gelen kutun boş"},
        {"{{hafiza, kahve=yeni}}", "bulunamadı"},
        {"{{hafiza, tarot", "{{hafiza, tarot"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(shown(text), expected) << text;
}

TEST_F(ConditionalTest, ThePhotoOfARecalledEntryComesFromTheFirstBlockThatResolves)
{
    state.lists["tarot"] = {{"eski", "a"}, {"yeni", "c,d,e"}};
    // A block that finds no entry is passed over, so with two entries tarot=7 leaves the photo to
    // the next block. The whole number is read: tarot=10 finds nothing and isn't taken for entry
    // 1.
    const std::pair<QString, QString> cases[] = {
        {"{{hafiza, tarot=yeni}}", "c,d,e"},
        {"{{hafiza, kahve=1}} {{hafiza, tarot=1}}", "a"},
        {"{{hafiza, tarot=7}} {{hafiza, tarot=eski}}", "a"},
        {"{{hafiza, tarot=2}}", "c,d,e"},
        {"x {{hafiza, tarot=3}} y", ""},
        {"{{hafiza, tarot=10}}", ""},
        {"düz metin", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(engine.GetRenderedTextSpriteId(text), expected) << text;
    // Only the form of the block is looked at; no list named "x" has to exist.
    EXPECT_TRUE(ChatVariables::IfTextContainsRenderedTextKey("a {{hafiza, x=1}}"));
}

} // namespace
} // namespace lurova::test
