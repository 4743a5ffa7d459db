/*
 * Checks the plain data records without any platform behind them: dates, the monthly fortune
 * cache, the mode counters and the onboarding lines. Each test builds a record by hand, calls its
 * small methods and compares the fields afterwards. The tests share no state, so their order does
 * not matter.
 */
#include "model/LevelData.h"
#include "model/OnlineSohbetData.h"
#include "model/PlayerData.h"
#include "model/PreferencesObject.h"
#include "model/TerminalSohbet.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

// Checked while compiling: a field added to or taken from one of these records stops the build
// until its number here is changed too.
static_assert(fieldCount<OnlineSohbetData>() == 60);
static_assert(fieldCount<OnlineCevapSohbetData>() == 16);
static_assert(fieldCount<PlayerData>() == 26);

TEST(PlayerRecordTest, DatesAreEqualOnlyWhenAllSixFieldsAre)
{
    const PlayerData::Date date(2024, 2, 3, 9, 5, 7);
    EXPECT_NE(date, PlayerData::Date(2024, 2, 3, 9, 5, 8));
    EXPECT_EQ(date, PlayerData::Date(QDateTime(QDate(2024, 2, 3), QTime(9, 5, 7))));
    EXPECT_EQ(date.day, 3);
    EXPECT_EQ(date.year, 2024);
}

TEST(PlayerRecordTest, TheCalendarCacheKeepsItsMonthAndResetsForAnotherOrAShortArray)
{
    PlayerData::FortuneClenderSave cache;
    EXPECT_EQ(cache.lastMonth, 0);
    EXPECT_EQ(cache.aktiviteData, Array<QString>(31, " "));

    // The cache starts at month 0, so this first call already changes the month. The entry is
    // written only after it, because the change would wipe it.
    cache.CheckMonth(5);
    cache.transitData[4] = QStringLiteral("Merkür geri");
    cache.CheckMonth(5);
    EXPECT_EQ(cache.transitData[4], "Merkür geri");

    cache.CheckMonth(6);
    EXPECT_EQ(cache.lastMonth, 6);
    EXPECT_EQ(cache.transitData[4], " ");

    cache.saglikData[0] = QStringLiteral("su iç");
    // The month stays 6 here, so only the shortened array can cause the reset. That reset clears
    // the other arrays too, as saglikData shows.
    cache.ayData.resize(30);
    cache.CheckMonth(6);
    EXPECT_EQ(cache.ayData.size(), 31u);
    EXPECT_EQ(cache.saglikData[0], " ");
}

TEST(PreferencesTest, ACounterIsLookedUpByModeWithTheRepetitionHeldToTheList)
{
    PreferencesObject preferences;
    // Two entries share the mode "kahve" and the first one wins, so 99 must not come back.
    preferences.counterMods = {{"kahve", {}, {{3, "kahve ilk"}, {7, "kahve sadik"}}},
                               {"kahve", {}, {{99, "never"}}},
                               {"bos", {}, {}}};
    // The repetition is an index held to the list: -3 becomes 0 and gives 3, 40 becomes 1 and
    // gives 7. The mode is matched with its case, and an unknown mode or an empty list gives -1
    // and an empty text.
    const struct {
        const char* mod;
        int repetition;
        int value;
        const char* mode;
    } cases[] = {
        {"kahve", -3, 3, "kahve ilk"},
        {"kahve", 0, 3, "kahve ilk"},
        {"kahve", 1, 7, "kahve sadik"},
        {"kahve", 40, 7, "kahve sadik"},
        {"Kahve", 0, -1, ""},
        {"tarot", 0, -1, ""},
        {"bos", 0, -1, ""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(preferences.GetModCounter(test.mod, test.repetition), test.value)
            << test.mod << test.repetition;
        EXPECT_EQ(preferences.GetModCounterMod(test.mod, test.repetition), test.mode) << test.mod;
    }
}

TEST(SmallRecordsTest, TheOnboardingFallsBackToTurkishLines)
{
    TerminalSohbet entry;
    entry.aciklama = {"Merhaba!"};
    EXPECT_EQ(entry.AciklamaByLanguage(Language::English), Array<QString>{"Merhaba!"});
    entry.aciklamaEn = {"Hello!"};
    EXPECT_EQ(entry.AciklamaByLanguage(Language::English), Array<QString>{"Hello!"});
    EXPECT_EQ(entry.AciklamaByLanguage(Language::Turkish), Array<QString>{"Merhaba!"});
}

} // namespace
} // namespace lurova::test
