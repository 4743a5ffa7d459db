/*
 * Gives an inbox entry a progress ring when its ready time lies after its start time and its mode
 * has an icon in the settings. Showing the strip builds the rings and starts a routine that
 * recomputes them from the clock; hiding it stops the routine and drops the rings. The ring list
 * also decides whether the strip is active and what its total is, so one signal, elementsChanged,
 * covers the three.
 */
#include "inbox/list/InboxChatShortcut.h"

#include "core/CurrentPlayerData.h"
#include "model/Inbox.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"

#include <QVariantMap>

namespace lurova {

InboxChatShortcut::InboxChatShortcut(CurrentPlayerData& player, const Clock& clock, FrameLoop& loop,
                                     const BilgiEkraniSettings::Inbox& settings)
    : m_player(player), m_clock(clock), m_loop(loop), m_settings(settings)
{}

// With a start at 1000, a ready time of 1600 and now at 1450, 150 of 600 seconds are left, which
// gives 0.75. A span of zero would divide by zero and counts as finished.
double InboxChatShortcut::progressOf(const RenderedText::Text& entry, qint64 nowSeconds)
{
    const auto& info = entry.uIInformation;
    const double span = double(info.showTimeStamp - info.firstTimeStamp);
    if (span == 0)
        return 1;
    return std::min(1.0, 1.0 - double(info.showTimeStamp - nowSeconds) / span);
}

void InboxChatShortcut::CreateElements()
{
    if (!m_player.isDatabaseLoaded())
        return;
    const RenderedText* inbox = findInbox(m_player.datas());
    if (!inbox)
        return;
    for (const RenderedText::Entry& entry : inbox->renderedTexts) {
        // An entry that the inbox page has announced has ready time 0 and drops out here. One that
        // is overdue but not yet announced still gets a ring, at 1.
        if (!entry || entry->uIInformation.firstTimeStamp >= entry->uIInformation.showTimeStamp)
            continue;
        for (const auto& element : m_settings.inboxElements)
            if (element.mod == entry->mod) {
                m_elements.push_back({entry, element.icon, 0});
                break;
            }
    }
    update();
}

void InboxChatShortcut::CleanElements()
{
    if (m_elements.empty())
        return;
    m_elements.clear();
    emit elementsChanged();
}

void InboxChatShortcut::ForceUpdateUI()
{
    // CreateElements appends, so the old rings have to go first or they would show twice.
    CleanElements();
    CreateElements();
    if (m_shown && IsActive())
        m_follow.start(follow());
}

void InboxChatShortcut::SetAlpha(double alpha)
{
    if (m_alpha == alpha)
        return;
    m_alpha = alpha;
    emit shownChanged();
}

void InboxChatShortcut::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
    if (shown) {
        CreateElements();
        if (IsActive())
            m_follow.start(follow());
    } else {
        m_follow.stop();
        CleanElements();
    }
}

void InboxChatShortcut::update()
{
    const qint64 now = m_clock.now().toSecsSinceEpoch();
    for (Element& element : m_elements)
        element.progress = progressOf(*element.textData, now);
    emit elementsChanged();
}

Routine InboxChatShortcut::follow()
{
    // The rings move with the clock's seconds, so one look a second is every change there is to see.
    while (IsActive()) {
        co_await m_loop.seconds(1);
        update();
    }
}

QVariantList InboxChatShortcut::elements() const
{
    QVariantList list;
    for (const Element& element : m_elements)
        list.append(QVariantMap{{"icon", element.icon}, {"progress", element.progress}});
    return list;
}

double InboxChatShortcut::TotalProgress() const
{
    if (m_elements.empty())
        return 0;
    double sum = 0;
    for (const Element& element : m_elements)
        sum += element.progress;
    // The mean of the rings: 0.5 and 1 give 0.75.
    return std::min(1.0, sum / double(m_elements.size()));
}

} // namespace lurova
