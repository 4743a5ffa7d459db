/*
 * Shows a month of days in several categories and reveals the chosen day's text bit by bit.
 * Choosing a day takes its text from the player's cache; if there is none, the loading text goes
 * up, the date goes into the chat variables and the calendar's virtual button is pressed. The
 * answer comes in through SetText(), which keeps it under the current category and day. Unforced
 * choices are refused while a text loads or is still being revealed. Each tick also checks the
 * chat's mode and leaves the calendar once it has changed.
 */
#include "readings/calendar/FortuneClender.h"

#include "platform/FrameLoop.h"

#include <QLocale>
#include <QVariantMap>

#include <cmath>

namespace lurova {
namespace {

const QString kMod = QStringLiteral("takvimMod");
const QString kDay = QStringLiteral("takvimGun");
const QString kMonth = QStringLiteral("takvimAy");
const QString kYear = QStringLiteral("takvimYil");

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

// The row number also picks the array in slot(), so both lists must keep the same order.
const FortuneClender::Category FortuneClender::kCategoryTable[kCategories] = {
    {"transit", "TRANSİT", "TRANSIT"},    {"maneviyat", "MANEVİYAT", "SPIRIT"},
    {"güzellik", "GÜZELLİK", "BEAUTY"},   {"sağlık", "SAĞLIK", "HEALTH"},
    {"aktivite", "AKTİVİTE", "ACTIVITY"},
};

const QString FortuneClender::loadingStr = QStringLiteral("Yükleniyor...");

FortuneClender::FortuneClender(FrameLoop& loop, FortuneClenderData data, Links links, QObject* parent)
    : QObject(parent), m_loop(loop), m_data(std::move(data)), m_links(std::move(links))
{}

FortuneClender::~FortuneClender()
{
    disconnect(m_tick);
}

void FortuneClender::open(const OnlineSohbetData& chat)
{
    Init(chat.aciklamalar.empty() ? QString() : chat.aciklamalar.front());
}

PlayerData::FortuneClenderSave& FortuneClender::cache()
{
    PlayerData& record = m_links.record();
    if (!record.clenderSave)
        record.clenderSave = PlayerData::FortuneClenderSave{};
    // The home screen's start event drops a past month; here a new cache takes this month, and a damaged
    // one whole arrays again.
    PlayerData::FortuneClenderSave& save = *record.clenderSave;
    save.CheckMonth(save.lastMonth != 0 ? save.lastMonth : m_today.month());
    return save;
}

// Returns a reference into the player's record, so assigning to it changes the cache itself. Days
// count from 0: the 31st is index 30.
QString& FortuneClender::slot(int category, int day)
{
    PlayerData::FortuneClenderSave& save = cache();
    Array<QString>* arrays[kCategories] = {&save.transitData, &save.ayData, &save.guzellikData,
                                           &save.saglikData, &save.aktiviteData};
    return (*arrays[std::clamp(category, 0, kCategories - 1)])[std::clamp(day, 0, 30)];
}

void FortuneClender::Init(const QString& text)
{
    m_currentDay = 1;
    m_currentMenu = 0;
    m_selectedIndex = -1;
    // Must be set before the first use of the cache, because a new cache takes its month from
    // here.
    m_today = m_links.today ? m_links.today() : QDate::currentDate();
    m_open = true;
    // The opening text is shown, not kept: it belongs to no day.
    show(text, false);

    const QDate first(m_today.year(), m_today.month(), 1);
    const int weekday = first.dayOfWeek() % 7;
    // The grid starts on a Monday. For a month beginning on a Wednesday, weekday is 3 and offset
    // −2, so two days of the month before lead in; a Sunday start gives −6 and a Monday start 0.
    const int offset = weekday == 0 ? -6 : 1 - weekday;
    m_cells.clear();
    m_currentButton = 0;
    // Leading days plus the month itself: 31 days with an offset of −2 make 33 cells. No days of
    // the next month follow.
    const int count = first.daysInMonth() - offset;
    for (int i = 0; i < count; ++i) {
        Cell cell;
        cell.date = first.addDays(offset + i);
        cell.inMonth = offset + i >= 0;
        cell.today = cell.date == m_today;
        if (cell.today)
            m_currentButton = i;
        m_cells.push_back(cell);
    }
    emit cellsChanged();
    disconnect(m_tick);
    m_tick = connect(&m_loop, &FrameLoop::ticked, this, &FortuneClender::tick);
    m_firstFrame = true;
    emit openChanged();
    emit menuChanged();
    // The calendar opens on its first category, and today is chosen at once, even though the opening text
    // is still being revealed.
    if (m_links.setVariable)
        m_links.setVariable(kMod, QString::fromUtf8(kCategoryTable[0].key));
    clickCell(m_currentButton, true);
}

void FortuneClender::SetText(const QString& text)
{
    if (!m_open)
        return;
    // Only a chat of the calendar's own mode writes a day's reading; one picked on the way out is not kept.
    const bool calendarsChat =
        m_links.variable && m_data.IsClenderMod(m_links.variable(QStringLiteral("mod")));
    // A text reported as not found is shown but not kept, so the day's slot stays blank and
    // choosing the day again asks anew.
    show(text, calendarsChat && !(m_links.isNotFound && m_links.isNotFound(text)));
}

void FortuneClender::show(const QString& text, bool keep)
{
    const QString finished = m_links.templates ? m_links.templates(text) : text;
    m_realFortuneText = finished;
    m_shownText.clear();
    m_textUpdateTimer = 0;
    if (keep)
        slot(m_currentMenu, m_currentDay) = finished;
    emit textChanged();
}

bool FortuneClender::IsLoading() const
{
    // The loading text needs a test of its own: it is put up whole, so the shown and the real text
    // are equal while the answer is awaited.
    return m_realFortuneText == loadingStr || m_shownText != m_realFortuneText;
}

QString FortuneClender::title() const
{
    const Category& category = kCategoryTable[m_currentMenu];
    // Without a language link the titles are Turkish.
    const bool turkish = !m_links.turkish || m_links.turkish();
    return QString::fromUtf8(turkish ? category.titleTr : category.titleEn);
}

QString FortuneClender::monthTitle() const
{
    const bool turkish = !m_links.turkish || m_links.turkish();
    const QLocale locale(turkish ? QLocale::Turkish : QLocale::English);
    return locale.standaloneMonthName(m_today.month()) + QLatin1Char(' ') + QString::number(m_today.year());
}

void FortuneClender::ClickButton(int category, bool forceClick)
{
    if (!m_open || category < 0 || category >= kCategories)
        return;
    if (IsLoading() && !(category == 0 && forceClick))
        return;
    ChangeCurrentMenu(category);
    if (m_links.setVariable)
        m_links.setVariable(kMod, QString::fromUtf8(kCategoryTable[category].key));
    // The day chosen stays chosen in the new category.
    clickCell(m_selectedIndex >= 0 ? m_selectedIndex : m_currentButton, false);
    m_dimmed = true;
    emit textChanged();
}

void FortuneClender::ChangeCurrentMenu(int category)
{
    m_currentMenu = std::clamp(category, 0, kCategories - 1);
    emit menuChanged();
    emit cellsChanged();
}

void FortuneClender::tapCell(int cell)
{
    clickCell(cell, false);
}

void FortuneClender::clickCell(int cell, bool force)
{
    if (!m_open || cell < 0 || cell >= int(m_cells.size()) || !m_cells[size_t(cell)].inMonth)
        return;
    if (IsLoading() && !force)
        return;
    ChangeSelectedIndex(cell);
    ClickClenderButton(m_cells[size_t(cell)].date.day() - 1);
}

void FortuneClender::ChangeSelectedIndex(int cell)
{
    m_selectedIndex = cell;
    // The selection is part of the cell data the view reads, so the cells count as changed.
    emit cellsChanged();
}

void FortuneClender::ClickClenderButton(int day)
{
    m_currentDay = std::clamp(day, 0, 30);
    // reveal() clears this when the last letter is out; the loading text, already whole, leaves it
    // set.
    m_dimmed = true;
    const QString cached = slot(m_currentMenu, m_currentDay);
    if (!blank(cached)) {
        show(cached, true);
        return;
    }
    // Set directly instead of through show(), so that the loading text appears at once and never
    // lands in the cache.
    m_realFortuneText = loadingStr;
    m_shownText = loadingStr;
    emit textChanged();
    if (m_links.setVariable) {
        // The day goes out counted from 0 and the month from 1: 15 March is sent as 14 and 3. All
        // three are written before the button press, so that they are in place when the mode runs.
        m_links.setVariable(kDay, QString::number(m_currentDay));
        m_links.setVariable(kMonth, QString::number(m_today.month()));
        m_links.setVariable(kYear, QString::number(m_today.year()));
    }
    if (m_links.ClickVirtualButton)
        m_links.ClickVirtualButton(m_data.mod);
}

void FortuneClender::ClickExitButton()
{
    if (!m_open)
        return;
    // Closing comes first, so a text that arrives because of the exit button finds the calendar
    // shut and SetText() drops it.
    close();
    if (m_links.setLastScreenShiftedMod)
        m_links.setLastScreenShiftedMod(m_data.exitMod);
    if (m_links.ClickVirtualButton)
        m_links.ClickVirtualButton(m_data.exitMod);
}

void FortuneClender::close()
{
    m_open = false;
    disconnect(m_tick);
    emit openChanged();
}

void FortuneClender::tick(double deltaTime)
{
    if (!m_open)
        return;
    if (!m_links.variable || m_links.variable(QStringLiteral("mod")) != m_data.mod) {
        // Whatever the chat moved on to, the calendar hands back its own exit mode.
        ClickExitButton();
        return;
    }
    if (m_firstFrame) {
        m_firstFrame = false;
        // The force gets past the loading check in ClickButton(), but the cell click inside it is
        // not forced. While today's reading is still loading, no second request goes out.
        ClickButton(0, true);
    }
    m_textUpdateTimer += deltaTime;
    if (m_textUpdateTimer >= textUpdateSpan) {
        // A frame shorter than the span brings one letter each time the timer fills. A long frame
        // catches up: with a span of 0.05 s, a frame of 0.12 s gives 2 + 1 = 3 letters.
        reveal(int(std::floor(deltaTime / textUpdateSpan)) + 1);
        m_textUpdateTimer = 0;
    }
}

void FortuneClender::reveal(int count)
{
    if (m_shownText == m_realFortuneText)
        return;
    // Letters are appended by position, which only works while the shown text is a beginning of
    // the real one; otherwise the reveal starts over.
    if (!m_realFortuneText.startsWith(m_shownText))
        m_shownText.clear();
    for (int i = 0; i < count && m_shownText.size() < m_realFortuneText.size(); ++i) {
        const QChar next = m_realFortuneText[m_shownText.size()];
        m_shownText += next;
        // A tag appears whole, together with the first letter after it.
        if (next == QLatin1Char('<'))
            while (m_shownText.size() < m_realFortuneText.size()) {
                m_shownText += m_realFortuneText[m_shownText.size()];
                // The test looks one character back, so one more letter follows the bracket:
                // "<b>Ay" grows to "<b>A" in a single step. A "<" that is never closed brings out
                // all the remaining text.
                if (m_shownText[m_shownText.size() - 2] == QLatin1Char('>'))
                    break;
            }
    }
    if (m_shownText == m_realFortuneText)
        m_dimmed = false;
    emit textChanged();
}

QVariantList FortuneClender::cellsForView() const
{
    QVariantList cells;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const Cell& cell = m_cells[i];
        // Leading days carry their own numbers from the month before, so only inMonth tells such a
        // 30 from this month's.
        cells.append(QVariantMap{
            {"day", cell.date.day()},
            {"inMonth", cell.inMonth},
            {"today", cell.today},
            {"selected", int(i) == m_selectedIndex},
        });
    }
    return cells;
}

} // namespace lurova
