// The inbox inside the player record: where it is, how entries are added, what state an entry is in, and how
// an older inbox kept on the device moves into the record.
#pragma once

#include "model/BilgiEkraniSettings.h"
#include "model/LocalPlayerData.h"
#include "model/PlayerData.h"
#include "model/RenderedText.h"

#include <QString>

namespace lurova {

class Random;

// The name of the saved-text list that is the inbox. It holds any number of entries.
inline QString inboxListName()
{
    return QStringLiteral("son5Metin");
}

// The first list named "son5Metin"; null when the record has none.
RenderedText* findInbox(PlayerData& record);
const RenderedText* findInbox(const PlayerData& record);

// Appends `entry` to the inbox, creating the list at the end of the record's lists when there is none.
RenderedText::Entry appendToInbox(PlayerData& record, RenderedText::Text entry);

enum class InboxState {
    waiting,           // the ready time lies ahead
    readyNotAnnounced, // opened before, and the ready time has come but the list has not shown it yet
    unread,
    read,
};

InboxState inboxState(const RenderedText::Text& entry, qint64 nowSeconds);
// What lights the inbox dot: unread entries, and entries whose ready time has come and that were not shown
// since.
bool isNews(const RenderedText::Text& entry, qint64 nowSeconds);

// When a new entry of this kind is ready: now plus a random number of minutes in its delay range; 0 (at once)
// when the range does not end above 0.
qint64 readyTime(const BilgiEkraniSettings::Inbox::InboxElement& element, const Moment& now, Random& random);

// Appends an opened entry to `list` with the given presentation, which carries its ready time. `showTime` is
// not read.
RenderedText::Entry AddInboxData(RenderedText& list, const QString& mod, const QString& sohbetText,
                                 const QString& imageID, qint64 showTime,
                                 RenderedText::Text::UIInformation inboxElement, const Moment& now);

// Adds an entry for a mode with that mode's inbox settings (or the default element): its Turkish title, its
// ready time, opened. The text may be filled in later.
RenderedText::Entry AddRenderedText(PlayerData& record, const BilgiEkraniSettings::Inbox& settings,
                                    const QString& mod, const QString& text, const Moment& now,
                                    Random& random);

// The text of the first entry of the first list of that name; "" when there is none or it is null.
QString GetRenderedText(const PlayerData& record, const QString& name);

// When the user record arrives: a device that still keeps saved-text lists hands them to the record,
// replacing the record's, and keeps none from then on.
void CheckInboxDataType(PlayerData& record, LocalPlayerData& device);

} // namespace lurova
