/*
 * Keeps the inbox as one named list among the record's saved texts, created by the first append.
 * Entries are shared pointers, so one handed back stays usable when the list grows. An entry's
 * state is not stored: it follows from its opened flag and ready time, compared with the current
 * time.
 */
#include "model/Inbox.h"

#include "platform/Random.h"

#include <algorithm>

namespace lurova {

RenderedText* findInbox(PlayerData& record)
{
    const auto found = std::ranges::find(record.renderedTexts, inboxListName(), &RenderedText::name);
    return found == record.renderedTexts.end() ? nullptr : &*found;
}

const RenderedText* findInbox(const PlayerData& record)
{
    // The cast only reuses the search above, which changes nothing; the result is const again.
    return findInbox(const_cast<PlayerData&>(record));
}

RenderedText::Entry appendToInbox(PlayerData& record, RenderedText::Text entry)
{
    RenderedText* inbox = findInbox(record);
    if (!inbox) {
        inbox = &record.renderedTexts.emplace_back(inboxListName());
    }
    return inbox->renderedTexts.emplace_back(std::make_shared<RenderedText::Text>(std::move(entry)));
}

InboxState inboxState(const RenderedText::Text& entry, qint64 nowSeconds)
{
    const qint64 ready = entry.uIInformation.showTimeStamp;
    // The wait is tested first, so an unopened entry with a future ready time is waiting, not
    // unread.
    if (ready > nowSeconds) {
        return InboxState::waiting;
    }
    if (!entry.isOpened) {
        return InboxState::unread;
    }
    // For an opened entry, a ready time above 0 means its arrival is still to be shown: ready 100
    // at time 100 gives readyNotAnnounced, ready 0 gives read.
    return ready > 0 ? InboxState::readyNotAnnounced : InboxState::read;
}

bool isNews(const RenderedText::Text& entry, qint64 nowSeconds)
{
    const qint64 ready = entry.uIInformation.showTimeStamp;
    // Unlike inboxState, an unopened entry counts here even while its ready time lies ahead.
    return !entry.isOpened || (ready > 0 && ready <= nowSeconds);
}

qint64 readyTime(const BilgiEkraniSettings::Inbox::InboxElement& element, const Moment& now, Random& random)
{
    constexpr double kSecondsPerMinute = 60;
    if (element.delay.y <= 0) {
        return 0;
    }
    const double minutes = random.real(element.delay.x, element.delay.y);
    // Fractions of a second are cut off: 1.51 minutes adds 90 seconds.
    return now.unixSeconds() + static_cast<qint64>(minutes * kSecondsPerMinute);
}

RenderedText::Entry AddInboxData(RenderedText& list, const QString& mod, const QString& sohbetText,
                                 const QString& imageID, qint64 /*showTime*/,
                                 RenderedText::Text::UIInformation inboxElement, const Moment& now)
{
    return list.renderedTexts.emplace_back(std::make_shared<RenderedText::Text>(
        now, mod, sohbetText, imageID, QString(), true, std::move(inboxElement)));
}

RenderedText::Entry AddRenderedText(PlayerData& record, const BilgiEkraniSettings::Inbox& settings,
                                    const QString& mod, const QString& text, const Moment& now,
                                    Random& random)
{
    const auto* found = settings.elementOf(mod);
    const auto& element = found ? *found : settings.defaultElement;
    // The entry is added as opened, so without a delay it counts as read at once; with one it goes
    // from waiting to readyNotAnnounced.
    auto information =
        RenderedText::Text::UIInformation::made(element.title, readyTime(element, now, random), now);
    RenderedText* inbox = findInbox(record);
    if (!inbox) {
        inbox = &record.renderedTexts.emplace_back(inboxListName());
    }
    return AddInboxData(*inbox, mod, text, QString(), 0, std::move(information), now);
}

QString GetRenderedText(const PlayerData& record, const QString& name)
{
    const auto found = std::ranges::find(record.renderedTexts, name, &RenderedText::name);
    // Entries are pointers and may be null, so the first is tested before its text is read.
    if (found == record.renderedTexts.end() || found->renderedTexts.empty() ||
        !found->renderedTexts.front()) {
        return {};
    }
    return found->renderedTexts.front()->text;
}

void CheckInboxDataType(PlayerData& record, LocalPlayerData& device)
{
    // The record's lists are never absent here, so only a non-empty device collection changes anything.
    if (device.renderedTexts && !device.renderedTexts->empty()) {
        record.renderedTexts = std::move(*device.renderedTexts);
        // Without the reset, a later call could replace the record's lists again.
        device.renderedTexts.reset();
    }
}

} // namespace lurova
