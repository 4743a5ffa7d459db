// The inbox page: its rows, kept in the inbox's order, refreshed while an entry waits, and the speed-up offer
// for an entry that is nearly ready. Each row holds its entry, not its position, so a refresh that sorts the
// list again never makes a tap open or pay for another entry.
#pragma once

#include "inbox/list/InboxOrder.h"
#include "model/BilgiEkraniSettings.h"
#include "model/RenderedText.h"
#include "platform/Routine.h"

#include <QAbstractListModel>
#include <QSet>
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
    // Set by the page: rows are bound, and ready entries announced, only while someone can see them.
    Q_PROPERTY(bool pageShown READ pageShown WRITE setPageShown NOTIFY pageShownChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyDescreption READ emptyDescreption CONSTANT)

public:
    // What the page needs from the rest of the app.
    struct Links {
        // The template engine's common stage.
        std::function<QString(const QString&)> templates;
        // Opens the speed-up pop-up (an advert or one gold) for the entry.
        std::function<void(const RenderedText::Entry&)> openSpeedUp;
        // Saves the player record after the inbox changed.
        std::function<void()> save;
        // True while the first AI request of the entry still runs.
        std::function<bool(const RenderedText::Text&)> pending;
        // Reads the online feeds again and then the inbox dot.
        std::function<void()> refresh;
        // Downloads a broadcast picture that the picture folder lacks; the list is drawn again when it is in.
        std::function<void(const QString& fileName)> fetchPicture;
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
    // How long a deleted row takes to slide out.
    static constexpr double kSlideSeconds = 0.5;

    InboxManager(CurrentPlayerData& player, const LocalizationManagerLurova& language, const Clock& clock,
                 FrameLoop& loop, const DataFolder& dataFolder, BilgiEkraniSettings::Inbox settings,
                 QString supportAddress, Links links);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int elementCount() const;
    QString emptyTitle() const { return m_settings.emptyExplanation.title; }
    QString emptyDescreption() const { return m_settings.emptyExplanation.descreption; }

    // Sorts the inbox and binds every row again. While the page is hidden it only tells the strip and the
    // banner that the inbox changed; the page binds its rows when it is shown.
    Q_INVOKABLE void UpdateUI();
    bool pageShown() const { return m_pageShown; }
    void setPageShown(bool shown);
    // The list pulled down: broadcasts and staff answers are read again.
    Q_INVOKABLE void refreshOnline()
    {
        if (m_links.refresh)
            m_links.refresh();
    }
    // A tap on row `row`: opens a ready entry and marks it read, or offers the speed-up for a waiting one.
    Q_INVOKABLE void tap(int row);
    // A swipe that took row `row` away, or its delete button: the row slides out and then its entry, the
    // one it showed at that moment, is removed. False when the entry may not be deleted.
    Q_INVOKABLE bool DeleteElement(int row);

    // The entry shown in row `row`; null outside the list.
    RenderedText::Entry entryAt(int row) const;
    // Offers the speed-up for `entry` when it is 2 to 30 minutes from ready.
    void CreateSpeedUpProcessPanel(const RenderedText::Entry& entry);

signals:
    void listChanged();
    void pageShownChanged();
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
    void fetchMissingPicture(const QString& fileName);
    Routine removeAfterSlide(RenderedText::Entry entry);

    CurrentPlayerData& m_player;
    const LocalizationManagerLurova& m_language;
    const Clock& m_clock;
    FrameLoop& m_loop;
    const DataFolder& m_dataFolder;
    const BilgiEkraniSettings::Inbox m_settings;
    const QString m_supportAddress;
    const Links m_links;
    std::vector<Row> m_rows;
    bool m_pageShown = true;
    // Broadcast pictures asked for once while the page lives, so that a failed one is not fetched at every
    // refresh.
    QSet<QString> m_fetched;
    RoutineSlot m_refresh;
    RoutineGroup m_deletes;
};

} // namespace lurova
