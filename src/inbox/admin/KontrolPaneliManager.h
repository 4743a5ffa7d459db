// The administrators' control panel: a sign-in with the panel password, a look at any user's record with a
// change of its two balances, resets of the administrator's own device data, and the reports of the last
// days (reviews and usage) on one page.
#pragma once

#include "core/kit/MenuContent.h"
#include "inbox/notify/InAppPopUp.h"
#include "model/LevelData.h"
#include "model/PlayerData.h"
#include "platform/Routine.h"

#include <functional>
#include <memory>
#include <optional>

namespace lurova {

class Clock;
class CurrentPlayerData;
class DateTimeOperations;
class FrameLoop;
class RealtimeDatabaseManager;
class StoredSettings;

class KontrolPaneliManager : public lurova::FullScreenContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool signInShown READ signInShown NOTIFY changed)
    Q_PROPERTY(bool blockedShown READ blockedShown NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)
    Q_PROPERTY(bool isUserActive READ isUserActive NOTIFY changed)
    Q_PROPERTY(bool forMyself READ forMyself NOTIFY changed)
    Q_PROPERTY(QString userInformation READ userInformation NOTIFY changed)
    Q_PROPERTY(QString reviewPage READ reviewPage NOTIFY reportChanged)
    Q_PROPERTY(QString readingsSummary READ readingsSummary NOTIFY readingsChanged)
    Q_PROPERTY(bool readingsShown READ readingsShown NOTIFY readingsChanged)
    Q_PROPERTY(lurova::InAppPopUp* debug READ debug NOTIFY changed)

public:
    static constexpr int kMostDays = 30;

    struct Services {
        RealtimeDatabaseManager& database;
        CurrentPlayerData& player;
        const DateTimeOperations& dates;
        const Clock& clock;
        FrameLoop& loop;
        StoredSettings& storedSettings;
        const ModUsageStat& modUsageStat;
        // Asks the server whether the panel password is right: true, false, or nothing when it could not
        // tell (no connection, too many attempts).
        std::function<void(const QString& password, std::function<void(std::optional<bool>)>)> checkPassword;
        // The info screen's icon of the panel.
        std::function<void(bool shown)> setPanelIcon;
        // The administrator's own balances were changed: the currency bars show them again.
        std::function<void()> ownBalancesChanged;
        // Set once the password was right: the sign-in page shows once a run. None asks at every opening.
        bool* signedInThisRun = nullptr;
    };

    // One line of the usage report.
    struct DownloadedModStat {
        QString mod;
        QString onlineKey;
        int count = 0;
    };

    using FullScreenContent::FullScreenContent;
    void Init(Services services);

    Q_INVOKABLE void OnClickSignInButton(const QString& password);
    Q_INVOKABLE void OnUserIDChange(const QString& id);
    Q_INVOKABLE void OnValueChange(const QString& energyText, const QString& konsText);
    Q_INVOKABLE void GetUserData();
    Q_INVOKABLE void OnMyselfToggleChange(bool value);
    Q_INVOKABLE void UpdateUserInformations();
    Q_INVOKABLE void DeleteClenderData();
    Q_INVOKABLE void DeleteDailyModUsage();
    Q_INVOKABLE void DeleteGameDatas();

    // The reports of the last `days` days, today first, at most 30.
    Q_INVOKABLE void DownloadReviewList(int days);
    Q_INVOKABLE void DownloadStats(int days);
    // The summary of every online reading waiting for staff; opening it downloads them again.
    Q_INVOKABLE void SetReadingsActive(bool isActive);

    bool signInShown() const { return m_signInShown; }
    bool blockedShown() const { return m_blockedShown; }
    bool checking() const { return m_checking; }
    bool isUserActive() const { return m_isUserActive; }
    bool forMyself() const { return m_forMyself; }
    QString userInformation() const { return m_userInformation; }
    QString reviewPage() const { return m_reviewPage; }
    QString readingsSummary() const { return m_readingsSummary; }
    bool readingsShown() const { return m_readingsShown; }
    InAppPopUp* debug() const { return m_debug.get(); }
    const std::optional<PlayerData>& playerData() const { return m_playerData; }

    // The local dates covered by a report of `days` days, today first.
    static QList<QDate> daysOf(int days, const QDate& today);
    // The usage report's lines after one more day's counters, largest first, and the page they make.
    static void addCounters(std::vector<DownloadedModStat>& lines, const QString& rawJson,
                            const ModUsageStat& stat);
    static QString statsPage(const std::vector<DownloadedModStat>& lines, const ModUsageStat& stat);
    // The review list's lines of one day's records; unreadable records and those without a comment are left
    // out.
    static QString reviewLines(const QString& rawJson);
    static QString readingLines(const QString& rawJson);

signals:
    void changed();
    void reportChanged();
    void readingsChanged();

private:
    void dropRecord();
    void setReport(const QString& page);

    std::optional<Services> m_services;
    std::unique_ptr<InAppPopUp> m_debug;
    bool m_signInShown = true;
    bool m_blockedShown = false;
    bool m_checking = false;
    QString m_userID;
    std::optional<PlayerData> m_playerData;
    bool m_isUserActive = false;
    int m_energy = 0;
    int m_kons = 0;
    bool m_forMyself = false;
    // Counts the reads of a record, so that an answer for an id no longer typed is dropped.
    int m_lookup = 0;
    QString m_userInformation;
    QString m_reviewPage;
    // Counts the reports, so that the answers of a superseded one are dropped.
    int m_report = 0;
    std::vector<DownloadedModStat> m_stats;
    QString m_readingsSummary;
    bool m_readingsShown = false;
    int m_readingsRead = 0;
};

} // namespace lurova
