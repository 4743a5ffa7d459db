/*
 * Builds a date, a time or a list choice out of wheels and turns wheel movements into one
 * ValueChange of the picker. In the date and time pickers update() works the value out from the
 * selected indices, so the wheels are the source and the stored value follows them. Setters raise
 * m_updatingPicker while they move the wheels, which holds back the signals in between, and then
 * report once at the end.
 */
#include "home/onboarding/WheelPickers.h"

#include "core/LocalizationManagerLurova.h"

namespace lurova {

namespace {

// Both ends are included, so numbers(0, 23) has 24 entries; `from` above `to` gives an empty list.
QStringList numbers(int from, int to, bool twoDigits = false)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << (twoDigits ? QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')) : QString::number(i));
    return list;
}

// The order matters: update() takes index + 1 as the month number, so both languages must list
// January first.
QStringList monthNames(bool turkish)
{
    if (turkish)
        return {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    return {"January", "February", "March",     "April",   "May",      "June",
            "July",    "August",   "September", "October", "November", "December"};
}

} // namespace

WheelDatePicker::WheelDatePicker(FrameLoop& loop, const LocalizationManagerLurova& language, int minYear,
                                 int maxYear, double itemHeight)
    : day(loop, itemHeight), month(loop, itemHeight), year(loop, itemHeight), m_language(language),
      m_minYear(minYear), m_maxYear(maxYear)
{
    connect(&year, &EndlessWheel::ValueChange, this, [this] {
        // Index 1 is February, the one month whose length depends on the year, so only then is the
        // day list rebuilt.
        if (month.SelectedItem() == 1)
            monthChanged();
        else
            update();
    });
    connect(&month, &EndlessWheel::ValueChange, this, [this] { monthChanged(); });
    connect(&day, &EndlessWheel::ValueChange, this, [this] { update(); });
    year.Init(numbers(m_minYear, m_maxYear - 1));
    // The wheel selects by index, not by year: with a minYear of 1900, 1990 is index 90.
    year.Select(kStartYear - m_minYear);
    month.Init(monthNames(m_language.IsTurkish()));
    day.Init(numbers(1, 31));
    update();
}

void WheelDatePicker::refreshLanguage()
{
    // The earlier flag is put back rather than cleared, so a call made during another silent
    // update does not end that one's silence.
    const bool was = m_updatingPicker;
    m_updatingPicker = true;
    month.SetData(monthNames(m_language.IsTurkish()));
    m_updatingPicker = was;
}

void WheelDatePicker::update()
{
    m_date = QDate(m_minYear + year.SelectedItem(), month.SelectedItem() + 1, day.SelectedItem() + 1);
    if (!m_updatingPicker)
        emit ValueChange();
}

void WheelDatePicker::monthChanged()
{
    // The first of the month is a date in any month, whatever the day wheel shows; February 2000
    // gives 29 days. The day list is replaced before update() reads the day.
    const int days = QDate(m_minYear + year.SelectedItem(), month.SelectedItem() + 1, 1).daysInMonth();
    day.SetData(numbers(1, days));
    update();
}

void WheelDatePicker::setDate(const QDate& date)
{
    m_updatingPicker = true;
    m_date = date;
    // The year has to be on the wheel, from minYear to maxYear - 1. The day goes last because a
    // change of year or month can replace the day list.
    year.Select(date.year() - m_minYear);
    month.Select(date.month() - 1);
    day.Select(date.day() - 1);
    m_updatingPicker = false;
    update();
}

WheelTimePicker::WheelTimePicker(FrameLoop& loop, double itemHeight)
    : hour(loop, itemHeight), minute(loop, itemHeight)
{
    connect(&hour, &EndlessWheel::ValueChange, this, [this] {
        if (!m_updatingPicker)
            update();
    });
    connect(&minute, &EndlessWheel::ValueChange, this, [this] {
        if (!m_updatingPicker)
            update();
    });
    hour.Init(numbers(0, 23));
    minute.Init(numbers(0, 59, true));
    update();
}

void WheelTimePicker::update()
{
    // Index and value are the same here, as both lists start at 0: hour 10 and minute 5 give 605.
    m_time = hour.SelectedItem() * 60 + minute.SelectedItem();
    if (!m_updatingPicker)
        emit ValueChange();
}

// Splits minutes since midnight, so 605 selects hour 10 and minute 5. Both handlers do nothing
// meanwhile, which keeps a half-set time from being stored or reported.
void WheelTimePicker::setTime(int minutes)
{
    m_updatingPicker = true;
    m_time = minutes;
    hour.Select(minutes / 60);
    minute.Select(minutes % 60);
    m_updatingPicker = false;
    update();
}

WheelStringListPicker::WheelStringListPicker(FrameLoop& loop, double itemHeight) : wheel(loop, itemHeight)
{
    connect(&wheel, &EndlessWheel::ValueChange, this, [this] {
        if (!m_updatingPicker)
            emit ValueChange();
    });
}

void WheelStringListPicker::setValues(const QStringList& values, int selected)
{
    m_updatingPicker = true;
    // An empty wheel is set up with Init(); one that already has items only gets its data
    // replaced.
    if (wheel.items().empty())
        wheel.Init(values);
    else
        wheel.SetData(values);
    wheel.Select(selected);
    m_updatingPicker = false;
    // Sent on every call, even when the selection is the same as before.
    emit ValueChange();
}

} // namespace lurova
