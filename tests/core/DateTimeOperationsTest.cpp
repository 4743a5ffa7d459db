#include "core/DateTimeOperations.h"
#include "core/Extentions.h"
#include "core/WindowManager.h"
#include "support/FakePlatform.h"

namespace lurova::test {
namespace {

// Local time, read after the tests have chosen their time zone.
QDateTime epoch()
{
    return QDateTime::fromSecsSinceEpoch(0);
}

class Dates : public testing::Test {
protected:
    LogCapture log;
    FakeClock clock;
    DateTimeOperations dates{clock};
};

TEST_F(Dates, SixFieldsThatNameNoMomentGiveNowWithAWarning)
{
    EXPECT_EQ(dates.ToDateTime(PlayerData::Date(2024, 2, 29, 10, 0, 0)),
              QDateTime(QDate(2024, 2, 29), QTime(10, 0)));
    EXPECT_FALSE(log.contains("çevrilemedi"));
    // A date never set, a new user's, counts from now without a warning: nothing failed.
    EXPECT_EQ(dates.ToDateTime(PlayerData::Date()), clock.now());
    EXPECT_FALSE(log.contains("çevrilemedi"));

    for (const PlayerData::Date& date :
         {PlayerData::Date(2023, 2, 29, 10, 0, 0), PlayerData::Date(2024, 4, 31, 10, 0, 0),
          PlayerData::Date(2024, 1, 1, 24, 0, 0), PlayerData::Date(10000, 1, 1, 0, 0, 0)})
        EXPECT_EQ(dates.ToDateTime(date), clock.now()) << date.year << '-' << date.month << '-' << date.day;
    EXPECT_TRUE(log.contains("'PlayerData.Date' türünden 'System.DateTime' türüne çevrilemedi. Bu nedenle "
                             "Datetime.Now değerine göre hesap yapılacak!"));
}

struct TextCase {
    const char* text;
    QDateTime expected; // null: the local now
};

TEST_F(Dates, TextsParseMonthFirstByTheFirstFormatThatFitsWhole)
{
    const auto at = [](int year, int month, int day, int hour, int minute, int second = 0) {
        return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
    };
    const TextCase cases[] = {
        {"3.4.2024 1:05:09 PM", at(2024, 3, 4, 13, 5, 9)},
        {"3/4/2024 1:05:09 pm", at(2024, 3, 4, 13, 5, 9)},
        {"12/25/2023 12:30 AM", at(2023, 12, 25, 0, 30)},
        {"12/25/2023 12 PM", at(2023, 12, 25, 12, 0)},
        {"03/04/2024 11:05", at(2024, 3, 4, 11, 5)},
        {"3/4/2024 12:30", at(2024, 3, 4, 0, 30)},
        {"03/04/2024 13:05", {}},
        {"3.14.2024 7:05:00", at(2024, 3, 14, 7, 5)},
        {"3.04.2024 07:05", at(2024, 3, 4, 7, 5)},
        {"2024-03-04", {}},
        {"3/4/2024 13:05:09 PM", {}},
        {" 3/4/2024 1:05", {}},
        {"3/4/2024 1:05 ", {}},
        {"3/4/24 1:05", {}},
        {"2/30/2024 1:05", {}},
        {"3/4/2024 1:5", {}},
    };
    for (const TextCase& test : cases) {
        const QDateTime expected = test.expected.isNull() ? clock.now() : test.expected;
        EXPECT_EQ(dates.ToDateTime(QString(test.text)), expected) << test.text;
    }
    EXPECT_TRUE(log.contains("'string' türünden 'System.DateTime' türüne çevrilemedi"));

    EXPECT_EQ(dates.ToDateTime(QString()), clock.now());
    EXPECT_TRUE(log.contains("HATA: NULL VEYA BOŞ DEĞER"));
}

TEST_F(Dates, UnixTimesAreMillisecondsInAndWholeSecondsOut)
{
    EXPECT_EQ(DateTimeOperations::UnixTimeStampToDateTime(1999), epoch().addSecs(1));
    EXPECT_EQ(DateTimeOperations::UnixTimeStampToDateTime(1999).timeSpec(), Qt::LocalTime);
    EXPECT_EQ(DateTimeOperations::UnixTimeStampToDateTime(-1999), epoch().addSecs(-1));
    EXPECT_EQ(DateTimeOperations::DateTimeToUnixTimeStamp(epoch().addSecs(1)), 1);

    const QDateTime local(QDate(2026, 6, 17), QTime(16, 42, 7, 500));
    EXPECT_EQ(DateTimeOperations::DateTimeToUnixTimeStamp(local), local.toSecsSinceEpoch());
    EXPECT_EQ(DateTimeOperations::DateTimeToUnixTimeStamp(epoch().addMSecs(-500)), -1);
}

TEST_F(Dates, TheServerClockStartsAtTheLocalNowAndFollowsWhatWasRead)
{
    EXPECT_EQ(dates.serverDate(), clock.now());
    EXPECT_EQ(dates.serverUnixTimeStamp(), 0);

    dates.setServerTime(1'781'703'720'250);
    EXPECT_EQ(dates.serverUnixTimeStamp(), 1'781'703'720'250);
    EXPECT_EQ(dates.serverDate(), QDateTime::fromSecsSinceEpoch(1'781'703'720));
}

TEST(Helpers, TryParseIntFallsBackOnAnythingButAnInteger)
{
    EXPECT_EQ(Extentions::TryParseInt(u" -12 ", 5), -12);
    EXPECT_EQ(Extentions::TryParseInt(u"+7", 5), 7);
    for (const char16_t* text : {u"12a", u"", u"12.5", u"1 000", u"99999999999"})
        EXPECT_EQ(Extentions::TryParseInt(QStringView(text), 5), 5) << QString::fromUtf16(text);
    EXPECT_EQ(Extentions::TryParseInt(QStringView(), 5), 5);
}

TEST(Helpers, ShuffleSwapsFromTheEndOnceForEachPlaceButTheFirst)
{
    FakeRandom random;
    QStringList one{"a"};
    random.script = {0.9};
    Extentions::Shuffle(one, random);
    EXPECT_EQ(one, QStringList{"a"});
    EXPECT_EQ(random.script.size(), 1);

    // The last place swaps with the first, then the middle one with the first.
    QStringList three{"a", "b", "c"};
    random.script = {0.0, 0.0, 0.7};
    Extentions::Shuffle(three, random);
    EXPECT_EQ(three, (QStringList{"b", "c", "a"}));
    EXPECT_EQ(random.script, QList<double>{0.7});
}

TEST(Helpers, AWindowHiddenForAWhileKeepsItsOwnState)
{
    WindowManager window(true);
    EXPECT_TRUE(window.contentsVisible());

    window.WindowAcivityButton(false);
    EXPECT_FALSE(window.contentsVisible());
    EXPECT_TRUE(window.isActive());

    window.WindowAcivityButton();
    EXPECT_FALSE(window.isActive());
    EXPECT_FALSE(window.contentsVisible());
    window.WindowAcivityButton();
    EXPECT_TRUE(window.isActive());
    EXPECT_TRUE(window.contentsVisible());
}

} // namespace
} // namespace lurova::test
