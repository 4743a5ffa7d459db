// The strip on the chat screen with one ring per inbox reading that is still being prepared: the mode's icon,
// a ring that fills as the wait runs out, and a warning mark once it is full.
#pragma once

#include "model/BilgiEkraniSettings.h"
#include "model/RenderedText.h"
#include "platform/Routine.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class Clock;
class CurrentPlayerData;
class FrameLoop;

class InboxChatShortcut : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // Each icon as {icon, progress}.
    Q_PROPERTY(QVariantList elements READ elements NOTIFY elementsChanged)
    Q_PROPERTY(bool IsActive READ IsActive NOTIFY elementsChanged)
    Q_PROPERTY(double TotalProgress READ TotalProgress NOTIFY elementsChanged)
    // Set by the screen while the strip is on it.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    // The strip fades out of the way of the chat's countdown.
    Q_PROPERTY(double alpha READ alpha NOTIFY shownChanged)

public:
    InboxChatShortcut(CurrentPlayerData& player, const Clock& clock, FrameLoop& loop,
                      const BilgiEkraniSettings::Inbox& settings);

    QVariantList elements() const;
    bool IsActive() const { return !m_elements.empty(); }
    double TotalProgress() const;
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    double alpha() const { return m_alpha; }
    void SetAlpha(double alpha);

    void CreateElements();
    void CleanElements();
    // After an entry was added to the inbox.
    Q_INVOKABLE void ForceUpdateUI();

    // How far the wait of `entry` has run at `nowSeconds`, at most 1.
    static double progressOf(const RenderedText::Text& entry, qint64 nowSeconds);

signals:
    void elementsChanged();
    void shownChanged();

private:
    struct Element {
        RenderedText::Entry textData;
        QString icon;
        double progress = 0;
    };

    void update();
    Routine follow();

    CurrentPlayerData& m_player;
    const Clock& m_clock;
    FrameLoop& m_loop;
    const BilgiEkraniSettings::Inbox& m_settings;
    std::vector<Element> m_elements;
    bool m_shown = false;
    double m_alpha = 1;
    RoutineSlot m_follow;
};

} // namespace lurova
