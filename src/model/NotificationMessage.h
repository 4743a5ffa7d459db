// The local notifications that the app plans whenever it loses focus: the authored messages with their
// kinds of schedule and conditions, and the hours of the day that the three times of day stand for.
#pragma once

#include "model/Record.h"
#include "model/Sohbet.h"

#include <QString>

#include <vector>

namespace lurova {

struct NotificationMessage {
    enum class NotificationType { sayac, haftalik, belirliTarih, yillikTekrar, dogumGunu };
    enum class NotificationPushTime { sabah, ogle, aksam };
    enum class NotificationPlatform { farkEtmez, android, IOS };

    QString title = QStringLiteral("Lurova");
    QString titleEn = QStringLiteral("Lurova");
    QString subtitle;
    QString subtitleEn;
    QString Body;
    QString BodyEn;
    NotificationType tip = NotificationType::belirliTarih;
    int yil = 0;
    int ay = 0;
    int gun = 1;
    // Hours from now, for a counter message.
    float saat = 1;
    NotificationPushTime gonderilecegiZaman = NotificationPushTime::sabah;
    NotificationPlatform platform = NotificationPlatform::farkEtmez;
    std::vector<Sohbet::GerekenDegisken> gerekliDegiskenler;

    const QString& GetTitle(bool turkish) const { return turkish ? title : titleEn; }
    const QString& GetSubtitle(bool turkish) const { return turkish ? subtitle : subtitleEn; }
    const QString& GetBody(bool turkish) const { return turkish ? Body : BodyEn; }
};

struct NotificationSettings {
    // Whole hours of the day: a notification of this time of day is drawn from start ≤ h < end.
    struct TimeRange {
        int startTime = 9;
        int endTime = 12;
    };

    TimeRange sabah;
    TimeRange ogle;
    TimeRange aksam;

    const TimeRange& rangeOf(NotificationMessage::NotificationPushTime time) const
    {
        switch (time) {
        case NotificationMessage::NotificationPushTime::ogle:
            return ogle;
        case NotificationMessage::NotificationPushTime::aksam:
            return aksam;
        default:
            return sabah;
        }
    }
};

// The shipped asset: the time ranges, the messages and the daily gold reminders.
struct Notifications {
    NotificationSettings notificationSettings;
    std::vector<NotificationMessage> notificationMessages;
    std::vector<NotificationMessage> notificationMessagesEnergy;
};

} // namespace lurova

LUROVA_ENUM(lurova::NotificationMessage::NotificationType, "NotificationMessage+NotificationType", sayac,
            haftalik, belirliTarih, yillikTekrar, dogumGunu)
LUROVA_ENUM(lurova::NotificationMessage::NotificationPushTime, "NotificationMessage+NotificationPushTime",
            sabah, ogle, aksam)
LUROVA_ENUM(lurova::NotificationMessage::NotificationPlatform, "NotificationMessage+NotificationPlatform",
            farkEtmez, android, IOS)
LUROVA_RECORD(lurova::NotificationMessage, "NotificationMessage", title, titleEn, subtitle, subtitleEn, Body,
              BodyEn, tip, yil, ay, gun, saat, gonderilecegiZaman, platform, gerekliDegiskenler)
LUROVA_RECORD(lurova::NotificationSettings::TimeRange, "NotificationSettings+TimeRange", startTime, endTime)
LUROVA_RECORD(lurova::NotificationSettings, "NotificationSettings", sabah, ogle, aksam)
LUROVA_RECORD(lurova::Notifications, "Notifications", notificationSettings, notificationMessages,
              notificationMessagesEnergy)
