// The inbox page: its rows, kept in the inbox's order, refreshed while an entry waits, and the speed-up offer
// for an entry that is nearly ready. Each row holds its entry, not its position, so a refresh that sorts the
// list again never makes a tap open or pay for another entry.
#pragma once

#include "inbox/list/InboxOrder.h"
#include "model/BilgiEkraniSettings.h"
#include "model/RenderedText.h"
#include "platform/Routine.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class Clock;
class CurrentPlayerData;
class DataFolder;
class FrameLoop;
class LocalizationManagerLurova;

class InboxManager : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int elementCount READ elementCount NOTIFY listChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyDescreption READ emptyDescreption CONSTANT)
    Q_PROPERTY(bool speedUpOffered READ speedUpOffered NOTIFY speedUpChanged)
    Q_PROPERTY(int speedUpMinutes READ speedUpMinutes NOTIFY speedUpChanged)

public:
    // What the page needs from the rest of the app.
    struct Links {
        // The template engine's common stage.
        std::function<QString(const QString&)> templates;
        // Takes one gold; false when the balance does not allow it.
        std::function<bool()> payOneGold;
        // Saves the player record after the inbox changed.
        std::function<void()> save;
        // True while the first AI request of the entry still runs.
        std::function<bool(const RenderedText::Text&)> pending;
        // Reads the online feeds again and then the inbox dot.
        std::function<void()> refresh;
    };

    enum Role {
        TitleRole = Qt::UserRole + 1,
        PreviewRole,
        DateRole,
        IconRole,
        FlareRole,
        PhotoRole,
        WaitingRole,
        FillRole,
        ReadyRole,
        UnreadRole,
        MinutesRole,
        SpeedUpRole,
    };

    // A refresh while some entry waits arms the next one this many seconds later.
    static constexpr double kWaitingRefreshSeconds = 60;

    InboxManager(CurrentPlayerData& player, const LocalizationManagerLurova& language, const Clock& clock,
                 FrameLoop& loop, const DataFolder& dataFolder, BilgiEkraniSettings::Inbox settings,
                 QString supportAddress, Links links);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int elementCount() const;
    QString emptyTitle() const { return m_settings.emptyExplanation.title; }
    QString emptyDescreption() const { return m_settings.emptyExplanation.descreption; }
    bool speedUpOffered() const { return m_speedUpEntry != nullptr; }
    int speedUpMinutes() const;

    // Sorts the inbox and binds every row again.
    Q_INVOKABLE void UpdateUI();
    // The list pulled down: broadcasts and staff answers are read again.
    Q_INVOKABLE void refreshOnline()
    {
        if (m_links.refresh)
            m_links.refresh();
    }
    // A tap on row `row`: opens a ready entry and marks it read, or offers the speed-up for a waiting one.
    Q_INVOKABLE void tap(int row);
    // A swipe that took row `row` away: removes its entry when it may be deleted.
    Q_INVOKABLE bool remove(int row);
    // The speed-up offer: paid with one gold or declined.
    Q_INVOKABLE bool acceptSpeedUp();
    Q_INVOKABLE void declineSpeedUp();

    // The entry shown in row `row`; null outside the list.
    RenderedText::Entry entryAt(int row) const;
    // Offers the speed-up for `entry` when it is 2 to 30 minutes from ready.
    void CreateSpeedUpProcessPanel(const RenderedText::Entry& entry);
    // Hands a waiting entry's speed-up to the economy's pop-up, by the entry's place in the inbox list;
    // without it the list offers its own.
    void setSpeedUpOpener(std::function<void(int contentIndex)> open) { m_speedUpOpener = std::move(open); }

signals:
    void listChanged();
    void speedUpChanged();
    // A ready entry was tapped; the focus panel shows it.
    void opened(const lurova::RenderedText::Entry& entry);
    // An unread entry was opened: its title counts once among the modes used since launch.
    void firstOpened(const QString& title);
    // An entry was removed by a swipe.
    void onDelete();

private:
    struct Row {
        RenderedText::Entry entry;
        InboxRowText text;
    };

    RenderedText* list();
    qint64 nowSeconds() const;
    QString photoAddress(const QString& fileName) const;
    Routine refreshWhileWaiting();

    CurrentPlayerData& m_player;
    const LocalizationManagerLurova& m_language;
    const Clock& m_clock;
    FrameLoop& m_loop;
    const DataFolder& m_dataFolder;
    const BilgiEkraniSettings::Inbox m_settings;
    const QString m_supportAddress;
    const Links m_links;
    std::vector<Row> m_rows;
    RenderedText::Entry m_speedUpEntry;
    std::function<void(int contentIndex)> m_speedUpOpener;
    RoutineSlot m_refresh;
};

} // namespace lurova
