/*
 * Checks the fortune calendar: the month grid, the request it makes to the chat for a day and a
 * category, the letter-by-letter reveal of the answer, and the cache that saves asking twice.
 * Choosing a day writes the request into chat variables and clicks the calendar's own mode; the
 * test then plays the chat and passes the answer to SetText. The finished answer is kept in the
 * player's record by category and day, counted from zero. Today's date is supplied by each test,
 * so no result depends on the real clock.
 */
#include "readings/calendar/FortuneClender.h"

#include "platform/FrameLoop.h"

#include <gtest/gtest.h>

#include <QHash>

namespace lurova::test {
namespace {

const QString kNotFound = "Bu konuda şimdilik bir şey göremiyorum.";

class Calendar : public ::testing::Test {
protected:
    // Builds a new calendar for the given date and opens it with a chat whose text is the opening
    // line. The record, the variables and the clicks outlive it, so a second call in one test
    // starts with what the first left behind.
    FortuneClender& open(QDate date, const QString& opening = "Takvimin açılıyor.")
    {
        today = date;
        // Must be the calendar's own mode before any frame runs, since a calendar that finds
        // another mode closes itself.
        variables["mod"] = data.mod;
        calendar = std::make_unique<FortuneClender>(
            loop, data,
            FortuneClender::Links{
                .variable = [this](const QString& name) { return variables.value(name); },
                .setVariable = [this](const QString& name, const QString& value) { variables[name] = value; },
                .ClickVirtualButton =
                    [this](const QString& mod) {
                        // The click moves the mode as the chat would, so a request leaves the
                        // calendar in its own mode and an exit leaves it in the exit mode.
                        variables["mod"] = mod;
                        clicks << mod;
                    },
                .setLastScreenShiftedMod = [this](const QString& mod) { lastShifted = mod; },
                .templates = [](const QString& text) { return QString(text).replace("{{isim}}", "İpek"); },
                .today = [this] { return today; },
                .record = [this]() -> PlayerData& { return record; },
                .isNotFound = [](const QString& text) { return text == kNotFound; },
                .turkish = [] { return true; },
            });
        OnlineSohbetData chat;
        chat.aciklamalar = {opening};
        calendar->open(chat);
        return *calendar;
    }
    void run(double seconds)
    {
        for (double t = 0; t < seconds; t += 1.0 / 60)
            loop.step(1.0 / 60);
    }
    // The chat answers the request of the calendar with a text, and it is revealed.
    void answer(const QString& text)
    {
        calendar->SetText(text);
        // The time grows with the text, as the reveal goes letter by letter: 8 letters get 0.26 s.
        // Without this wait the calendar would still be loading and ignore the next tap.
        run(0.02 * text.size() + 0.1);
    }
    // Finds the grid index of a day of the shown month, or -1 if there is none.
    int cellOf(int day) const
    {
        const auto& cells = calendar->cells();
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i].inMonth && cells[i].date.day() == day)
                return int(i);
        return -1;
    }

    FrameLoop loop;
    FortuneClenderData data{"fal takvimi", "fal takvimi gün", "ana menu"};
    QDate today;
    QHash<QString, QString> variables;
    QStringList clicks;
    QString lastShifted;
    PlayerData record;
    // Declared last, so it is destroyed first, while the loop, the data and the variables its
    // links refer to still exist.
    std::unique_ptr<FortuneClender> calendar;
};

TEST_F(Calendar, TheGridStartsOnTheMondayBeforeTheFirstAndEndsOnTheLastDay)
{
    struct Case {
        QDate today;
        // The days of the month before that fill the first week, also the index of the 1st; the
        // cell count is this number plus the days of the month, as 6 + 31 = 37 for March.
        int greyed;
        int cells;
    };
    const Case cases[] = {
        {QDate(2026, 6, 10), 0, 30},  // June 2026 begins on a Monday
        {QDate(2026, 3, 31), 6, 37},  // March 2026 begins on a Sunday and has 31 days
        {QDate(2026, 12, 29), 1, 32}, // December 2026 begins on a Tuesday
    };
    for (const Case& c : cases) {
        open(c.today);
        const auto& cells = calendar->cells();
        ASSERT_EQ(int(cells.size()), c.cells) << c.today.toString().toStdString();
        for (int i = 0; i < c.greyed; ++i)
            EXPECT_FALSE(cells[size_t(i)].inMonth);
        EXPECT_TRUE(cells[size_t(c.greyed)].inMonth);
        EXPECT_EQ(cells[size_t(c.greyed)].date.day(), 1);
        EXPECT_EQ(cells.front().date.dayOfWeek(), Qt::Monday);
        // The grid stops at the last day of the month; no days of the next month fill the final
        // week.
        EXPECT_EQ(cells.back().date, QDate(c.today.year(), c.today.month(), c.today.daysInMonth()));
        EXPECT_TRUE(cells[size_t(cellOf(c.today.day()))].today);
    }
}

TEST_F(Calendar, OpensOnTodayAndAsksTheChatInItsOwnModeWithTheDay)
{
    open(QDate(2026, 12, 29));
    // Today is chosen at once, though the opening text is still being revealed.
    EXPECT_EQ(calendar->fortuneText(), FortuneClender::loadingStr);
    EXPECT_TRUE(calendar->IsLoading());
    // Opening makes one request without any tap.
    EXPECT_EQ(clicks, QStringList{data.mod});
    EXPECT_EQ(variables["takvimMod"], "transit");
    // The day goes out counted from zero, so the 29th is 28, while the month stays as people write
    // it.
    EXPECT_EQ(variables["takvimGun"], "28");
    EXPECT_EQ(variables["takvimAy"], "12");
    EXPECT_EQ(variables["takvimYil"], "2026");
    // The grid index is a third way of counting: one greyed Monday comes before 1 December, so the
    // 29th sits at index 29.
    EXPECT_EQ(calendar->selectedIndex(), cellOf(29));
    // The opening text belongs to no day: nothing was kept.
    for (int day = 0; day < 31; ++day)
        EXPECT_EQ(calendar->slot(0, day), " ");

    answer("Bugün {{isim}}, Ay yükselenine dokunuyor.");
    EXPECT_EQ(calendar->fortuneText(), "Bugün İpek, Ay yükselenine dokunuyor.");
    EXPECT_FALSE(calendar->IsLoading());
    // What is kept is the text with its placeholder already filled in.
    EXPECT_EQ(record.clenderSave->transitData[28], "Bugün İpek, Ay yükselenine dokunuyor.");
    EXPECT_EQ(record.clenderSave->lastMonth, 12);
}

TEST_F(Calendar, ADayReadBeforeComesFromTheCacheAndTheChatIsNotAskedAgain)
{
    open(QDate(2026, 12, 29));
    answer("Transit okuması.");
    calendar->tapCell(cellOf(1));
    EXPECT_EQ(variables["takvimGun"], "0");
    answer("Ayın ilk günü.");
    calendar->tapCell(cellOf(15));
    EXPECT_EQ(variables["takvimGun"], "14");
    answer("On beşinci gün.");
    // Forgets the requests made so far, so an empty list later proves that the cache answered.
    clicks.clear();

    calendar->tapCell(cellOf(1));
    run(0.5);
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(calendar->fortuneText(), "Ayın ilk günü.");

    // A new month empties the cache, and the chat is asked again.
    record.clenderSave->CheckMonth(1);
    // The 15th had an answer a moment ago. The record was last filled in month 12, and the check
    // with month 1 blanked it, so this tap has to ask again.
    calendar->tapCell(cellOf(15));
    EXPECT_EQ(clicks, QStringList{data.mod});
    EXPECT_EQ(calendar->fortuneText(), FortuneClender::loadingStr);
}

TEST_F(Calendar, NothingCanBeChosenWhileATextLoadsOrRevealsAndGreyedDaysNever)
{
    open(QDate(2026, 12, 29));
    run(0.1);
    // The request made by opening is dropped here; the chat has not answered it yet, so the
    // calendar is still loading.
    clicks.clear();
    calendar->tapCell(cellOf(3));
    calendar->ClickButton(2);
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(calendar->currentMenu(), 0);

    calendar->SetText("Uzun bir okuma metni burada harf harf beliriyor.");
    // Long enough for the reveal to begin and too short for it to end, which is the second state
    // in which taps are ignored.
    run(0.05);
    ASSERT_TRUE(calendar->IsLoading());
    calendar->tapCell(cellOf(3));
    EXPECT_TRUE(clicks.isEmpty());
    run(2);
    // The reveal is over by now, so the tap is refused for the cell alone: index 0 is Monday 30
    // November.
    calendar->tapCell(0);
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(calendar->selectedIndex(), cellOf(29));
}

TEST_F(Calendar, ACategoryKeepsTheChosenDayAndWritesItsKey)
{
    open(QDate(2026, 12, 29));
    answer("Transit.");
    calendar->tapCell(cellOf(5));
    answer("Beşinci günün transiti.");
    clicks.clear();
    // A change of category asks at once for the day already chosen, here the 5th, sent as 4.
    calendar->ClickButton(3);
    EXPECT_EQ(calendar->title(), "SAĞLIK");
    EXPECT_EQ(variables["takvimMod"], "sağlık");
    EXPECT_EQ(variables["takvimGun"], "4");
    EXPECT_EQ(clicks, QStringList{data.mod});
    answer("Beşinci gün bedenin dinlenmek istiyor.");
    EXPECT_EQ(record.clenderSave->saglikData[4], "Beşinci gün bedenin dinlenmek istiyor.");
    // Each category has its own row of days, so the health answer leaves the transit answer of the
    // same day in place.
    EXPECT_EQ(record.clenderSave->transitData[4], "Beşinci günün transiti.");
}

TEST_F(Calendar, TheNotFoundAnswerIsShownButNeverKept)
{
    open(QDate(2026, 12, 29));
    answer(kNotFound);
    EXPECT_EQ(calendar->fortuneText(), kNotFound);
    // A single space marks a day with no answer. Keeping the not-found text here would stop the
    // calendar from asking about that day again.
    EXPECT_EQ(record.clenderSave->transitData[28], " ");
}

// A chat of another mode, picked while the calendar is still open, is no day's reading.
TEST_F(Calendar, OnlyAChatOfItsOwnModeIsKept)
{
    open(QDate(2026, 12, 29));
    variables["mod"] = "ana menu";
    // No frame runs between the change of mode and this call: a frame would close the calendar,
    // and this test is about the text that comes while it is still open.
    calendar->SetText("Ne yapalım?");
    EXPECT_EQ(record.clenderSave->transitData[28], " ");
}

TEST_F(Calendar, ATagIsRevealedWholeWithTheLetterAfterIt)
{
    open(QDate(2026, 12, 29));
    calendar->SetText("a<b>bc</b>");
    // Frames shorter than the reveal's step give one letter each time the step is reached.
    QStringList steps;
    for (int i = 0; i < 40 && calendar->IsLoading(); ++i) {
        // One frame is 0.6 of a step, so the first adds nothing and the second reaches 1.2 steps
        // and gives one letter. No frame can give two, so each state can be seen.
        loop.step(FortuneClender::textUpdateSpan * 0.6);
        if (steps.isEmpty() || steps.back() != calendar->fortuneText())
            steps << calendar->fortuneText();
    }
    // Drops the empty text seen before the first letter; a null QString compares equal to an empty
    // one.
    steps.removeAll(QString());
    // An opening tag comes with the letter behind it, so no half-written tag is shown. The closing
    // tag has no letter after it and comes as a step of its own.
    EXPECT_EQ(steps, QStringList({"a", "a<b>b", "a<b>bc", "a<b>bc</b>"}));
}

TEST_F(Calendar, LeavingItsModeOrTheExitButtonHandsBackTheExitMode)
{
    open(QDate(2026, 12, 29));
    variables["mod"] = "ana menu tarot";
    // The calendar looks at the mode on its frames, so it needs the loop to run before it closes;
    // the exit button below closes it at once.
    run(0.05);
    EXPECT_FALSE(calendar->isOpen());
    EXPECT_EQ(clicks.back(), data.exitMod);
    EXPECT_EQ(lastShifted, data.exitMod);

    open(QDate(2026, 12, 29));
    calendar->ClickExitButton();
    EXPECT_FALSE(calendar->isOpen());
    EXPECT_EQ(clicks.back(), data.exitMod);
    // A text that arrives after it closed is not kept.
    calendar->SetText("Geç kalan.");
    EXPECT_EQ(record.clenderSave->transitData[28], " ");
}

} // namespace
} // namespace lurova::test
