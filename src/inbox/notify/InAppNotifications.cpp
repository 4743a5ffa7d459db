/*
 * Waits for the soonest inbox entry that is still in the future and, when its time comes, raises a
 * banner and signals news. The work runs in a loop: the search hands a text and a delay to
 * SetNotification, which starts the notify routine, and the routine ends by searching again. While
 * m_announcing is set the routine owns the banner, so inboxChanged does not restart it halfway.
 */
#include "inbox/notify/InAppNotifications.h"

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "model/Inbox.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"

namespace lurova {

InAppNotifications::InAppNotifications(FrameLoop& loop, const Clock& clock, CurrentPlayerData& player,
                                       const LocalizationManagerLurova& language)
    : m_loop(loop), m_clock(clock), m_player(player), m_language(language)
{}

void InAppNotifications::FalHazirBildirimKontrol()
{
    const RenderedText* inbox = findInbox(m_player.datas());
    if (!inbox)
        return;
    const qint64 now = m_clock.now().toSecsSinceEpoch();
    const RenderedText::Text* next = nullptr;
    for (const RenderedText::Entry& entry : inbox->renderedTexts) {
        if (!entry)
            continue;
        const qint64 at = entry->uIInformation.showTimeStamp;
        // Strictly later than now, so that an entry whose moment has come is not picked: at now
        // 1000, stamps of 1000, 1600 and 1300 give 1300, and a delay of 300 seconds.
        if (at >= 1 && at > now && (!next || at < next->uIInformation.showTimeStamp))
            next = entry.get();
    }
    if (!next)
        return;
    const qint64 delay = next->uIInformation.showTimeStamp - now;
    if (delay <= 0)
        return;
    SetNotification(next->uIInformation.title +
                        (m_language.IsTurkish() ? QStringLiteral(" hazır!") : QStringLiteral(" is ready!")),
                    delay);
}

void InAppNotifications::inboxChanged()
{
    if (!m_announcing)
        FalHazirBildirimKontrol();
}

void InAppNotifications::SetNotification(const QString& text, qint64 delay)
{
    m_announcing = false;
    // A banner cut off while it shows would go on saying that the next entry is ready long before it is.
    setShown(false);
    m_text = text;
    emit changed();
    m_notificationEnumerator.start(notify(delay));
}

void InAppNotifications::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit changed();
}

Routine InAppNotifications::notify(qint64 delay)
{
    co_await m_loop.seconds(double(delay));
    m_announcing = true;
    // Looked at once, when the entry is ready: away from the chat the banner is left out, but the
    // news still goes out.
    if (m_chatScreenActive) {
        setShown(true);
        co_await m_loop.seconds(kSlideInSeconds + kShownSeconds);
        setShown(false);
        co_await m_loop.seconds(kSlideOutSeconds);
    }
    m_announcing = false;
    emit inboxNews();
    FalHazirBildirimKontrol();
}

} // namespace lurova
