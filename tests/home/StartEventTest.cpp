// The home screen's start event: days, day starts, the daily gold, special days, the charts and numerology.
#include "home/welcome/BirthValues.h"
#include "home/welcome/OnlineKey.h"
#include "support/Printers.h"

#include <ctime>

#include "HomeFixture.h"

namespace lurova::test {
namespace {

using StartEventTest = HomeFixture;

// A new record has no earlier day to count from, so gun farki is 0. The start still counts as a
// new day: the sessions begin at 1, the gold is given and the day's list, filled beforehand, is
// emptied. The fixture's clock stands at 17 June 2026.
TEST_F(StartEventTest, TheFirstStartOfANewRecordIsANewDayAndTheSecondCountsOn)
{
    player().datas().bugunGelenMods = {PlayerData::BugunGelenMod("kahve falı", 2)};
    welcome().StartEvent(false);
    EXPECT_EQ(variable("gun farki"), "0");
    EXPECT_EQ(variable("oturum sayisi"), "1");
    EXPECT_EQ(variable("kac gun tanisma"), "0");
    EXPECT_EQ(player().datas().energy, 10);
    EXPECT_TRUE(player().datas().bugunGelenMods.empty());
    EXPECT_EQ(player().datas().tanismaTarihi, PlayerData::Date(2026, 6, 17, 0, 0, 0));
    // 17 June 2026 is a Wednesday.
    EXPECT_EQ(variable("bugun"), "3");

    // A second start on the same day raises the session count but gives no more gold, which would
    // show here as 20.
    welcome().StartEvent(false);
    EXPECT_EQ(variable("oturum sayisi"), "2");
    EXPECT_EQ(player().datas().energy, 10);

    // The last active day and the day of meeting were both 17 June, so both differences are 21 -
    // 17 = 4. Sunday reads 7, so the week is counted from Monday as 1.
    clock.set(QDateTime(QDate(2026, 6, 21), QTime(9, 0)));
    welcome().StartEvent(false);
    EXPECT_EQ(variable("gun farki"), "4");
    EXPECT_EQ(variable("kac gun tanisma"), "4");
    EXPECT_EQ(variable("oturum sayisi"), "1");
    EXPECT_EQ(variable("bugun"), "7");
}

// Dividing elapsed seconds by 24 hours would go wrong here: from midnight on 31 March to midnight
// on 1 April only 23 hours pass, which would be cut to 0. The time of day in the meeting date does
// count: from noon on 20 October to 9:00 on 28 October seven days are complete, so the result is 7
// and not 8.
TEST_F(StartEventTest, DaysAreCalendarDaysAcrossTheClockChanges)
{
    // Local times of a zone with summer time: the night of 31 March 2024 has 23 hours there.
    const QByteArray zone = qgetenv("TZ");
    // The zone is changed before the table is built, because its QDateTime values are in local
    // time. tzset makes the C library read the variable again.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const struct {
        QDateTime now;
        PlayerData::Date lastActive;
        PlayerData::Date met;
        const char* gunFarki;
        const char* kacGunTanisma;
    } cases[] = {
        {QDateTime(QDate(2024, 4, 1), QTime(9, 0)), PlayerData::Date(2024, 3, 31, 0, 0, 0),
         PlayerData::Date(2024, 3, 1, 0, 0, 0), "1", "31"},
        {QDateTime(QDate(2024, 8, 1), QTime(9, 0)), PlayerData::Date(2024, 3, 30, 0, 0, 0),
         PlayerData::Date(2024, 1, 1, 0, 0, 0), "124", "213"},
        // Back in winter time: the night of 27 October has 25 hours.
        {QDateTime(QDate(2024, 10, 28), QTime(9, 0)), PlayerData::Date(2024, 10, 27, 0, 0, 0),
         PlayerData::Date(2024, 10, 20, 12, 0, 0), "1", "7"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.now.toString(Qt::ISODate).toStdString());
        clock.set(test.now);
        player().datas().lastActiveDay = test.lastActive;
        player().datas().tanismaTarihi = test.met;
        welcome().StartEvent(false);
        EXPECT_EQ(variable("gun farki"), test.gunFarki);
        EXPECT_EQ(variable("kac gun tanisma"), test.kacGunTanisma);
    }
    // The environment belongs to the whole process, so later tests would otherwise run in Berlin
    // time. The checks above are EXPECTs, which let the test go on, so the zone is restored after
    // a mismatch too.
    if (zone.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

TEST_F(StartEventTest, ItsStepsComeInTheirOrderAndTheAccountLineNamesTheUser)
{
    // Nobody signed in: no account line.
    welcome().StartEvent(false);
    EXPECT_EQ(welcome().accountLine(), "");
    welcome().signedInAccount = [] {
        return std::optional(std::pair<QString, QString>("ipek@ornek.com", "u42"));
    };

    // The hooks are attached after the first start, so the list records the second one alone. That
    // start falls on the same day, which shows that the steps do not wait for a new day.
    QStringList steps;
    welcome().onBroadcastsNeeded = [&] { steps << "broadcasts"; };
    welcome().onPhotoSizeNeeded = [&] { steps << "avatar"; };
    welcome().onAstrologyLookupNeeded = [&](const BirthValues&) { steps << "signs"; };
    welcome().onReadyBannerNeeded = [&] { steps << "banner"; };
    welcome().onLocationNeeded = [&] { steps << "weather"; };
    welcome().onDropdownsNeeded = [&] { steps << "dropdowns"; };
    welcome().onGraphsNeeded = [&](const BirthValues&) { steps << "graphs"; };
    welcome().StartEvent(false);
    EXPECT_EQ(steps,
              (QStringList{"broadcasts", "avatar", "signs", "banner", "weather", "dropdowns", "graphs"}));

    EXPECT_EQ(welcome().accountLine(), "E-Posta: ipek@ornek.com\nID: u42");
}

TEST_F(StartEventTest, TheSummaryGivesTheBirthTimeAsHourDotMinute)
{
    set("dogum saati", "9");
    set("dogum dakikasi", "5");
    // Hour and minute are joined as they are stored, so 9 and 5 give 9.5, with no zero in front of
    // the minute.
    welcome().refreshSummary();
    QString shown;
    for (const QVariant& field : welcome().profileFields())
        if (field.toMap()["key"] == "dogumSaati")
            shown = field.toMap()["value"].toString();
    EXPECT_EQ(shown, "9.5");
}

TEST_F(StartEventTest, TheDailyGoldFillsUpToTwentyAndNeverTakes)
{
    // A new day adds 10 but stops at 20: 15 becomes 20, not 25, and 19.5 gains just a half. A
    // balance above the limit, such as 37, is left alone rather than cut down.
    const struct {
        float before;
        float after;
    } cases[] = {{0, 10}, {15, 20}, {19.5f, 20}, {20, 20}, {37, 37}};
    for (const auto& test : cases) {
        // Each round puts the last active day back to the day before the clock's 17 June, because
        // a further start on the same day would give no gold.
        player().datas().lastActiveDay = PlayerData::Date(2026, 6, 16, 0, 0, 0);
        player().datas().energy = test.before;
        welcome().StartEvent(false);
        EXPECT_EQ(player().datas().energy, test.after) << test.before;
    }
}

TEST_F(StartEventTest, AClockSetBackCountsNoDaysButStartsANewDay)
{
    // The stored day lies 14 days ahead of the clock. The negative difference is reported as 0,
    // while the change of date still takes the sessions from 5 back to 1.
    player().datas().lastActiveDay = PlayerData::Date(2026, 7, 1, 0, 0, 0);
    set("oturum sayisi", "5");
    welcome().StartEvent(false);
    EXPECT_EQ(variable("gun farki"), "0");
    EXPECT_EQ(variable("oturum sayisi"), "1");
}

TEST_F(StartEventTest, SpecialDaysHoldInTheirWindowsAcrossNewYearToo)
{
    auto& days = home().preferences().ozelGunler;
    days.clear();
    // The end lies earlier in the calendar than the start, so this yearly window wraps: 28
    // December is past its start, 5 January is before its end, and 11 January is one day too late.
    PreferencesObject::SpecialDate newYear{.gunAdi = "yilbasi",
                                           .herYil = true,
                                           .baslangicGunu = 20,
                                           .baslangicAyi = 12,
                                           .bitiscGunu = 10,
                                           .bitiscAyi = 1};
    PreferencesObject::SpecialDate dated{.gunAdi = "kampanya",
                                         .baslangicGunu = 1,
                                         .baslangicAyi = 6,
                                         .baslangicYili = 2026,
                                         .bitiscGunu = 30,
                                         .bitiscAyi = 6,
                                         .bitisYili = 2026};
    // Without a stored birthday the window lies around 24 February.
    PreferencesObject::SpecialDate birthday{.gunAdi = "dogum gunu haftasi",
                                            .dogumGunu = true,
                                            .baslangicGunu = -3,
                                            .baslangicAyi = 0,
                                            .bitiscGunu = 3,
                                            .bitiscAyi = 0};
    days = {newYear, dated, birthday};

    // In the first row the dated window is open while the special flag stays down, so that entry
    // writes its variable without raising ozelGunVar. The last row lies in the birthday window,
    // whose offsets of -3 and 3 days around 24 February give 21 to 27 February.
    const struct {
        QDate today;
        const char* newYear;
        const char* dated;
        const char* birthday;
        bool special;
    } cases[] = {
        {QDate(2026, 6, 17), "hayır", "evet", "hayır", false},
        {QDate(2026, 12, 28), "evet", "hayır", "hayır", true},
        {QDate(2027, 1, 5), "evet", "hayır", "hayır", true},
        {QDate(2027, 1, 11), "hayır", "hayır", "hayır", false},
        {QDate(2027, 2, 26), "hayır", "hayır", "evet", true},
    };
    for (const auto& test : cases) {
        clock.set(QDateTime(test.today, QTime(12, 0)));
        // The flag is lowered by hand, so that a value left by the row before cannot decide the
        // check.
        welcome().ozelGunVar = false;
        welcome().OzelGunHesapla();
        EXPECT_EQ(variable("yilbasi"), test.newYear) << test.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(variable("kampanya"), test.dated) << test.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(variable("dogum gunu haftasi"), test.birthday)
            << test.today.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(welcome().ozelGunVar, test.special) << test.today.toString(Qt::ISODate).toStdString();
    }
}

// The shipped special days: the birthday week is the week around the birthday itself, not a month later.
TEST_F(StartEventTest, TheShippedBirthdayWeekLiesAroundTheBirthday)
{
    set("dogum gunu", "23");
    set("dogum ayi", "6");
    // Three days either side of 23 June make 20 to 26 June, both ends included. The 19th and the
    // 27th lie just outside.
    const std::pair<QDate, const char*> cases[] = {
        {QDate(2026, 6, 19), "hayır"}, {QDate(2026, 6, 20), "evet"},  {QDate(2026, 6, 23), "evet"},
        {QDate(2026, 6, 26), "evet"},  {QDate(2026, 6, 27), "hayır"}, {QDate(2026, 7, 23), "hayır"},
    };
    for (const auto& [today, holds] : cases) {
        clock.set(QDateTime(today, QTime(12, 0)));
        welcome().OzelGunHesapla();
        EXPECT_EQ(variable("dogum gunu haftasi"), QString::fromUtf8(holds))
            << today.toString(Qt::ISODate).toStdString();
    }
}

// Each count is divided by the total of its own group, so 3 and 1 give 0.75 and 0.25. The modality
// group has no counts and must yield zeros instead of dividing by zero.
TEST_F(StartEventTest, StoredChartCountsBecomeSharesAndAnEmptyGroupStaysEmpty)
{
    set("polarite feminen", "3");
    set("polarite maskulen", "1");
    set("element ates", "1");
    set("element su", "1");
    ASSERT_TRUE(welcome().fillGraphsFromVariables());
    auto values = [](const AdvancedGraph* graph) {
        QList<double> shares;
        for (const auto& element : graph->elements)
            shares << element.value;
        return shares;
    };
    EXPECT_EQ(values(home().info()->polarityGraph()), (QList<double>{0.75, 0.25}));
    EXPECT_EQ(values(home().info()->modalityGraph()), (QList<double>{0, 0, 0}));
    EXPECT_EQ(values(home().info()->elementGraph()), (QList<double>{0.5, 0, 0, 0.5}));

    set("polarite feminen", "0");
    BirthValues asked;
    welcome().onGraphsNeeded = [&](const BirthValues& birth) { asked = birth; };
    set("dogum sehri enlem", "-33.87");
    set("dogum sehri boylam", "151.21");
    welcome().StartEvent(false);
    EXPECT_DOUBLE_EQ(asked.latitude, -33.87);
}

TEST_F(StartEventTest, TheMissingProfileValueIsNamedInOrder)
{
    welcome().StartEvent(false);
    EXPECT_TRUE(welcome().noticeShown());
    EXPECT_EQ(welcome().noticeText(), "İsim bilgisi eksik. Lütfen eksik bilgileri tamamla.");
    // The notice names one value, the first that is missing, so filling these seven moves it on to
    // the birth day. Even the birth year passes with an x: presence is checked here, not form.
    for (const char* name :
         {"isim", "soyisim", "cinsiyet", "medeni durum", "meslek", "dogum yili", "dogum ayi"})
        set(name, "x");
    welcome().closeNotice();
    welcome().StartEvent(false);
    EXPECT_EQ(welcome().noticeText(), "Doğum günü bilgisi eksik. Lütfen eksik bilgileri tamamla.");
}

TEST_F(StartEventTest, NumerologyIsWrittenForAllTwentyOneNumbers)
{
    set("isim", "ipek");
    set("soyisim", "yıldız");
    set("dogum gunu", "9");
    set("dogum ayi", "8");
    set("dogum yili", "1994");
    // Five of the variables are sampled. toInt also fails on empty text, so one that was not
    // written is caught.
    welcome().writeNumerology();
    for (const char* name :
         {"ifadesayisi", "ruhsayisiyil", "yasamyolusayisi", "karmikborcsayisibugun", "dogumgunusayisi"}) {
        const QString value = variable(name);
        bool number = false;
        value.toInt(&number);
        EXPECT_TRUE(number) << name << " " << value;
    }
}

TEST_F(StartEventTest, TheWheelChartTakesTheBirthsOwnPlaceWithItsSign)
{
    set("dogum yili", "1990");
    set("dogum ayi", "7");
    set("dogum gunu", "4");
    set("dogum sehri enlem", "-22.9");
    set("dogum sehri boylam", "-43.2");
    // The start hands the place to the chat as floats, latitude first, hence the float literals
    // and the float comparison below.
    welcome().StartEvent(false);
    EXPECT_FLOAT_EQ(chat.wheel[0], -22.9f);
    EXPECT_FLOAT_EQ(chat.wheel[1], -43.2f);
}

TEST(BirthValuesTest, CoordinatesKeepTheirSignAndAnythingElseIsZero)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {{"41.01", 41.01}, {"-33.87", -33.87}, {"+12.5", 12.5}, {"41,01", 0},
                 {"", 0},          {"abc", 0},         {"-", 0}};
    for (const auto& test : cases)
        EXPECT_DOUBLE_EQ(BirthValues::coordinate(test.text), test.value) << test.text;
}

TEST(OnlineKeyTest, ProfileValuesBecomePlainKeys)
{
    // Spaces become underscores and the slash vanishes, so its two neighbouring spaces leave two
    // underscores. The letters ı and Ł have no Unicode decomposition into a plain letter and a
    // mark, so stripping marks alone would not yield i and L. The ß is dropped, not spelled out.
    const struct {
        const char* value;
        const char* key;
    } cases[] = {
        {"Öğretmen Yardımcısı", "Ogretmen_Yardimcisi"},
        {"çiftçi / tarım", "ciftci__tarim"},
        {"mühendis", "muhendis"},
        {"dul", "dul"},
        {"Łódź Straße", "Lodz_Strae"},
        {"İzmir", "Izmir"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(GetOnlineKey(QString::fromUtf8(test.value)), test.key) << test.value;
}

} // namespace
} // namespace lurova::test
