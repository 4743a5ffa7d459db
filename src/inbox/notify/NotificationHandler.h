// Keeps the device's local notifications in step with the player: at every loss of focus it cancels what
// was planned and plans afresh the authored messages of the coming week, tomorrow's gold reminder and the
// notice of the reading that is ready soonest, outside the quiet hours of the night.
#pragma once

#include "model/NotificationMessage.h"

#include <QDateTime>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

namespace lurova {

class Clock;
class CurrentPlayerData;
class Desktop;
class LocalizationManagerLurova;
class Random;

class NotificationHandler : public QObject {
    Q_OBJECT

public:
    static constexpr int kMostMessages = 15;
    static constexpr double kWindowDays = 7;
    static constexpr int kQuietUntil = 9;
    static constexpr int kQuietFrom = 22;
    static constexpr int kHighestEmoji = 85;
    static inline const QString kChannel = QStringLiteral("lurovaNots");

    // `templates` fills the placeholders of a text.
    NotificationHandler(Desktop& desktop, const Clock& clock, Random& random, CurrentPlayerData& player,
                        const LocalizationManagerLurova& language, Notifications notifications,
                        std::function<QString(const QString&)> templates);

    // One planning pass, as a loss of focus runs it.
    void plan();

    void DeleteAllNotifications();
    void CreateAndriodNotificationChannel();
    void SendNotification();
    void SendDailyEnergyNotification();
    void SendFalHazirNotification();

    static QString ChangeEmoji(QString text);
    static QString GetEmoji(int index);
    // The fire time moved out of the night: before 9 to 9, 10 or 11 of the day, from 22 to those of the next.
    QDateTime quietHours(const QDateTime& time);

    const std::vector<NotificationMessage>& messages() const { return m_messages; }

private:
    bool conditionsHold(const NotificationMessage& message) const;
    // When the message would fire, or nothing when it drops out of this pass.
    std::optional<QDateTime> targetOf(const NotificationMessage& message, const QDateTime& now);
    bool claim(qint64 key);
    int rangeHour(NotificationMessage::NotificationPushTime time);
    void schedule(const QString& title, const QString& text, const QDateTime& fireTime);

    Desktop& m_desktop;
    const Clock& m_clock;
    Random& m_random;
    CurrentPlayerData& m_player;
    const LocalizationManagerLurova& m_language;
    const NotificationSettings m_settings;
    std::vector<NotificationMessage> m_messages;
    std::vector<NotificationMessage> m_energyMessages;
    std::function<QString(const QString&)> m_templates;
    std::optional<NotificationMessage> m_enerjiBildirimi;
    // The days, and the weekly days and times, already taken in this pass: one notification each.
    QSet<qint64> m_notificationRealDates;
};

} // namespace lurova
