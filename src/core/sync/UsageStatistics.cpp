/*
 * Keeps a list of the modes counted this session and adds their counts to the shared counters of
 * the current server day. Each mode change counts the mode if it is tracked and starts the delayed
 * send again, so a burst of changes goes out together. A count returns to zero only once the
 * database has answered; after a failed read it stays for the next send.
 */
#include "core/sync/UsageStatistics.h"

#include "core/CurrentPlayerData.h"
#include "core/DateTimeOperations.h"
#include "core/online/RealtimeDatabaseManager.h"
#include "platform/FrameLoop.h"

#include <QDebug>

namespace lurova {

UsageStatistics::UsageStatistics(FrameLoop& loop, CurrentPlayerData& player, const DateTimeOperations& dates,
                                 RealtimeDatabaseManager& database, ModUsageStat tracked)
    : m_loop(loop), m_player(player), m_dates(dates), m_database(database), m_tracked(std::move(tracked))
{
    connect(&m_player, &CurrentPlayerData::onModChange, this, [this](const QString& mod) {
        AddElementToSessionMods(mod);
        SendUsedModsStats();
    });
}

UsageStatistics::SessionMod* UsageStatistics::find(const QString& mod)
{
    for (SessionMod& entry : m_modsThisSession)
        if (entry.mod == mod)
            return &entry;
    return nullptr;
}

void UsageStatistics::AddElementToSessionMods(const QString& mod)
{
    AddElementToSessionMods(mod, false);
}

void UsageStatistics::AddElementToSessionMods(const QString& mod, bool forceSave)
{
    const ModUsageStat::ModStat* stat = nullptr;
    for (const auto& candidate : m_tracked.mods)
        if (candidate.mod == mod) {
            stat = &candidate;
            break;
        }
    if (!stat && !forceSave)
        return;
    if (SessionMod* entry = find(mod)) {
        ++entry->count;
        return;
    }
    // The key is settled when a mode is first counted; later entries only raise the number.
    // Entries are not removed after sending, which sendAfterDelay relies on.
    m_modsThisSession.push_back({mod, stat && !forceSave ? stat->onlineKey : mod, 1});
}

void UsageStatistics::SendUsedModsStats()
{
    m_sendUsedModsStatsDelay.start(sendAfterDelay());
}

QString UsageStatistics::counterNode(const QDate& day, const QString& onlineKey)
{
    // A title is outside text: its path separators and the database's reserved signs must not make a path
    // of their own, and an empty one must not stand for the whole day.
    QString key = onlineKey.trimmed();
    for (const QChar reserved : {u'/', u'.', u'#', u'$', u'[', u']'})
        key.replace(reserved, u'_');
    if (key.isEmpty())
        key = QStringLiteral("_");
    // A title a/b.c ends as a_b_c, and a blank one as a single underscore. Day and month carry no
    // leading zero.
    return QStringLiteral("ModUsage/%1-%2-%3/%4").arg(day.day()).arg(day.month()).arg(day.year()).arg(key);
}

Routine UsageStatistics::sendAfterDelay()
{
    co_await m_loop.seconds(kSendDelaySeconds);
    const QDate day = m_dates.serverDate().date();
    for (std::size_t i = 0; i < m_modsThisSession.size(); ++i) {
        if (m_modsThisSession[i].count <= 0)
            continue;
        const QString node = counterNode(day, m_modsThisSession[i].onlineKey);
        // The server adds to the node in one step, so counts that other devices send at once are kept.
        m_database.GetData(
            node, this,
            [this, i, node](const std::optional<QString>&) {
                qInfo().noquote() << "Kullanım istatistikleri sunucuya gönderildi:" << node;
                // The index is kept instead of a reference because the list may have grown and
                // moved since the request. The count is read only now: with 2 counted at the
                // request and 1 more before the answer, 3 are added.
                m_database.Increment(node, m_modsThisSession[i].count);
                m_modsThisSession[i].count = 0;
            },
            [](const QString& reason) { qWarning().noquote() << reason; });
    }
}

} // namespace lurova
