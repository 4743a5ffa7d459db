/*
 * Checks how Burc turns dates into signs, and signs into other languages and planets, where kova
 * is both a sign and the answer to input it does not know.
 */
#include "support/Printers.h"
#include "templates/zodiac/Burc.h"

namespace lurova::test {
namespace {

TEST(ZodiacTest, SignsChangeOnTheirOwnBoundaryDays)
{
    // Rows sit on both sides of a boundary, such as 20 and 21 January. A day up to 31 passes even
    // in a shorter month, so 30 February is balık, while day 0 or 32 and month 0 or 13 give kova
    // in both languages.
    const std::tuple<int, int, QString, QString> cases[] = {
        {20, 1, "oğlak", "capricorn"},  {21, 1, "kova", "aquarius"},    {18, 2, "kova", "aquarius"},
        {19, 2, "balık", "pisces"},     {30, 2, "balık", "pisces"},     {21, 3, "koç", "aries"},
        {31, 4, "boğa", "taurus"},      {21, 6, "ikizler", "gemini"},   {22, 6, "yengeç", "cancer"},
        {31, 6, "yengeç", "cancer"},    {23, 7, "aslan", "leo"},        {23, 8, "başak", "virgo"},
        {23, 10, "terazi", "libra"},    {24, 10, "akrep", "scorpio"},   {31, 11, "yay", "sagittarius"},
        {21, 12, "yay", "sagittarius"}, {22, 12, "oğlak", "capricorn"}, {0, 5, "kova", "kova"},
        {32, 5, "kova", "kova"},        {10, 0, "kova", "kova"},        {10, 13, "kova", "kova"},
    };
    for (const auto& [day, month, turkish, english] : cases) {
        EXPECT_EQ(Burc::BurcHesapla(day, month, Language::Turkish), turkish) << day << "." << month;
        EXPECT_EQ(Burc::BurcHesapla(day, month, Language::English), english) << day << "." << month;
    }
}

TEST(ZodiacTest, TranslationsKnowOnlyExactNames)
{
    using D = Burc::BurcDili;
    EXPECT_EQ(Burc::TranslateEngToTr("leo", D::tur), "aslan");
    EXPECT_EQ(Burc::TranslateEngToTr("leo", D::eng), "leo");
    // A value outside the enum ends in kova as well.
    EXPECT_EQ(Burc::TranslateEngToTr("leo", static_cast<D>(7)), "kova");
    EXPECT_EQ(Burc::TranslateEngToTr("aslan", D::tur), "kova");
    EXPECT_EQ(Burc::TranslateTrToEng("koç", D::eng), "aries");
    EXPECT_EQ(Burc::TranslateTrToEng("koç", D::tur), "koç");
    // Case counts: the capital K makes the name unknown.
    EXPECT_EQ(Burc::TranslateTrToEng("Koç", D::eng), "kova");
    EXPECT_EQ(Burc::TranslateTrToEng("", D::eng), "kova");
}

TEST(ZodiacTest, PlanetsAndTheListOfSigns)
{
    EXPECT_EQ(Burc::GezegeniAl("yengeç", false), "The Moon");
    EXPECT_EQ(Burc::GezegeniAl("koç", true), "Mars");
    // Signs are looked up by their Turkish names, so leo gets the same planet as an empty name.
    EXPECT_EQ(Burc::GezegeniAl("leo", true), "Venüs");
    EXPECT_EQ(Burc::GezegeniAl("", false), "Venus");

    QStringList english = Burc::TumBurclarListe(Language::English);
    ASSERT_EQ(english.size(), 12);
    EXPECT_EQ(english.first(), "aquarius");
    EXPECT_EQ(english.last(), "capricorn");
    EXPECT_EQ(english.removeAll(Burc::BurcHesapla(5, 8, Language::English)), 1);
    // Day 0 gives kova even in English, and this list calls that sign aquarius, so nothing is
    // removed.
    EXPECT_EQ(english.removeAll(Burc::BurcHesapla(0, 8, Language::English)), 0);
    EXPECT_EQ(Burc::TumBurclarListe(Language::Turkish).at(2), "koç");
}

} // namespace
} // namespace lurova::test
