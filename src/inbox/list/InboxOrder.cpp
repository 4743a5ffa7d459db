/*
 * Ranks the inbox entries and turns a single entry into the texts and flags of its row. The sort
 * is ascending, so the entry meant for the top ends up last. Binding takes one of three paths: a
 * broadcast, an entry whose mode the settings don't know, or a known mode, which is either ready
 * or waiting. On the ready path it may also write to the entry, so the caller has to notice that
 * and save. The current time is passed in as seconds, which keeps the rows of one pass consistent.
 */
#include "inbox/list/InboxOrder.h"

#include <nlohmann/json.hpp>

#include <QDebug>

#include <algorithm>

namespace lurova {
namespace {

// These are added to the mode's own priority. Unread entries stay above read ones as long as mode
// priorities lie less than 99 apart.
constexpr int kWaitingStep = 1;
constexpr int kUnreadStep = 100;
constexpr double kSpeedUpFloorMinutes = 2;
constexpr double kSpeedUpCeilingMinutes = 30;

bool english(Language language)
{
    return language == Language::English;
}

QString firstLine(const QString& text)
{
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    return end < 0 ? text : text.left(end);
}

QString failureNotice(Language language, const QString& address)
{
    return english(language)
               ? QStringLiteral(
                     "There were some errors when creating your comment. Please contact with us via ") +
                     address + QStringLiteral(".")
               : QStringLiteral("Yorumun oluşturulmasımda birtakım başarısızlıklar oldu. Lütfen durumu ") +
                     address + QStringLiteral(" adresine bildir.");
}

} // namespace

void UpdateListPriorty(RenderedText& list, const BilgiEkraniSettings::Inbox& settings, qint64 nowSeconds)
{
    for (const RenderedText::Entry& entry : list.renderedTexts) {
        if (!entry)
            continue;
        const auto* element = settings.elementOf(entry->mod);
        // A mode missing from the settings counts as 0. A waiting, unread entry of priority 5 gets
        // 5 + 1 + 100 = 106 and lands above a ready, read one of priority 7.
        int priority = element ? element->priority : 0;
        if (entry->uIInformation.showTimeStamp - nowSeconds > 0)
            priority += kWaitingStep;
        if (!entry->isOpened)
            priority += kUnreadStep;
        entry->priority = priority;
    }
    // Null entries stay in the list and sort as 0. The sort must be stable, or rows of equal
    // priority could swap places between refreshes.
    std::stable_sort(list.renderedTexts.begin(), list.renderedTexts.end(),
                     [](const RenderedText::Entry& a, const RenderedText::Entry& b) {
                         return (a ? a->priority : 0) < (b ? b->priority : 0);
                     });
}

QString previewOf(const QString& text, Language language)
{
    static const QString marker = QStringLiteral("{{barmenu}}");
    if (!text.contains(marker))
        return firstLine(text);
    // A text that starts with the marker splits into an empty first part, so the first part with
    // content is taken. If there is none, the parse below fails and the notice is returned.
    QString piece;
    for (const QString& part : text.split(marker))
        if (!part.isEmpty()) {
            piece = part;
            break;
        }
    // With exceptions turned off here, broken JSON comes back as discarded. A missing key, an
    // empty array or content that is not a string throws in the lookups instead. Both cases end in
    // the same notice.
    const auto data = nlohmann::ordered_json::parse(piece.toStdString(), nullptr, false);
    try {
        if (!data.is_discarded()) {
            const auto& content = data.at("bars").at(0).at("explanations").at(0).at("content");
            return firstLine(QString::fromStdString(content.get<std::string>()));
        }
    } catch (const nlohmann::json::exception&) {
    }
    qWarning().noquote() << "Data json formatina cevrilemedi+\n" + piece;
    return english(language) ? QStringLiteral("Data could not be loaded.")
                             : QStringLiteral("Veri yüklenemedi.");
}

InboxRowText bindInboxRow(RenderedText::Text& entry, const InboxRowContext& context)
{
    const bool inEnglish = english(context.language);
    const auto run = [&context](const QString& text) {
        return context.templates ? context.templates(text) : text;
    };
    InboxRowText row;
    row.title = run(context.settings.defaultElement.GetTitle(context.language));
    row.preview =
        inEnglish ? QStringLiteral("You have a new notification.") : QStringLiteral("Yeni bir bildirim var.");
    row.icon = context.settings.defaultElement.icon;
    row.date = entry.date;

    const auto& info = entry.uIInformation;
    // Needs both a title and a picture. It returns before the ready time is looked at, so such a
    // row never waits and keeps the defaults: it can be opened and deleted.
    if (!info.title.isEmpty() && !info.onlinePhotoID.isEmpty()) {
        row.title = info.title;
        row.photo = info.onlinePhotoID;
        row.preview = run(previewOf(entry.text, context.language));
        row.unread = !entry.isOpened;
        return row;
    }

    const auto* element = context.settings.elementOf(entry.mod);
    if (!element) {
        row.preview = run(row.preview);
        row.unread = !entry.isOpened;
        return row;
    }
    row.icon = element->icon;
    row.flare = element->flare;
    row.title = element->GetTitle(context.language);

    const qint64 left = info.showTimeStamp - context.nowSeconds;
    const bool pending = context.pending && context.pending(entry);
    // Ready from the very second of the ready time on, unless the first request still runs. An
    // announced entry has ready time 0 and so stays ready.
    if (left < 1 && !pending) {
        // Has to come before the preview, which is made from this text.
        if (entry.text.isEmpty())
            entry.text = failureNotice(context.language, context.supportAddress);
        row.preview = previewOf(entry.text, context.language);
        row.ready = element->deletable;
        row.canUserOpen = element->canUserOpen;
        // Setting the time to 0 makes the announcement happen once. Otherwise each refresh would
        // mark the entry unread again after the user had read it.
        if (info.showTimeStamp > 0) {
            entry.isOpened = false;
            entry.uIInformation.showTimeStamp = 0;
        }
    } else {
        // The number shown is twice the count: 1 speed-up reads as 2 times, 3 as 6.
        if (entry.speedUpTimes >= 1)
            row.title += QStringLiteral(" - <b>") + QString::number(2 * entry.speedUpTimes) +
                         (inEnglish ? QStringLiteral(" Times Speed Up <sprite=101></b>")
                                    : QStringLiteral(" Kat Hızlı <sprite=101></b>"));
        row.preview = element->GetNotReadyText(context.language);
        row.ready = false;
        row.canUserOpen = false;
        row.waiting = true;
        // With a span of 1200 seconds and 900 left, the fill is 0.25. An overdue entry that is
        // still pending counts as 0 left and shows full; a span of zero or less shows empty.
        const qint64 span = info.showTimeStamp - info.firstTimeStamp;
        row.fill =
            span > 0 ? std::clamp(1.0 - double(std::max<qint64>(left, 0)) / double(span), 0.0, 1.0) : 0.0;
    }
    row.preview = run(row.preview);
    // Read only now, because the announcement above may have cleared isOpened.
    row.unread = !entry.isOpened;
    return row;
}

double minutesLeft(const RenderedText::Text& entry, qint64 nowSeconds)
{
    return double(entry.uIInformation.showTimeStamp - nowSeconds) / 60.0;
}

bool canSpeedUp(const RenderedText::Text& entry, qint64 nowSeconds)
{
    const double minutes = minutesLeft(entry, nowSeconds);
    // 150 seconds left is 2.5 minutes and qualifies; exactly 2 minutes does not, while exactly 30
    // does.
    return minutes > kSpeedUpFloorMinutes && minutes <= kSpeedUpCeilingMinutes;
}

} // namespace lurova
