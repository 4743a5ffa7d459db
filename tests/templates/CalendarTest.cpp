/*
 * Checks the placeholders that depend on the date: hours, months, weekdays, years, seasons, age
 * and birth data. Each test sets the clock with at() and stores values in the state, then compares
 * the filled text with what that moment must give. Turkish is the language until inEnglish() is
 * called, and the switch lasts for the rest of the test.
 */
#include "TemplateFixture.h"

namespace lurova::test {
namespace {

// GoogleTest builds a new one for each test, so stored values, clock and language start afresh.
struct CalendarTest : testing::Test, TemplateFixture {
    // After a dash, so that the capitals stage leaves the first word alone.
    QString shown(const QString& text) { return fill("- " + text).mid(2); }
};

TEST_F(CalendarTest, TellsTheTimeInDigitsAndWords)
{
    at(2026, 6, 17, 9, 5);
    EXPECT_EQ(shown("{{saat kac}} {{saatkac}} {{tam saat}} {{tamsaat}} {{saatkacyazi}}"),
              "09 09 09:05 09:05 dokuz");
    inEnglish();
    // Words follow the twelve-hour clock only at midnight, where 0 reads as twelve; 13 and 23 are
    // counted through.
    const std::pair<int, QString> hours[] = {
        {0, "twelve"}, {12, "twelve"}, {13, "thirteen"}, {23, "twenty three"}};
    for (const auto& [hour, words] : hours) {
        at(2026, 6, 17, hour, 30);
        EXPECT_EQ(shown("{{saat kac yazi}}"), words);
    }
    // 24 is past the last hour and gives an empty text.
    EXPECT_EQ(engine.SaatiYaziyaCevir(24), "");
}

TEST_F(CalendarTest, ChoosesTheOptionOfTheHour)
{
    // The fifth option wraps around midnight: it holds from 20:00 and still at 5:59, and the first
    // takes over at 6:00.
    const std::pair<QTime, QString> cases[] = {
        {QTime(5, 59), "e"}, {QTime(6, 0), "a"},   {QTime(13, 59), "b"},
        {QTime(14, 0), "c"}, {QTime(19, 59), "d"}, {QTime(20, 0), "e"},
    };
    for (const auto& [time, option] : cases) {
        clock.set(QDateTime(QDate(2026, 6, 17), time));
        EXPECT_EQ(shown("x {{saat, a | b | c | d | e}} y"), "x " + option + " y");
    }
    // Without a blank after "saat," the block isn't recognised and stays as written.
    EXPECT_EQ(shown("{{saat,a | b}}"), "{{saat,a | b}}");
    // At 21:00 the fifth option is due, but only two are given, so the block vanishes.
    at(2026, 6, 17, 21);
    EXPECT_EQ(shown("[{{saat, a | b}}]"), "[]");
}

TEST_F(CalendarTest, NamesMonthsAroundNow)
{
    // January and December make the neighbouring month cross the turn of the year.
    at(2026, 1, 10);
    EXPECT_EQ(shown("{{gecen ay}} {{simdiki_ay}} {{gelecek ay}}"), "Aralık Ocak Şubat");
    at(2026, 12, 10);
    EXPECT_EQ(shown("{{gelecek_ay}}"), "Ocak");
    at(2026, 8, 10);
    inEnglish();
    EXPECT_EQ(shown("{{simdiki ay}} {{ay_0}}"), "August August");
}

TEST_F(CalendarTest, OffsetPlaceholdersCountFromNow)
{
    // The 31st shows that a month is added by the calendar: one month on is February, not the
    // start of March.
    at(2026, 1, 31);
    // Days count across months: 31 January plus 1 is the 1st, and minus 31 is 31 December. An
    // offset that isn't a number, as in yil_x, counts as 0, and an unclosed placeholder stays as
    // written.
    const std::pair<QString, QString> cases[] = {
        {"{{ay_1}} {{ay,-1}} {{aysayi_1}} {{aysayi,13}}", "Şubat Aralık 2 2"},
        {"{{gunsayi_1}} {{gun sayi,-31}} {{gunsayi,0}} {{gun sayi_2}}", "1 31 31 2"},
        {"{{gun_0}} {{gun,1}}", "Cumartesi Pazar"},
        {"{{yil,-1}} {{yil_ 2 }} {{yil_x}}", "2025 2028 2026"},
        {"{{ay_1}} ve {{ay_1}} ve {{ay_2}}", "Şubat ve Şubat ve Mart"},
        {"{{ay_1", "{{ay_1"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(shown(text), expected) << text;
}

TEST_F(CalendarTest, HugeOffsetsStopAtTheEndsOfTheCalendar)
{
    at(2026, 6, 17);
    // The year is plainly added, 2026 + 2147483647 = 2147485673, which is more than a 32-bit int
    // holds. Days and months stop at the ends of the calendar instead.
    EXPECT_EQ(shown("{{gunsayi_2147483647}} {{aysayi,-2147483648}} {{yil_2147483647}} {{gun_-99999999}}"),
              "31 1 2147485673 Pazartesi");
}

TEST_F(CalendarTest, TurkishMonthNamesReadAsNumbers)
{
    const std::pair<QString, int> cases[] = {
        {"Eylül", 9}, {"MAYIS", 5}, {"şubat", 2}, {"September", 1}, {"", 1}};
    for (const auto& [name, month] : cases)
        EXPECT_EQ(ChatVariables::AyiSayiyaCevir(name), month) << name;
    EXPECT_EQ(engine.SayiyiAyaCevir(13), " ");
}

TEST_F(CalendarTest, BirthDataDefaultsToTheFirstOfJanuary1950)
{
    at(2026, 6, 17);
    // The day placeholder gives the weekday's number, with Monday as 1: 1 January 1950 was a
    // Sunday, hence 7.
    EXPECT_EQ(
        shown("{{dogum yili_0}} {{dogum ayi_0}} {{dogum ayi yazi_0}} {{dogum gunu_0}} {{dogum gunu yazi_0}}"),
        "1950 1 Ocak 7 Pazar");
    EXPECT_EQ(shown("{{xgundur}}"), QString::number(QDate(1950, 1, 1).daysTo(QDate(2026, 6, 17))));
}

TEST_F(CalendarTest, BirthPlaceholdersMoveTheBirthDate)
{
    at(2026, 6, 17);
    // Saved as the day of the month, though the placeholders show the weekday: 31 December 1990
    // was a Monday, so offsets 0, 1, 2 and -1 give 1, 2, 3 and 7.
    state.save("dogum gunu", "31");
    state.save("dogum ayi", "12");
    state.save("dogum yili", "1990");
    const std::pair<QString, QString> cases[] = {
        {"{{dogum ayi_1}} {{dogumayi_2}} {{dogum ayi,-12}} {{dogumayi,0}}", "1 2 12 12"},
        {"{{dogum ayi yazi_1}} {{dogumayiyazi_1}} {{dogum ayi yazi,2}} {{dogumayiyazi,0}}",
         "Ocak Ocak Şubat Aralık"},
        {"{{dogum gunu_0}} {{dogumgunu_1}} {{dogum gunu,2}} {{dogumgunu,-1}}", "1 2 3 7"},
        {"{{dogum gunu yazi_0}} {{dogumgunuyazi_1}} {{dogum gunu yazi,-1}} {{dogumgunuyazi,7}}",
         "Pazartesi Salı Pazar Pazartesi"},
        {"{{dogum yili_18}} {{dogumyili_0}} {{dogum yili,-1}} {{dogumyili,x}}", "2008 1990 1989 1990"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(shown(text), expected) << text;
    inEnglish();
    EXPECT_EQ(shown("{{dogumayiyazi_1}}"), "January");
}

TEST_F(CalendarTest, DaysAliveNeverGoBelowNothing)
{
    at(2026, 6, 17);
    state.save("dogum gunu", "17");
    state.save("dogum ayi", "6");
    state.save("dogum yili", "2026");
    EXPECT_EQ(shown("{{x gundur}}"), "0");
    // A birth date still to come gives 0 and not a negative number.
    state.save("dogum yili", "2030");
    EXPECT_EQ(shown("{{xgundur}}"), "0");
    state.save("dogum yili", "2025");
    EXPECT_EQ(shown("{{xgundur}}"), "365");
}

TEST_F(CalendarTest, SeasonsOpenASentenceWithACapital)
{
    at(2026, 1, 10);
    // Uses fill() without the leading dash, since the capital at the start is what is tested. The
    // offset counts seasons, not months: one month after January would still be winter.
    EXPECT_EQ(fill("{{mevsim_0}} geldi, {{mevsim_0}} bitmeden {{mevsim_1}} ve {{mevsim,-1}}"),
              "Kış geldi, kış bitmeden ilkbahar ve sonbahar");
    inEnglish();
    EXPECT_EQ(fill("{{mevsim_0}}, {{mevsim_0}}"), "Winter, winter");
    // English month names aren't read here, even with the interface in English; the result is a
    // single blank.
    EXPECT_EQ(engine.AyiMevsimeCevir("january", "lower"), " ");
    state.interfaceLanguage = Language::Turkish;
    EXPECT_EQ(engine.AyiMevsimeCevir("TEMMUZ", "firstLetter"), "Yaz");
    // The capital of "i" is the dotted İ, as Turkish writes it.
    EXPECT_EQ(engine.AyiMevsimeCevir("mart", "upper"), "İLKBAHAR");
}

TEST_F(CalendarTest, AgesAddTheirOffset)
{
    // With no age stored, the offset counts from 0.
    EXPECT_EQ(shown("{{yas_5}}"), "5");
    state.save("yas", "30");
    EXPECT_EQ(shown("{{yas_5}} {{yas,-1}}"), "35 29");
}

} // namespace
} // namespace lurova::test
