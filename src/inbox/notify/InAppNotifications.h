// The reading-ready banner: it slides down over the chat at the moment the next waiting inbox entry becomes
// ready, says so for a few seconds, slides back, and arms itself for the entry after.
#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class Clock;
class CurrentPlayerData;
class FrameLoop;
class LocalizationManagerLurova;

class InAppNotifications : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // Set by the screen: the banner only appears over the chat.
    Q_PROPERTY(bool chatScreenActive MEMBER m_chatScreenActive NOTIFY chatScreenActiveChanged)

public:
    static constexpr double kShownSeconds = 5;
    static constexpr double kSlideInSeconds = 0.4;
    static constexpr double kSlideOutSeconds = 0.5;

    InAppNotifications(FrameLoop& loop, const Clock& clock, CurrentPlayerData& player,
                       const LocalizationManagerLurova& language);

    QString text() const { return m_text; }
    bool shown() const { return m_shown; }

    // The home screen's daily start.
    void StartEvent() { FalHazirBildirimKontrol(); }
    // Arms the banner for the waiting entry that is ready first.
    Q_INVOKABLE void FalHazirBildirimKontrol();
    void SetNotification(const QString& text, qint64 delay);
    // The inbox changed: armed again for the entry ready first, except while a banner is up, whose routine
    // arms the next entry when it has gone.
    void inboxChanged();

signals:
    void changed();
    void chatScreenActiveChanged();
    // An entry has become ready: the top bar signals inbox news.
    void inboxNews();

private:
    Routine notify(qint64 delay);
    void setShown(bool shown);

    FrameLoop& m_loop;
    const Clock& m_clock;
    CurrentPlayerData& m_player;
    const LocalizationManagerLurova& m_language;
    QString m_text;
    bool m_shown = false;
    bool m_chatScreenActive = true;
    // From the moment an entry is ready until its news has been given.
    bool m_announcing = false;
    RoutineSlot m_notificationEnumerator;
};

} // namespace lurova
