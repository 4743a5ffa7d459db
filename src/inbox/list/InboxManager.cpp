/*
 * Presents the inbox as a list model that UpdateUI rebuilds as a whole: it sorts the entries,
 * binds them to row texts from last to first, and saves the record when binding changed a text or
 * a read mark. While a row waits, a routine calls UpdateUI again after a pause. Opening and
 * deleting change the entry in the record first, then save, signal and rebuild. Row numbers
 * therefore hold only until the next rebuild, and work that outlasts one keeps the entry instead.
 */
#include "inbox/list/InboxManager.h"

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "model/Inbox.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/FrameLoop.h"
#include "platform/SafeNames.h"

#include <QFileInfo>

#include <QUrl>
#include <cmath>

namespace lurova {

InboxManager::InboxManager(CurrentPlayerData& player, const LocalizationManagerLurova& language,
                           const Clock& clock, FrameLoop& loop, const DataFolder& dataFolder,
                           BilgiEkraniSettings::Inbox settings, QString supportAddress, Links links)
    : m_player(player), m_language(language), m_clock(clock), m_loop(loop), m_dataFolder(dataFolder),
      m_settings(std::move(settings)), m_supportAddress(std::move(supportAddress)), m_links(std::move(links))
{
    // Row texts are bound in one language and from one record, so a change of either calls for a
    // rebuild.
    connect(&m_language, &LocalizationManagerLurova::languageChanged, this, &InboxManager::UpdateUI);
    connect(&m_player, &CurrentPlayerData::onUserDataReached, this, &InboxManager::UpdateUI);
}

RenderedText* InboxManager::list()
{
    return findInbox(m_player.datas());
}

qint64 InboxManager::nowSeconds() const
{
    return m_clock.now().toSecsSinceEpoch();
}

int InboxManager::rowCount(const QModelIndex& parent) const
{
    // The list is flat: Qt asks for the children of a row by passing it as parent, and the answer
    // must be 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int InboxManager::elementCount() const
{
    // Counted from the record and not from the bound rows, so the number is right while the page
    // is hidden too. Null entries are left out, as they are when the rows are built.
    const RenderedText* inbox = findInbox(m_player.datas());
    if (!inbox)
        return 0;
    return int(std::count_if(inbox->renderedTexts.begin(), inbox->renderedTexts.end(),
                             [](const RenderedText::Entry& e) { return e != nullptr; }));
}

QHash<int, QByteArray> InboxManager::roleNames() const
{
    return {{TitleRole, "title"},     {PreviewRole, "preview"},     {DateRole, "date"},
            {IconRole, "icon"},       {FlareRole, "flare"},         {PhotoRole, "photo"},
            {WaitingRole, "waiting"}, {FillRole, "fill"},           {ReadyRole, "ready"},
            {UnreadRole, "unread"},   {MinutesRole, "minutesLeft"}, {SpeedUpRole, "canSpeedUp"}};
}

QString InboxManager::photoAddress(const QString& fileName) const
{
    // Broadcast pictures come from outside: only a plain file name is looked up, in their own folder.
    if (fileName.isEmpty() || !isPlainFileName(fileName))
        return {};
    const QString path = m_dataFolder.path(QStringLiteral("SystemMessages/") + fileName);
    // The disk is checked at each read of the role, so a picture that arrives later gets its
    // address the next time the row is read.
    return QFileInfo::exists(path) ? QUrl::fromLocalFile(path).toString() : QString();
}

QVariant InboxManager::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row& held = m_rows[size_t(index.row())];
    const InboxRowText& row = held.text;
    switch (role) {
    case TitleRole:
        return row.title;
    case PreviewRole:
        return row.preview;
    case DateRole:
        return row.date;
    case IconRole:
        return row.icon;
    case FlareRole:
        return row.flare;
    case PhotoRole:
        return photoAddress(row.photo);
    case WaitingRole:
        return row.waiting;
    case FillRole:
        return row.fill;
    case ReadyRole:
        return row.ready;
    case UnreadRole:
        return row.unread;
    case MinutesRole:
        // Worked out at the moment of reading, not when the row was bound. Part minutes round up:
        // 90 seconds left show as 2.
        return row.waiting ? int(std::ceil(minutesLeft(*held.entry, nowSeconds()))) : 0;
    case SpeedUpRole:
        return row.waiting && canSpeedUp(*held.entry, nowSeconds());
    default:
        return {};
    }
}

void InboxManager::setPageShown(bool shown)
{
    if (m_pageShown == shown)
        return;
    m_pageShown = shown;
    emit pageShownChanged();
    if (shown)
        UpdateUI();
}

void InboxManager::UpdateUI()
{
    if (!m_pageShown) {
        // A ready entry stays unannounced, its ring full on the chat's strip, until the page shows it.
        m_refresh.stop();
        emit listChanged();
        return;
    }
    // Views must not read rows while they are replaced, so the changes to m_rows stay between the
    // begin and end of the reset. The signal and the save come after it, when the new list is
    // complete.
    beginResetModel();
    m_rows.clear();
    bool waiting = false;
    bool changed = false;
    if (RenderedText* inbox = list()) {
        const qint64 now = nowSeconds();
        // The order comes from the state before binding. Binding may mark an entry unread, and
        // that counts in the next sort.
        UpdateListPriorty(*inbox, m_settings, now);
        const InboxRowContext context{m_settings,       m_language.language(), now,
                                      m_supportAddress, m_links.templates,     m_links.pending};
        // The sort puts the top entry last, so walking backwards makes it row 0.
        for (auto it = inbox->renderedTexts.rbegin(); it != inbox->renderedTexts.rend(); ++it) {
            if (!*it)
                continue;
            // Binding can write to the entry itself. This copy is what the result is compared
            // with, so that a plain redraw does not save the record.
            const RenderedText::Text before = **it;
            Row row{*it, bindInboxRow(**it, context)};
            changed = changed || before.text != (*it)->text || before.isOpened != (*it)->isOpened;
            waiting = waiting || row.text.waiting;
            fetchMissingPicture(row.text.photo);
            m_rows.push_back(std::move(row));
        }
    }
    endResetModel();
    emit listChanged();
    if (changed && m_links.save)
        m_links.save();
    if (waiting)
        m_refresh.start(refreshWhileWaiting());
    else
        m_refresh.stop();
}

void InboxManager::fetchMissingPicture(const QString& fileName)
{
    if (fileName.isEmpty() || !isPlainFileName(fileName) || m_fetched.contains(fileName) ||
        QFileInfo::exists(m_dataFolder.path(QStringLiteral("SystemMessages/") + fileName)))
        return;
    // Noted before the request goes out, so a rebuild set off by the request finds the name and
    // does not ask again.
    m_fetched.insert(fileName);
    if (m_links.fetchPicture)
        m_links.fetchPicture(fileName);
}

Routine InboxManager::refreshWhileWaiting()
{
    // One wait and one rebuild, not a loop: UpdateUI arms the next round if a row still waits, and
    // the refreshing ends by itself once none does.
    co_await m_loop.seconds(kWaitingRefreshSeconds);
    UpdateUI();
}

RenderedText::Entry InboxManager::entryAt(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)].entry : nullptr;
}

void InboxManager::tap(int row)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    const Row& tapped = m_rows[size_t(row)];
    // A row that may not be swiped away (a waiting entry, or a placeholder that staff still answer) only
    // offers the speed-up, which opens for nothing that is ready.
    if (!tapped.text.ready) {
        CreateSpeedUpProcessPanel(tapped.entry);
        return;
    }
    if (!tapped.text.canUserOpen)
        return;
    // A copy, because the calls below can rebuild m_rows, and `tapped` refers into it. From here
    // on only the copied entry is used.
    const RenderedText::Entry entry = tapped.entry;
    // Remembered before the mark is set, since firstOpened further down still needs the old state.
    // An entry that was already read is opened without that signal and without a save.
    const bool unread = !entry->isOpened;
    if (unread) {
        entry->isOpened = true;
        if (m_links.save)
            m_links.save();
    }
    emit opened(entry);
    if (unread)
        emit firstOpened(entry->uIInformation.title);
    UpdateUI();
}

bool InboxManager::DeleteElement(int row)
{
    if (row < 0 || row >= int(m_rows.size()) || !m_rows[size_t(row)].text.ready)
        return false;
    // The entry is held now: a refresh during the slide may sort the rows again.
    m_deletes.start(removeAfterSlide(m_rows[size_t(row)].entry));
    return true;
}

Routine InboxManager::removeAfterSlide(RenderedText::Entry entry)
{
    co_await m_loop.seconds(kSlideSeconds);
    // The record may have changed during the slide, so the list is fetched again and the entry is
    // searched by identity, not by row. If it is gone, nothing is saved or signalled.
    RenderedText* inbox = list();
    if (!inbox)
        co_return;
    auto& entries = inbox->renderedTexts;
    const auto found = std::find(entries.begin(), entries.end(), entry);
    if (found == entries.end())
        co_return;
    entries.erase(found);
    if (m_links.save)
        m_links.save();
    emit onDelete();
    UpdateUI();
}

void InboxManager::CreateSpeedUpProcessPanel(const RenderedText::Entry& entry)
{
    // tap passes on rows that are not ready without looking at their time, so the limits are
    // checked here. An entry with 45 minutes left, or one already overdue, opens nothing.
    if (entry && canSpeedUp(*entry, nowSeconds()) && m_links.openSpeedUp)
        m_links.openSpeedUp(entry);
}

} // namespace lurova
