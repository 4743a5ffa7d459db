// Counts how often each tracked chat mode is entered, and adds the counts to the day's shared counters ten
// seconds after the last mode change.
#pragma once

#include "model/LevelData.h"
#include "platform/Routine.h"

#include <QObject>

namespace lurova {

class CurrentPlayerData;
class DateTimeOperations;
class FrameLoop;
class RealtimeDatabaseManager;

class UsageStatistics : public QObject {
    Q_OBJECT

public:
    static constexpr double kSendDelaySeconds = 10;

    struct SessionMod {
        QString mod;
        QString onlineKey;
        int count = 0;
    };

    UsageStatistics(FrameLoop& loop, CurrentPlayerData& player, const DateTimeOperations& dates,
                    RealtimeDatabaseManager& database, ModUsageStat tracked);

    void AddElementToSessionMods(const QString& mod);
    // With `forceSave`, any mode is counted, under its own name when it is not tracked.
    void AddElementToSessionMods(const QString& mod, bool forceSave);
    void SendUsedModsStats();
    // The player-state's timed rules stop when the online record cannot be read.
    void stop() { m_sendUsedModsStatsDelay.stop(); }

    const std::vector<SessionMod>& modsThisSession() const { return m_modsThisSession; }

    // "ModUsage/5-3-2025/<key>": the day's counter, its key escaped and never empty.
    static QString counterNode(const QDate& day, const QString& onlineKey);

private:
    Routine sendAfterDelay();
    SessionMod* find(const QString& mod);

    FrameLoop& m_loop;
    CurrentPlayerData& m_player;
    const DateTimeOperations& m_dates;
    RealtimeDatabaseManager& m_database;
    const ModUsageStat m_tracked;
    std::vector<SessionMod> m_modsThisSession;
    RoutineSlot m_sendUsedModsStatsDelay;
};

} // namespace lurova
