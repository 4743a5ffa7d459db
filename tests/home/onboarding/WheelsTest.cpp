// The wheels, the pickers built of them and the birth-time selector, on a stepped frame loop.
#include "core/LocalizationManagerLurova.h"
#include "home/onboarding/DateSliderManager.h"
#include "home/onboarding/TimeSelecter.h"
#include "home/onboarding/WheelPickers.h"
#include "support/FakePlatform.h"
#include "support/LogCapture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace lurova::test {
namespace {

// Moves wheels, pickers, the time selector and the sign strip by drags, presses and steps of time,
// then checks the values and texts they show. The fixture takes its loop and desktop from
// FakePlatform, so a snap or a held button advances while a test calls step or runUntil. The turn
// helper carries a wheel through touch, drag, release and landing, and the picker tests use it on
// the pickers' own wheels.
constexpr double kHeight = 50;

// The texts come in view order. With five views the entry at index 2 is the middle one, which
// CurrentValue reports.
QStringList shown(const EndlessWheel& wheel)
{
    QStringList texts;
    for (const auto& item : wheel.items())
        texts << item.ItemText;
    return texts;
}

class Wheels : public testing::Test, public FakePlatform {
protected:
    // Drags by whole views, releases, and lets the snap land.
    void turn(EndlessWheel& wheel, int views)
    {
        // A snap still running would add its own movement to the drag, so it is stopped first.
        wheel.CancelBrake();
        // A positive count drags by a negative distance, which brings later items to the middle:
        // one view takes index 11 to 12, wrapped to 0.
        for (int i = 0; i < std::abs(views); ++i)
            wheel.drag(views > 0 ? -kHeight : kHeight);
        wheel.Brake();
        // A failed ASSERT leaves this helper alone; the calling test goes on to its next line.
        ASSERT_TRUE(runUntil([&] { return !wheel.braking(); }, 2));
    }
    LocalizationManagerLurova language{desktop};
};

TEST_F(Wheels, AnEvenItemCountIsRaisedWithAWarning)
{
    // The capture has to exist before the wheel, because the constructor gives the warning.
    LogCapture log;
    EndlessWheel wheel(loop, kHeight, 4);
    EXPECT_EQ(wheel.itemCount(), 5);
    EXPECT_TRUE(log.contains("Warning: itemCount can not be even. Changing it to 5"));
}

TEST_F(Wheels, EndlessWheelWrapsAndFiniteWheelStopsAtItsEnds)
{
    const QStringList months = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                                "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    EndlessWheel endless(loop, kHeight);
    endless.Init(months);
    endless.Select(11);
    EXPECT_EQ(shown(endless), QStringList({"Ekim", "Kasım", "Aralık", "Ocak", "Şubat"}));
    turn(endless, 1);
    EXPECT_EQ(endless.CurrentValue(), "Ocak");

    FiniteWheel finite(loop, kHeight);
    finite.Init({"a", "b", "c"});
    // Only the views beyond the ends are empty.
    EXPECT_EQ(shown(finite), QStringList({"", "", "a", "b", "c"}));
    // The wheel already stands on "a", so all three views push against the upper end.
    turn(finite, -3);
    EXPECT_EQ(finite.CurrentValue(), "a");
    turn(finite, 5);
    EXPECT_EQ(finite.CurrentValue(), "c");
    EXPECT_EQ(shown(finite), QStringList({"a", "b", "c", "", ""}));
}

TEST_F(Wheels, ASnapLandsOnTheMiddleItemAndATouchCancelsIt)
{
    EndlessWheel wheel(loop, kHeight);
    wheel.Init({"0", "1", "2", "3", "4", "5", "6"});
    QSignalSpy changes(&wheel, &EndlessWheel::ValueChange);
    // A drag of 0.3 views is less than half an item, so the nearest landing place is the starting
    // one, at 0.
    wheel.drag(-kHeight * 0.3);
    wheel.Brake();
    step(0.1);
    wheel.CancelBrake();
    const double stopped = wheel.contentY();
    step(1);
    EXPECT_EQ(wheel.contentY(), stopped);
    wheel.Brake();
    ASSERT_TRUE(runUntil([&] { return !wheel.braking(); }, 2));
    EXPECT_DOUBLE_EQ(wheel.contentY(), 0);
    EXPECT_EQ(wheel.CurrentValue(), "0");
    // The cancelled and the landed snap give one signal between them, although the value ends as
    // it began.
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(Wheels, DatePickerStartsIn1990AndFollowsTheMonthLength)
{
    WheelDatePicker picker(loop, language, 1920, 2027, kHeight);
    EXPECT_EQ(picker.date(), QDate(1990, 1, 1));
    picker.setDate(QDate(2024, 2, 29));
    EXPECT_EQ(picker.day.itemData().size(), 29);
    // 29 February does not exist in 2023, so the day falls to 28 and its list loses an entry.
    turn(picker.year, -1);
    EXPECT_EQ(picker.date(), QDate(2023, 2, 28));
    EXPECT_EQ(picker.day.itemData().size(), 28);
    QSignalSpy changes(&picker, &WheelDatePicker::ValueChange);
    // Coming from February, the day list must grow from 28 entries before 31 can be selected.
    // Month and day both change, yet one signal is sent.
    picker.setDate(QDate(2023, 3, 31));
    EXPECT_EQ(picker.date(), QDate(2023, 3, 31));
    EXPECT_EQ(changes.count(), 1);
    language.SetLanguage(LocalizationManagerLurova::kEnglish);
    picker.refreshLanguage();
    EXPECT_EQ(picker.month.CurrentValue(), "March");
}

TEST_F(Wheels, TimePickerListsHoursAndTwoDigitMinutes)
{
    WheelTimePicker picker(loop, kHeight);
    EXPECT_EQ(picker.hour.itemData().first(), "0");
    EXPECT_EQ(picker.hour.itemData().last(), "23");
    EXPECT_EQ(picker.minute.itemData().first(), "00");
    EXPECT_EQ(picker.minute.itemData().last(), "59");
    // The time is given in minutes since midnight: 545 is 09:05.
    picker.setTime(9 * 60 + 5);
    EXPECT_EQ(picker.minute.CurrentValue(), "05");
}

TEST_F(Wheels, TimeSelecterWrapsAndRepeatsWhileHeld)
{
    EXPECT_EQ(TimeSelecter::SetTexts(0, 23), QStringList({"22", "23", "00", "01", "02"}));
    EXPECT_EQ(TimeSelecter::SetTexts(59, 59), QStringList({"57", "58", "59", "00", "01"}));

    TimeSelecter selecter(loop);
    selecter.DecreaseHourButton();
    EXPECT_EQ(selecter.hour(), 23);
    // The click counts one minute by itself; holding adds more only after the delay.
    selecter.IncreaseMinuteButton();
    selecter.SetIncreaseMinuteButtonActivity(true);
    step(TimeSelecter::kHoldDelay * 0.9);
    EXPECT_EQ(selecter.minute(), 1);
    // After the hold delay it steps once every repeat interval.
    for (int i = 0; i < 20; ++i)
        step(TimeSelecter::kRepeatInterval / 4);
    // Twenty quarter steps make five intervals, less the tenth of the hold delay still to run,
    // hence three to five repeats. The click's own minute is taken off.
    const int repeated = selecter.minute() - 1;
    EXPECT_GE(repeated, 3);
    EXPECT_LE(repeated, 5);
    selecter.SetIncreaseMinuteButtonActivity(false);
    const int held = selecter.minute();
    step(1);
    EXPECT_EQ(selecter.minute(), held);
}

TEST_F(Wheels, TheSignStripFollowsADragWithinItsEndsAndStaysWhereItIsLeft)
{
    DateSliderManager strip(language);
    // A view of 400 over a content of 1600 leaves 1600 - 400 = 1200 to travel, so offsets run from
    // -1200 to 0.
    strip.setExtent(400, 1600);
    // Without a press the pointer moves nothing.
    strip.OnDrag(100);
    EXPECT_EQ(strip.offset(), 0);
    strip.OnBeginDrag(300);
    strip.OnDrag(180);
    EXPECT_EQ(strip.offset(), -120);
    strip.OnEndDrag();
    strip.OnDrag(0);
    EXPECT_EQ(strip.offset(), -120);
    // A second drag goes on from there, and stops at either end.
    strip.OnBeginDrag(300);
    strip.OnDrag(-5000);
    EXPECT_EQ(strip.offset(), -1200);
    strip.OnDrag(5000);
    EXPECT_EQ(strip.offset(), 0);
}

TEST_F(Wheels, TheSignStripNamesEachSignWithItsDaysInCalendarOrder)
{
    DateSliderManager strip(language);
    const QStringList labels = strip.labels();
    ASSERT_EQ(labels.size(), 12);
    EXPECT_EQ(labels.first(), "Kova · 21 Oca – 18 Şub");
    // The sign of New Year's Day is one entry across the turn of the year, and the last.
    EXPECT_EQ(labels.last(), "Oğlak · 22 Ara – 20 Oca");
    // The arguments are day, then month. 1 January lies between 22 December and 20 January, the
    // entry at index 11.
    EXPECT_EQ(strip.entryOf(1, 1), 11);
    EXPECT_EQ(strip.entryOf(21, 5), strip.entryOf(20, 6));
    language.SetLanguage(1);
    EXPECT_TRUE(strip.labels().first().endsWith("21 Jan – 18 Feb"));
}

} // namespace
} // namespace lurova::test
