// The home screen: the profile summary, the way into the chat and the start event that brings the player's
// day up to date whenever the home screen opens during start-up.
#pragma once

#include "home/welcome/BirthValues.h"
#include "home/welcome/StorePrompts.h"
#include "home/welcome/SummaryGlanceableInfoManager.h"
#include "model/BilgiEkraniSettings.h"
#include "model/PreferencesObject.h"
#include "platform/Routine.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace lurova {

class BilgiEkraniManager;
class ChatVariables;
class Clock;
class CurrentPlayerData;
class DateTimeOperations;
class EnergyManager;
class FrameLoop;
class HomeChat;
class LocalizationManagerLurova;
class OnlineTextsManager;
class Random;
class RealtimeDatabaseManager;

class WelcomeScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(double backgroundOpacity READ backgroundOpacity NOTIFY backgroundChanged)
    Q_PROPERTY(QString greeting READ greeting NOTIFY summaryChanged)
    Q_PROPERTY(QString signName READ signName NOTIFY summaryChanged)
    Q_PROPERTY(QString signLine READ signLine NOTIFY summaryChanged)
    // The profile summary: for each field its explanation key, its label and its value.
    Q_PROPERTY(QVariantList profileFields READ profileFields NOTIFY summaryChanged)
    // "E-Posta: …" and "ID: …" of the signed-in account, on two lines; empty while nobody is signed in.
    Q_PROPERTY(QString accountLine READ accountLine NOTIFY summaryChanged)
    Q_PROPERTY(bool profileShown READ profileShown WRITE setProfileShown NOTIFY profileShownChanged)
    Q_PROPERTY(QString noticeTitle READ noticeTitle NOTIFY noticeChanged)
    Q_PROPERTY(QString noticeText READ noticeText NOTIFY noticeChanged)
    Q_PROPERTY(bool noticeShown READ noticeShown NOTIFY noticeChanged)
    // The update and rating prompts that may come as the chat opens.
    Q_PROPERTY(lurova::StorePrompts* prompts READ prompts CONSTANT)
    // The page shown: 0 summary, 1 inbox, 2 fortune rights.
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    // Where each page stands while they slide.
    Q_PROPERTY(lurova::SummaryGlanceableInfoManager* pages READ pages CONSTANT)

public:
    // The summary, the inbox and the fortune rights.
    static constexpr int kPageCount = 3;
    WelcomeScreen(CurrentPlayerData& player, LocalizationManagerLurova& language,
                  const ChatVariables& templates, PreferencesObject& preferences,
                  const BilgiEkraniSettings& settings, BilgiEkraniManager& info, OnlineTextsManager& texts,
                  RealtimeDatabaseManager& database, EnergyManager& goldBar, const DateTimeOperations& dates,
                  const Clock& clock, Random& random, FrameLoop& loop);

    // Connected by the chat engine once it is built; until then going into the chat only leaves the home
    // screen.
    void setChat(HomeChat* chat) { m_chat = chat; }

    // Runs the day's bookkeeping in order and starts the online requests, which complete later.
    void StartEvent(bool fadeAnimation);
    // The first missing profile value opens the edit view with its notice; true when nothing is missing.
    bool PlayerDataExist();
    void GetDayDifferenceBetweenLastUse();
    void SetDefaultVariabels(int dayDifference);
    void TanismaGunuHesapla();
    void OzelGunHesapla();
    // The ring charts from the stored shares, or nothing when none are stored yet.
    bool fillGraphsFromVariables();
    void writeNumerology();

    Q_INVOKABLE void SetActive(bool value, bool IsStart);
    // Shown by a chat's function that leaves for one of the pages: the mode the chat wrote for its return
    // stays.
    void showFromChat(int page);
    Q_INVOKABLE void ButtonSohbeteGec(const QString& mod);
    // The same, with what the opening costs: paid when the chat really opens, which is later while the
    // content is still coming, and never for a request that a later one replaced meanwhile.
    void ButtonSohbeteGec(const QString& mod, std::function<void()> pay);
    Q_INVOKABLE void ButtonSohbeteGec();
    // The chat on the fortune calendar, at its transits.
    Q_INVOKABLE void ClenderButton();
    Q_INVOKABLE void OpenStoreForUpdate() { m_prompts.OpenStoreForUpdate(); }
    Q_INVOKABLE void ReviewOnStore() { m_prompts.ReviewOnStore(); }
    Q_INVOKABLE void closeNotice();
    // The missing-information notice with a title and a text of its own.
    void showNotice(const QString& title, const QString& text);
    // The profile summary again from the chat variables.
    Q_INVOKABLE void refreshSummary();

    // The astrology look-ups, which another part of the app performs: ascendant and moon sign when either
    // is missing, and the birth chart's shares when none are stored.
    std::function<void(const BirthValues&)> onAstrologyLookupNeeded;
    std::function<void(const BirthValues&)> onGraphsNeeded;
    // The position and weather routine, without forcing the area's name.
    std::function<void()> onLocationNeeded;
    // The steps of the start event that other parts of the app perform, each in its place: the pull of
    // the broadcasts, the avatar's size, the reading-ready banner, and the profile's choices in the
    // interface language.
    std::function<void()> onBroadcastsNeeded;
    std::function<void()> onPhotoSizeNeeded;
    std::function<void()> onReadyBannerNeeded;
    std::function<void()> onDropdownsNeeded;
    // The signed-in account's e-mail and id, for the account line; none while nobody is signed in.
    std::function<std::optional<std::pair<QString, QString>>()> signedInAccount;

    // The mode that opens the fortune calendar's chat.
    QString calendarMode;
    bool ozelGunVar = false;
    // Whether the chat background was shown when the chat was left for a home page.
    static inline bool activateBackground = false;

    bool shown() const { return m_shown; }
    double backgroundOpacity() const { return m_backgroundOpacity; }
    QString greeting() const;
    QString signName() const { return m_signName; }
    QString signLine() const { return m_signLine; }
    QString noticeTitle() const { return m_noticeTitle; }
    QString noticeText() const { return m_noticeText; }
    bool noticeShown() const { return m_noticeShown; }
    bool updatePromptShown() const { return m_prompts.updateShown(); }
    StorePrompts* prompts() { return &m_prompts; }
    SummaryGlanceableInfoManager* pages() { return &m_pages; }
    QVariantList profileFields() const { return m_profileFields; }
    QString accountLine() const { return m_accountLine; }
    bool profileShown() const { return m_profileShown; }
    void setProfileShown(bool shown);
    int page() const { return m_page; }
    void setPage(int page);

signals:
    void shownChanged();
    void backgroundChanged();
    void summaryChanged();
    void noticeChanged();
    void pageChanged();
    void profileShownChanged();
    // The profile's edit view should open, or close.
    void editModeRequested(bool on);

private:
    // Days from a moment to today's midnight, as a fraction, counted on the calendar.
    double daysUntilToday(const QDateTime& since) const;
    void readDailyQuotas();
    void setAccountLine();
    void sendUserStats();
    void requestWheelChart();
    bool goesToChatLater(std::function<void()> again);
    Routine enterChat(QString mod);
    Routine enterChatWithoutMode();
    Routine fadeBackground();

    CurrentPlayerData& m_player;
    LocalizationManagerLurova& m_language;
    const ChatVariables& m_templates;
    PreferencesObject& m_preferences;
    const BilgiEkraniSettings& m_settings;
    BilgiEkraniManager& m_info;
    OnlineTextsManager& m_texts;
    RealtimeDatabaseManager& m_database;
    EnergyManager& m_goldBar;
    const DateTimeOperations& m_dates;
    const Clock& m_clock;
    Random& m_random;
    FrameLoop& m_loop;
    HomeChat* m_chat = nullptr;
    bool m_shown = false;
    bool m_waitingForContent = false;
    // The request that opens the chat once the content is in: the last one made meanwhile.
    std::function<void()> m_pendingChat;
    double m_backgroundOpacity = 1;
    QString m_signName;
    QString m_signLine;
    QVariantList m_profileFields;
    QString m_accountLine;
    bool m_profileShown = false;
    QString m_noticeTitle;
    QString m_noticeText;
    bool m_noticeShown = false;
    int m_page = 0;
    StorePrompts m_prompts;
    SummaryGlanceableInfoManager m_pages;
    RoutineSlot m_switch;
    RoutineSlot m_fade;
};

} // namespace lurova
