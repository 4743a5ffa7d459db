/*
 * Derives the date span of each sign once, in the constructor, and serves labels and look-ups from
 * those spans. Dragging is separate state: every change of the offset goes through setOffset,
 * which keeps it between m_minOffset and 0. Until setExtent has been called both limits are 0 and
 * the strip cannot move.
 */
#include "home/onboarding/DateSliderManager.h"

#include "core/LocalizationManagerLurova.h"
#include "platform/Text.h"
#include "templates/zodiac/Burc.h"

#include <QDate>

#include <algorithm>

namespace lurova {

namespace {

// Any year without 29 February: the spans are the same every year.
constexpr int kPlainYear = 2001;

QString shortMonth(int month, bool turkish)
{
    static const char* const turkishMonths[] = {"Oca", "Şub", "Mar", "Nis", "May", "Haz",
                                                "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};
    static const char* const englishMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return QString::fromUtf8((turkish ? turkishMonths : englishMonths)[month - 1]);
}

} // namespace

DateSliderManager::DateSliderManager(const LocalizationManagerLurova& language) : m_language(language)
{
    // The spans come from the sign of each day, so that the strip and the sign the interview gives agree.
    QString current;
    // A change of sign opens a new span; each further day of the same sign moves that span's end.
    for (QDate day(kPlainYear, 1, 1); day.year() == kPlainYear; day = day.addDays(1)) {
        const QString sign = Burc::BurcHesapla(day.day(), day.month(), Language::Turkish);
        if (sign != current) {
            m_spans.push_back({day.day(), day.month(), day.day(), day.month()});
            current = sign;
        } else {
            m_spans.back().lastDay = day.day();
            m_spans.back().lastMonth = day.month();
        }
    }
    // The sign of New Year's Day began in December: its two pieces are one entry, at the end.
    if (m_spans.size() > 12) {
        // The last piece takes over the end of the first before the first is erased. The merged
        // span then runs from December into January, so its lastMonth is smaller than its
        // firstMonth.
        Span& last = m_spans.back();
        last.lastDay = m_spans.front().lastDay;
        last.lastMonth = m_spans.front().lastMonth;
        m_spans.erase(m_spans.begin());
    }
}

QStringList DateSliderManager::labels() const
{
    const bool turkish = m_language.IsTurkish();
    const Language language = m_language.language();
    QStringList labels;
    for (const Span& span : m_spans) {
        // Spans hold no names: the sign is worked out again from its first day, so a new language
        // shows at the next call.
        const QString sign =
            upperFirst(Burc::BurcHesapla(span.firstDay, span.firstMonth, language), language);
        labels << QStringLiteral("%1 · %2 %3 – %4 %5")
                      .arg(sign)
                      .arg(span.firstDay)
                      .arg(shortMonth(span.firstMonth, turkish))
                      .arg(span.lastDay)
                      .arg(shortMonth(span.lastMonth, turkish));
    }
    return labels;
}

int DateSliderManager::entryOf(int day, int month) const
{
    // Comparing signs instead of dates avoids a special case for the span across New Year: 5
    // January finds the last entry.
    const QString sign = Burc::BurcHesapla(day, month, Language::Turkish);
    for (size_t i = 0; i < m_spans.size(); ++i)
        if (Burc::BurcHesapla(m_spans[i].firstDay, m_spans[i].firstMonth, Language::Turkish) == sign)
            return static_cast<int>(i);
    return -1;
}

void DateSliderManager::setExtent(double viewWidth, double contentWidth)
{
    // A view of 300 over content of 900 gives -600; content narrower than the view gives 0.
    // Setting the offset again pulls it inside the new limits.
    m_minOffset = std::min(0.0, viewWidth - contentWidth);
    setOffset(m_offset);
}

void DateSliderManager::OnBeginDrag(double pointerX)
{
    m_dragging = true;
    m_pressX = pointerX;
    // Drags are measured from the press, not from the previous move: pressed at 200 with offset
    // -100, a pointer at 150 gives -150.
    m_pressOffset = m_offset;
}

void DateSliderManager::OnDrag(double pointerX)
{
    if (m_dragging)
        setOffset(m_pressOffset + pointerX - m_pressX);
}

void DateSliderManager::OnEndDrag()
{
    // Left where it was: no glide and no snap.
    m_dragging = false;
}

void DateSliderManager::setOffset(double offset)
{
    offset = std::clamp(offset, m_minOffset, 0.0);
    if (offset == m_offset)
        return;
    m_offset = offset;
    emit offsetChanged();
}

} // namespace lurova
