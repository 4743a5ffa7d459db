/*
 * Turns authored messages, an energy reminder and the soonest inbox entry into local
 * notifications, planned anew when the application loses focus. A pass wipes the earlier plan,
 * registers the channel and runs three senders, which all end in schedule(). Authored messages go
 * through conditionsHold and then targetOf, which works out a fire time and claims a key in
 * m_notificationRealDates; the first message to claim a key keeps it, and later ones drop out. The
 * other two senders claim no key and do not count towards the cap, but pass their times through
 * quietHours.
 */
#include "inbox/notify/NotificationHandler.h"

#include "core/CurrentPlayerData.h"
#include "core/Extentions.h"
#include "core/LocalizationManagerLurova.h"
#include "model/Inbox.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Random.h"
#include "platform/Text.h"

#include <QDebug>

namespace lurova {
namespace {

using Type = NotificationMessage::NotificationType;
using Platform = NotificationMessage::NotificationPlatform;
using Kontrol = Sohbet::GerekenDegisken::Kontrol;

// The key that every birthday message shares: no day's key is ever negative.
constexpr qint64 kBirthdayKey = -1;
constexpr qint64 kDaySeconds = 24 * 60 * 60;

const char32_t* const kEmoji[] = {
    U"🙂", U"😆",    U"😇", U"😃",      U"😬",      U"😄", U"😅",    U"😉", U"😃",    U"😁",    U"😊",
    U"😂",    U"😌",    U"😍", U"😗",      U"😙",      U"😚", U"🤓", U"😜", U"😘",    U"😝",    U"😛",
    U"🤑", U"😎",    U"😟", U"😠",      U"😔",      U"😐", U"🙄", U"😲", U"😔",    U"😡",    U"😕",
    U"😒",    U"🤔", U"😑", U"😧",      U"😨",      U"😯", U"😦",    U"😖", U"😫",    U"😮",    U"😰",
    U"😥",    U"😩",    U"😤", U"😱",      U"😵",      U"😵", U"🤕", U"😴", U"💤",    U"🤐", U"🤒",
    U"👿",    U"😭",    U"💩", U"😈",      U"😷",      U"👻", U"🤖", U"😺", U"😽",    U"👽",    U"😸",
    U"😻",    U"😼",    U"😿", U"🙀",      U"😹",      U"😼", U"✋",    U"👊", U"💪",    U"👍",    U"✊",
    U"✌",    U"👌",    U"🙏", U"☝️", U"☝️", U"👇", U"👈",    U"😋", U"🧐",
};
static_assert(std::size(kEmoji) == NotificationHandler::kHighestEmoji + 1);

qint64 secondsOf(const QDateTime& time)
{
    return time.toSecsSinceEpoch();
}

int asNumber(const QString& text)
{
    return parseInt(text).value_or(0);
}

} // namespace

NotificationHandler::NotificationHandler(Desktop& desktop, const Clock& clock, Random& random,
                                         CurrentPlayerData& player, const LocalizationManagerLurova& language,
                                         Notifications notifications,
                                         std::function<QString(const QString&)> templates)
    : m_desktop(desktop), m_clock(clock), m_random(random), m_player(player), m_language(language),
      m_settings(notifications.notificationSettings),
      m_messages(std::move(notifications.notificationMessages)),
      m_energyMessages(std::move(notifications.notificationMessagesEnergy)), m_templates(std::move(templates))
{
    // The order of the messages is drawn once a run; the gold reminders are drawn again at each pass.
    Extentions::Shuffle(m_messages, m_random);
    Extentions::Shuffle(m_energyMessages, m_random);
    // Quitting can also take the focus away; the plan made last is then left standing.
    connect(&m_desktop, &Desktop::focusChanged, this, [this](bool hasFocus) {
        if (!hasFocus && !m_desktop.isQuitting())
            plan();
    });
}

void NotificationHandler::plan()
{
    // Cancelled first, or each pass would add its notifications to those of the pass before. The
    // channel comes next because schedule() names it in each notification.
    DeleteAllNotifications();
    CreateAndriodNotificationChannel();
    SendNotification();
    SendDailyEnergyNotification();
    SendFalHazirNotification();
}

void NotificationHandler::DeleteAllNotifications()
{
    m_desktop.cancelAllNotifications();
}

void NotificationHandler::CreateAndriodNotificationChannel()
{
    m_desktop.registerNotificationChannel({.id = kChannel,
                                           .name = QStringLiteral("Default Channel"),
                                           .description = QStringLiteral("Generic notifications"),
                                           .importance = 3});
}

QString NotificationHandler::GetEmoji(int index)
{
    const int at = index < 1 || index > kHighestEmoji ? 0 : index;
    return QString::fromUcs4(kEmoji[at]);
}

QString NotificationHandler::ChangeEmoji(QString text)
{
    // The closing bracket is part of the pattern, so tag 1 does not match inside tag 12. A tag
    // above 85 stays in the text as it is.
    for (int index = 0; index <= kHighestEmoji; ++index)
        text.replace(QStringLiteral("<sprite=%1>").arg(index), GetEmoji(index));
    return text;
}

QDateTime NotificationHandler::quietHours(const QDateTime& time)
{
    const int hour = time.time().hour();
    if (hour >= kQuietUntil && hour < kQuietFrom)
        return time;
    // Minutes and seconds are kept and the move is always to a later moment: 07:40 becomes 9:40,
    // 10:40 or 11:40 of the same day, 22:15 becomes 9:15, 10:15 or 11:15 of the next, and 21:59
    // has already been returned as it was. The upper bound given to the draw is not itself drawn.
    const QDate day = hour < kQuietUntil ? time.date() : time.date().addDays(1);
    const int newHour = m_random.integer(kQuietUntil, kQuietUntil + 3);
    return QDateTime(day, QTime(newHour, time.time().minute(), time.time().second()), time.timeSpec());
}

bool NotificationHandler::conditionsHold(const NotificationMessage& message) const
{
    // All conditions must hold, and a message without any passes. Equality compares the texts
    // while ordering compares numbers: with a value of 7 and a limit of 10, kucuk holds, though as
    // text 7 would sort after 10.
    for (const Sohbet::GerekenDegisken& condition : message.gerekliDegiskenler) {
        const QString current = m_player.GetChatVariableValue(condition.degiskenAdi);
        const int have = asNumber(current);
        const int want = asNumber(condition.degiskenDegeri);
        bool holds = true;
        switch (condition.kontrol) {
        case Kontrol::esit:
            holds = current == condition.degiskenDegeri;
            break;
        case Kontrol::esitDegil:
            holds = current != condition.degiskenDegeri;
            break;
        case Kontrol::buyuk:
            holds = have > want;
            break;
        case Kontrol::kucuk:
            holds = have < want;
            break;
        case Kontrol::buyukEsit:
            holds = have >= want;
            break;
        case Kontrol::kucukEsit:
            holds = have <= want;
            break;
        }
        if (!holds) {
            qInfo().noquote() << "Değişkenler uymadığı için yoksayıldı Değişken adı: " +
                                     condition.degiskenAdi + " Değişken değeri: " + condition.degiskenDegeri;
            return false;
        }
    }
    return true;
}

// Tests and takes the key in one step, so its place among a caller's checks decides which rejected
// messages still use up a key.
bool NotificationHandler::claim(qint64 key)
{
    if (m_notificationRealDates.contains(key))
        return false;
    m_notificationRealDates.insert(key);
    return true;
}

int NotificationHandler::rangeHour(NotificationMessage::NotificationPushTime time)
{
    const NotificationSettings::TimeRange& range = m_settings.rangeOf(time);
    return m_random.integer(range.startTime, range.endTime);
}

std::optional<QDateTime> NotificationHandler::targetOf(const NotificationMessage& message,
                                                       const QDateTime& now)
{
    const bool forThisDevice = message.platform != Platform::IOS;
    const auto inWindow = [&now](const QDateTime& target) {
        // Measured in fractions of a day from this moment: on a Monday at 10:00, the next Monday
        // at 10:00 is still inside and 10:30 is not. An hour already past today is outside as
        // well.
        const double days = double(now.msecsTo(target)) / (kDaySeconds * 1000.0);
        return days > 0 && days <= kWindowDays;
    };
    const auto atRangeHour = [&](const QDate& day) -> std::optional<QDateTime> {
        // Catches days the calendar does not have, such as 30 February or a month of 0, before a
        // time is built on them.
        if (!day.isValid())
            return std::nullopt;
        return QDateTime(day, QTime(rangeHour(message.gonderilecegiZaman), 0, 0), now.timeSpec());
    };
    const auto dayKey = [](const QDate& day) { return secondsOf(day.startOfDay()); };

    switch (message.tip) {
    case Type::sayac: {
        if (!forThisDevice)
            return std::nullopt;
        const qint64 hoursInSeconds = qint64(double(message.saat) * 3600);
        // The key counts from today's midnight and not from now, so two countdowns of equal length
        // collide: 1.5 hours is midnight plus 5400 seconds. The window is not applied here, and
        // quietHours may move the result.
        if (!claim(dayKey(now.date()) + hoursInSeconds))
            return std::nullopt;
        return quietHours(now.addSecs(hoursInSeconds));
    }
    case Type::belirliTarih: {
        const QDate day(message.yil, message.ay, message.gun);
        const auto target = atRangeHour(day);
        // The claim comes last, so a message outside the window or for another platform leaves the
        // day free for the next.
        if (!target || !inWindow(*target) || !forThisDevice || !claim(dayKey(day)))
            return std::nullopt;
        return target;
    }
    case Type::yillikTekrar: {
        const QDate day(now.date().year(), message.ay, message.gun);
        const auto target = atRangeHour(day);
        // The day is taken even by a message that is not for this device.
        if (!target || !inWindow(*target) || !claim(dayKey(day)) || !forThisDevice)
            return std::nullopt;
        return target;
    }
    case Type::dogumGunu: {
        const QDate day(now.date().year(), m_player.GetChatVariableValueInt(QStringLiteral("dogum ayi")),
                        m_player.GetChatVariableValueInt(QStringLiteral("dogum gunu")));
        const auto target = atRangeHour(day);
        if (!target || !inWindow(*target) || !forThisDevice || !claim(kBirthdayKey))
            return std::nullopt;
        return target;
    }
    case Type::haftalik: {
        // gun is a weekday counted from 1 for Monday, as dayOfWeek counts. On a Friday, 5, a
        // message for Tuesday, 2, gives -3, and adding 7 makes it 4 days ahead.
        int days = message.gun - now.date().dayOfWeek();
        if (days < 0)
            days += 7;
        const QDate day = now.date().addDays(days);
        const QDateTime target(
            day, QTime(rangeHour(message.gonderilecegiZaman), now.time().minute(), now.time().second()),
            now.timeSpec());
        if (!inWindow(target) || !forThisDevice)
            return std::nullopt;
        // Values 0 to 2 become 1 to 3, and other values share 1. The key then lies one to three
        // hours past midnight, so one weekday can hold a weekly message for each time of day, and
        // none takes the plain day key that dated messages use.
        const int timeOfDay = int(message.gonderilecegiZaman) >= 0 && int(message.gonderilecegiZaman) <= 2
                                  ? int(message.gonderilecegiZaman) + 1
                                  : 1;
        if (!claim(dayKey(day) + timeOfDay * 3600)) {
            qInfo().noquote() << "Aynı tarihe kurulu baika bir push olduğu için yoksayıldı";
            return std::nullopt;
        }
        return target;
    }
    }
    return std::nullopt;
}

void NotificationHandler::schedule(const QString& title, const QString& text, const QDateTime& fireTime)
{
    m_desktop.scheduleNotification({.channel = kChannel,
                                    .title = title,
                                    .text = text,
                                    .smallIcon = QStringLiteral("logo_small"),
                                    .largeIcon = QStringLiteral("logo_large"),
                                    .fireTime = fireTime,
                                    .bigText = true});
    // The text may name the user: only the time is logged.
    qInfo().noquote() << "Bir bildirim: " + fireTime.toString(Qt::ISODate) + " tarihi icin ayarlandi";
}

void NotificationHandler::SendNotification()
{
    const QDateTime now = m_clock.now();
    const bool turkish = m_language.IsTurkish();
    int planned = 0;
    for (const NotificationMessage& message : m_messages) {
        if (planned >= kMostMessages)
            break;
        // Checked before targetOf, because that claims a key, and a message whose conditions fail
        // must not use up a day. Only scheduled messages count towards the cap.
        if (!conditionsHold(message))
            continue;
        const auto target = targetOf(message, now);
        if (!target)
            continue;
        schedule(ChangeEmoji(m_templates(message.GetTitle(turkish))),
                 ChangeEmoji(m_templates(message.GetBody(turkish))), *target);
        ++planned;
    }
    // Keys last for one pass; kept longer, they would block the same messages when the next pass
    // plans them again.
    m_notificationRealDates.clear();
}

void NotificationHandler::SendDailyEnergyNotification()
{
    if (m_player.GetChatVariableValue(QStringLiteral("enerji bildirimleri")) == QStringLiteral("kapalı") ||
        m_energyMessages.empty())
        return;
    // Shuffling and then taking the first message whose conditions hold makes a random choice
    // among those that apply.
    Extentions::Shuffle(m_energyMessages, m_random);
    for (const NotificationMessage& message : m_energyMessages) {
        if (conditionsHold(message)) {
            m_enerjiBildirimi = message;
            break;
        }
    }
    if (!m_enerjiBildirimi)
        return;
    const QDateTime now = m_clock.now();
    // Tomorrow, at an hour from 9 to 12 and a minute from 1 to 49.
    const QDateTime target(now.date().addDays(1), QTime(m_random.integer(9, 13), m_random.integer(1, 50), 0),
                           now.timeSpec());
    NotificationMessage& reminder = *m_enerjiBildirimi;
    // The time goes through hours and back to seconds: at 20:00, a target of 10:30 tomorrow is
    // 14.5 hours, or 52200 seconds. The truncation can lose a second, which cannot push the
    // earliest draw, 9:01, back into the quiet hours.
    reminder.saat = float(double(now.secsTo(target)) / 3600.0);
    reminder.tip = Type::sayac;
    reminder.platform = Platform::farkEtmez;
    qInfo().noquote() << QStringLiteral("Enerji bildirimi %1 saat sonra gösterilecek!").arg(reminder.saat);
    const bool turkish = m_language.IsTurkish();
    schedule(ChangeEmoji(m_templates(reminder.GetTitle(turkish))),
             ChangeEmoji(m_templates(reminder.GetBody(turkish))),
             quietHours(now.addSecs(qint64(double(reminder.saat) * 3600))));
}

void NotificationHandler::SendFalHazirNotification()
{
    const RenderedText* inbox = findInbox(m_player.datas());
    if (!inbox)
        return;
    const QDateTime now = m_clock.now();
    const qint64 nowSeconds = secondsOf(now);
    const RenderedText::Text* soonest = nullptr;
    for (const RenderedText::Entry& entry : inbox->renderedTexts) {
        if (!entry)
            continue;
        const qint64 ready = entry->uIInformation.showTimeStamp;
        if (ready >= 1 && ready > nowSeconds && (!soonest || ready < soonest->uIInformation.showTimeStamp))
            soonest = entry.get();
    }
    if (!soonest)
        return;
    // An entry ready in the night is announced in the morning: with 10800 seconds left at 23:00,
    // quietHours moves 02:00 to 9:00, 10:00 or 11:00 of that day.
    const qint64 remaining = soonest->uIInformation.showTimeStamp - nowSeconds;
    const QString& title = soonest->uIInformation.title;
    schedule(ChangeEmoji(m_templates(title + QStringLiteral(" hazır!"))),
             ChangeEmoji(m_templates(title + QStringLiteral(" analizini tamamladım {{isim}}"))),
             quietHours(now.addSecs(remaining)));
}

} // namespace lurova
