// How the inbox orders its entries, and what a row shows for one entry.
#pragma once

#include "model/BilgiEkraniSettings.h"
#include "model/RenderedText.h"

#include <functional>

namespace lurova {

// Sorts the list so that its last entry is the one shown on top: unread entries first, then by the mode's
// priority, a waiting entry one step above a ready one; equal priorities keep their order, so among equals
// the entry added last is on top.
void UpdateListPriorty(RenderedText& list, const BilgiEkraniSettings::Inbox& settings, qint64 nowSeconds);

// What one row shows.
struct InboxRowText {
    QString title;
    QString preview;
    QString date;
    QString icon;
    QString flare;
    // A broadcast's picture, a plain file name; empty for every other entry.
    QString photo;
    bool waiting = false;
    // How much of the wait has passed, from 0 to 1.
    double fill = 0;
    // The row may be swiped away; a tap on a row that is not ready only offers the speed-up.
    bool ready = true;
    bool canUserOpen = true;
    bool unread = false;
};

struct InboxRowContext {
    const BilgiEkraniSettings::Inbox& settings;
    Language language = Language::Turkish;
    qint64 nowSeconds = 0;
    // Where the failure notice sends the user.
    QString supportAddress;
    // The template engine's common stage.
    std::function<QString(const QString&)> templates;
    // An entry whose first AI request still runs: it waits whatever its ready time says.
    std::function<bool(const RenderedText::Text&)> pending;
};

// The row of `entry`. Binding announces an entry whose ready time has passed (unread, ready time 0), and
// gives an AI entry that came back empty the failure notice as its text.
InboxRowText bindInboxRow(RenderedText::Text& entry, const InboxRowContext& context);

// The first line of the entry's text, or of the first bar's first explanation for a bar reading.
QString previewOf(const QString& text, Language language);

// Minutes until the entry is ready, as a fraction; the speed-up is offered only when 2 < minutes <= 30.
double minutesLeft(const RenderedText::Text& entry, qint64 nowSeconds);
bool canSpeedUp(const RenderedText::Text& entry, qint64 nowSeconds);

} // namespace lurova
