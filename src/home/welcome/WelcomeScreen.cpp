/*
 * Prepares the user's data when the home screen starts, keeps what the screen displays, and hands
 * over to the chat. StartEvent runs the launch steps in sequence: day counters and resets, special
 * days, birth data requests, numerology and finally the summary. Most results are written to the
 * player's chat variables, which later steps and the summary read back, so the order of the steps
 * matters. Entering the chat first waits for the online content, then runs a routine that hides
 * this screen and starts the chat. Work that belongs elsewhere is reached through optional
 * callbacks and a chat pointer, each tested before use.
 */
#include "home/welcome/WelcomeScreen.h"

#include "core/CurrentPlayerData.h"
#include "core/DateTimeOperations.h"
#include "core/LocalizationManagerLurova.h"
#include "core/economy/EnergyManager.h"
#include "core/online/RealtimeDatabaseManager.h"
#include "home/HomeChat.h"
#include "home/info/BilgiEkraniManager.h"
#include "home/texts/OnlineTextsManager.h"
#include "home/welcome/BirthValues.h"
#include "home/welcome/OnlineKey.h"
#include "model/Json.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "templates/ChatVariables.h"
#include "templates/zodiac/Burc.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace lurova {

namespace {

// The profile values the home screen needs, in the order they are asked for, with the notice of each.
struct RequiredValue {
    const char* name;
    const char* notice;
};

// PlayerDataExist reports the first empty value in this order. The birth hour and minute are not
// in the list, so a profile without them still counts as complete.
constexpr RequiredValue kRequired[] = {
    {"isim", "İsim bilgisi eksik. Lütfen eksik bilgileri tamamla."},
    {"soyisim", "Soyisim bilgisi durum eksik. Lütfen eksik bilgileri tamamla."},
    {"cinsiyet", "Cinsiyet bilgisi eksik. Lütfen eksik bilgileri tamamla."},
    {"medeni durum", "Medeni durum eksik. Lütfen eksik bilgileri tamamla."},
    {"meslek", "Meslek bilgisi eksik. Lütfen eksik bilgileri tamamla."},
    {"dogum yili", "Doğum yılı bilgisi eksik. Lütfen eksik bilgileri tamamla."},
    {"dogum ayi", "Doğum ayı bilgisi eksik. Lütfen eksik bilgileri tamamla."},
    {"dogum gunu", "Doğum günü bilgisi eksik. Lütfen eksik bilgileri tamamla."},
    {"dogum sehri", "Doğum şehri bilgisi eksik. Lütfen eksik bilgileri tamamla."},
};

// The numerology numbers and the stage that computes each.
struct NumerologyName {
    const char* name;
    // A pointer to a const member function, so one loop in writeNumerology can run every stage on
    // the same ChatVariables object.
    QString (ChatVariables::*stage)(const QString&) const;
};

constexpr NumerologyName kNumerology[] = {
    {"ifadesayisi", &ChatVariables::IfadeSayi},
    {"ruhsayisi", &ChatVariables::RuhSayi},
    {"sessizbenliksayisi", &ChatVariables::SessizBenlikSayi},
    {"yasamyolusayisi", &ChatVariables::YasamYoluSayi},
    {"olgunluksayisi", &ChatVariables::OlgunlukSayi},
    {"dogumgunusayisi", &ChatVariables::DogumYiliSayi},
    {"karmikborcsayisi", &ChatVariables::KarmikBorcSayi},
};

// Seconds before the background starts to fade in, and how long it takes.
constexpr double kFadeDelay = 1.25;
// With the delay before it, the background is fully in 6.25 seconds after the fade starts.
constexpr double kFadeSeconds = 5;

// A day and month that may lie past the month's or the year's end, rolled over into the next.
QDate rolledDate(int year, int month, int day)
{
    // Starting from 1 January keeps each step on a valid date: 29 February asked for in 2025 goes
    // to 1 February, then 28 days on to 1 March. Building the date directly would give an invalid
    // one.
    return QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
}

// Whether today lies in the window; a yearly window whose end comes before its start runs over New Year.
bool inWindow(const QDate& today, const QDate& start, const QDate& end, bool yearly)
{
    // A fixed yearly date of 29 February does not exist in a common year, so such a window does
    // not hold in that year.
    if (!start.isValid() || !end.isValid())
        return false;
    // Both ends belong to the window. From 28 December to 3 January, with both dates built in the
    // same year, 30 December passes the first test and 2 January the second, while 15 January
    // passes neither.
    if (yearly && end < start)
        return today >= start || today <= end;
    return start <= today && today <= end;
}

// The shares of a group of counts; all 0 when the counts add up to nothing.
QList<double> sharesOf(const CurrentPlayerData& player, std::initializer_list<const char*> names)
{
    QList<double> counts;
    double total = 0;
    for (const char* name : names) {
        counts.append(player.GetChatVariableValueInt(QString::fromUtf8(name)));
        total += counts.back();
    }
    // Counts of 6 and 4 become 0.6 and 0.4. The test on the total avoids a division by zero when
    // no count is stored.
    for (double& count : counts)
        count = total > 0 ? count / total : 0;
    return counts;
}

} // namespace

WelcomeScreen::WelcomeScreen(CurrentPlayerData& player, LocalizationManagerLurova& language,
                             const ChatVariables& templates, PreferencesObject& preferences,
                             const BilgiEkraniSettings& settings, BilgiEkraniManager& info,
                             OnlineTextsManager& texts, RealtimeDatabaseManager& database,
                             EnergyManager& goldBar, const DateTimeOperations& dates, const Clock& clock,
                             Random& random, FrameLoop& loop)
    : m_player(player), m_language(language), m_templates(templates), m_preferences(preferences),
      m_settings(settings), m_info(info), m_texts(texts), m_database(database), m_goldBar(goldBar),
      m_dates(dates), m_clock(clock), m_random(random), m_loop(loop), m_prompts(player, loop),
      m_pages(loop, kPageCount)
{
    // Signs, labels and readable values are fetched in the interface language, so they are built
    // anew when it changes.
    connect(&m_language, &LocalizationManagerLurova::languageChanged, this, &WelcomeScreen::refreshSummary);
}

void WelcomeScreen::StartEvent(bool fadeAnimation)
{
    // The result is not used: an incomplete profile brings up the notice and edit mode, but the
    // remaining launch steps still run.
    PlayerDataExist();
    m_language.SetLanguage(m_player.GetChatVariableValueInt("language"));
    if (onBroadcastsNeeded)
        onBroadcastsNeeded();
    m_player.AddElementToChatVariableList("oturumAcilisTarihi",
                                          QLocale().toString(m_clock.now(), QLocale::ShortFormat), false);
    auto& record = m_player.datas();
    if (record.clenderSave)
        record.clenderSave->CheckMonth(m_clock.today().month());
    else
        record.clenderSave = PlayerData::FortuneClenderSave{};
    // The day steps come before the account, statistics and summary steps, because they reset
    // default variables that those may read.
    GetDayDifferenceBetweenLastUse();
    TanismaGunuHesapla();
    if (onPhotoSizeNeeded)
        onPhotoSizeNeeded();
    // Sets ozelGunVar, which enterChatWithoutMode later passes to the chat.
    OzelGunHesapla();
    readDailyQuotas();
    // One missing sign of the two is enough to ask for the lookup again.
    if (m_player.GetChatVariableValue("ayburcu").isEmpty() ||
        m_player.GetChatVariableValue("yukselen").isEmpty())
        if (onAstrologyLookupNeeded)
            onAstrologyLookupNeeded(BirthValues::stored(m_player));
    if (onReadyBannerNeeded)
        onReadyBannerNeeded();
    if (onLocationNeeded)
        onLocationNeeded();
    m_texts.GetDatas();
    m_goldBar.UpdateBars();
    setAccountLine();
    m_info.CheckInboxNotificationState();
    m_info.OnlineFalVarMiKontrol();
    m_info.CheckGptError();
    m_info.setKontrolPaneliButonu(m_player.datas().isAdmin);
    // The statistics are counters that only go up, so the flag on the player's record keeps a
    // second launch from counting the same user twice.
    if (!m_player.datas().isUserInformationSent) {
        sendUserStats();
        m_player.datas().isUserInformationSent = true;
    }
    if (onDropdownsNeeded)
        onDropdownsNeeded();
    requestWheelChart();
    // The graphs are requested only when the stored counts cannot fill them.
    if (!fillGraphsFromVariables() && onGraphsNeeded)
        onGraphsNeeded(BirthValues::stored(m_player));
    writeNumerology();
    // Comes after the steps above so that the summary shows the variables as they left them.
    refreshSummary();
    if (fadeAnimation)
        m_fade.start(fadeBackground());
}

void WelcomeScreen::setAccountLine()
{
    // Without a callback, or with nobody signed in, the line is empty. The pair holds the e-mail
    // first and the ID second.
    const auto account = signedInAccount ? signedInAccount() : std::nullopt;
    const QString line = account ? "E-Posta: " + account->first + "\nID: " + account->second : QString();
    if (line != m_accountLine) {
        m_accountLine = line;
        emit summaryChanged();
    }
}

bool WelcomeScreen::PlayerDataExist()
{
    // Stops at the first empty value, so the user sees one notice at a time; after it is filled
    // in, the next call names the next gap.
    for (const auto& value : kRequired) {
        if (m_player.GetChatVariableValue(QString::fromUtf8(value.name)).isEmpty()) {
            emit editModeRequested(true);
            showNotice(QStringLiteral("Bilgi Eksik"), QString::fromUtf8(value.notice));
            return false;
        }
    }
    refreshSummary();
    emit editModeRequested(false);
    return true;
}

double WelcomeScreen::daysUntilToday(const QDateTime& since) const
{
    // Calendar days, less the part of the first day already gone: a day of 23 or 25 hours at a clock change
    // still counts as one.
    const double dayPart = since.time().msecsSinceStartOfDay() / (24.0 * 3600 * 1000);
    // Since 10 May 18:00, with today 12 May, this gives 2 - 0.75 = 1.25. A moment later than
    // today's midnight gives a negative number, which the callers raise to 0.
    return static_cast<double>(since.date().daysTo(m_clock.today())) - dayPart;
}

void WelcomeScreen::GetDayDifferenceBetweenLastUse()
{
    auto& record = m_player.datas();
    const QDateTime midnight(m_clock.today(), QTime(0, 0));
    // This must be worked out before lastActiveDay is overwritten below, or the difference would
    // always be 0 and daily variables would never be reset.
    const int days =
        static_cast<int>(std::max(0.0, daysUntilToday(m_dates.ToDateTime(record.lastActiveDay))));
    SetDefaultVariabels(days);
    m_player.AddElementToChatVariableList("gun farki", QString::number(days), false);

    const PlayerData::Date today(midnight);
    if (record.lastActiveDay != today) {
        record.lastActiveDay = today;
        m_player.AddElementToChatVariableList("oturum sayisi", "1");
        // The daily gift fills up to the maximum and no further. Energy already at or above the
        // maximum is left alone, since the clamp would otherwise cut a larger balance down.
        if (record.energy < EnergyManager::maxDailyEnergy)
            record.energy = std::clamp<float>(record.energy + EnergyManager::dailyEnergy, 0,
                                              EnergyManager::maxDailyEnergy);
        record.bugunGelenMods.clear();
    } else {
        // A further launch on the same day only raises the session count, which the first launch
        // of a day sets back to 1.
        m_player.AddElementToChatVariableList(
            "oturum sayisi", QString::number(m_player.GetChatVariableValueInt("oturum sayisi") + 1));
    }
    // Qt counts the weekday from 1 for Monday to 7 for Sunday.
    m_player.AddElementToChatVariableList("bugun", QString::number(m_clock.today().dayOfWeek()), false);
}

void WelcomeScreen::SetDefaultVariabels(int dayDifference)
{
    for (const auto& variable : m_player.defaultVariables().degiskenler) {
        const bool everyLaunch = variable.resetType == DefaultVariables::ResetType::everyLaunch;
        // A daily variable is reset once at least one whole day has passed since the last use,
        // however many days were missed. Variables with any other reset type keep their value
        // here.
        const bool daily = variable.resetType == DefaultVariables::ResetType::daily && dayDifference > 0;
        if (everyLaunch || daily)
            m_player.AddElementToChatVariableList(variable.degiskenAdi, variable.degiskenDegeri);
    }
}

void WelcomeScreen::TanismaGunuHesapla()
{
    auto& record = m_player.datas();
    const QDateTime midnight(m_clock.today(), QTime(0, 0));
    double days = std::max(0.0, daysUntilToday(m_dates.ToDateTime(record.tanismaTarihi)));
    // More than 100000 days, about 273 years, cannot be a real first meeting, so it counts as day
    // 0 and the date below is replaced by today.
    if (days > 100000)
        days = 0;
    // Also true for a date in the future, which the lower bound above turned into 0. A fraction
    // such as 0.25 keeps the stored date, though it is written as 0 days.
    if (days == 0)
        record.tanismaTarihi = PlayerData::Date(midnight);
    m_player.AddElementToChatVariableList("kac gun tanisma", QString::number(static_cast<qint64>(days)),
                                          false);
}

void WelcomeScreen::OzelGunHesapla()
{
    const QDate today = m_clock.today();
    for (const auto& day : m_preferences.ozelGunler) {
        bool holds = false;
        if (day.dogumGunu) {
            int birthDay = m_player.GetChatVariableValueInt("dogum gunu");
            int birthMonth = m_player.GetChatVariableValueInt("dogum ayi");
            // Without a usable birthday, 24 February stands in for it, so the window still has a
            // place in the year.
            if (birthDay <= 0 || birthMonth <= 0) {
                birthDay = 24;
                birthMonth = 2;
            }
            // For a birthday the window's months and days are offsets added to the birth date, not
            // calendar values as in the branches below. A birthday on 30 January with an end 3
            // days later gives 33 January, which rolledDate turns into 2 February.
            holds = inWindow(
                today, rolledDate(today.year(), birthMonth + day.baslangicAyi, birthDay + day.baslangicGunu),
                rolledDate(today.year(), birthMonth + day.bitiscAyi, birthDay + day.bitiscGunu), true);
        } else if (day.herYil) {
            holds = inWindow(today, QDate(today.year(), day.baslangicAyi, day.baslangicGunu),
                             QDate(today.year(), day.bitiscAyi, day.bitiscGunu), true);
        } else {
            holds = inWindow(today, QDate(day.baslangicYili, day.baslangicAyi, day.baslangicGunu),
                             QDate(day.bitisYili, day.bitiscAyi, day.bitiscGunu), false);
        }
        // Written for a day that does not hold as well, so that an earlier "evet" does not outlast
        // its window.
        m_player.AddElementToChatVariableList(day.gunAdi, holds ? "evet" : "hayır", false);
        // A special day with fixed years sets its own variable but does not raise the flag that is
        // passed to the chat.
        if (holds && (day.dogumGunu || day.herYil))
            ozelGunVar = true;
    }
}

bool WelcomeScreen::fillGraphsFromVariables()
{
    // The feminine polarity count stands for the whole set: below 1, the graphs are taken as not
    // stored yet and StartEvent asks for them.
    if (m_player.GetChatVariableValueInt("polarite feminen") < 1)
        return false;
    // Each group is divided by its own total, so the shares within a polarity, modality or element
    // group add up to 1 whenever it has counts.
    m_info.setGraphs(sharesOf(m_player, {"polarite feminen", "polarite maskulen"}),
                     sharesOf(m_player, {"modalite kardinal", "modalite degisken", "modalite sabit"}),
                     sharesOf(m_player, {"element ates", "element toprak", "element hava", "element su"}));
    qInfo().noquote() << "polarite degeri yerelde bulundugu icin sever istegi gonderilemedi!";
    return true;
}

void WelcomeScreen::writeNumerology()
{
    for (const auto& number : kNumerology) {
        // Each number is written in three forms, for example "ruhsayisi", "ruhsayisibugun" and
        // "ruhsayisiyil", which makes 21 variables in all.
        for (const char* form : {"", "bugun", "yil"}) {
            const QString name = QString::fromLatin1(number.name) + QString::fromLatin1(form);
            // The stage gets the name in double braces, as in "{{ruhsayisibugun}}", and its result
            // is stored under the bare name.
            m_player.AddElementToChatVariableList(name, (m_templates.*number.stage)("{{" + name + "}}"));
        }
    }
}

void WelcomeScreen::readDailyQuotas()
{
    m_database.GetData("GunlukModData", this, [this](const QString& raw) {
        // An empty answer, the text "Null" or JSON that does not parse leaves the present quotas
        // as they are.
        if (raw.isEmpty() || raw == "Null")
            return;
        if (auto quotas = fromJsonText<std::vector<PreferencesObject::BugunGelenMod>>(raw.toUtf8()))
            m_preferences.gunlukModlarNew = std::move(*quotas);
    });
}

void WelcomeScreen::sendUserStats()
{
    const std::pair<const char*, const char*> stats[] = {
        {"meslek", "meslek"}, {"medeniDurum", "medeni durum"}, {"cinsiyet", "cinsiyet"},
        {"yas", "yas"},       {"dogum sehri", "dogum sehri"},
    };
    for (const auto& [key, variable] : stats) {
        // The value becomes part of a database path, so it is reduced to key characters first: the
        // city "İzmir" counts under "UsersInformation/dogum sehri/Izmir". A value that reduces to
        // nothing is skipped, as it would leave the path without a last part.
        const QString value = GetOnlineKey(m_player.GetChatVariableValue(QString::fromLatin1(variable)));
        if (!value.isEmpty())
            m_database.Increment("UsersInformation/" + QString::fromLatin1(key) + "/" + value, 1);
    }
}

void WelcomeScreen::requestWheelChart()
{
    if (!m_chat)
        return;
    const BirthValues birth = BirthValues::stored(m_player);
    m_chat->AstrologyWheelChart(birth.day, birth.month, birth.year, birth.hour, birth.minute,
                                static_cast<float>(birth.latitude), static_cast<float>(birth.longitude),
                                static_cast<float>(birth.localOffsetHours()));
}

void WelcomeScreen::SetActive(bool value, bool IsStart)
{
    m_info.CheckInboxNotificationState();
    // The signal and the check for waiting readings depend on a real change, while the inbox check
    // above runs on every call.
    if (m_shown != value) {
        m_shown = value;
        emit shownChanged();
        // The administrators' readings waiting for an answer, each time the screen shows.
        if (value)
            m_info.OnlineFalVarMiKontrol();
    }
    if (value) {
        // Back on the home screen no chat mode is chosen any more.
        m_player.AddElementToChatVariableList("mod", "");
        m_backgroundOpacity = std::max(m_backgroundOpacity, 0.0);
    }
    if (IsStart)
        StartEvent(true);
}

void WelcomeScreen::showFromChat(int page)
{
    m_info.CheckInboxNotificationState();
    if (!m_shown) {
        m_shown = true;
        emit shownChanged();
        m_info.OnlineFalVarMiKontrol();
        // Back from the chat the page is simply there.
        m_pages.SetActivePage(page, false);
    }
    // After the direct switch above this does not slide, because SetActivePage finds the page
    // already current; it still updates the page number and its text. If the screen was already
    // showing, the page slides in here.
    setPage(page);
}

bool WelcomeScreen::goesToChatLater(std::function<void()> again)
{
    if (!activateBackground)
        m_player.AddElementToChatVariableList("background id", "");
    // False tells the caller to go on at once. True means that the request has been kept and the
    // caller must stop, since it will be run again when the content arrives.
    if (m_player.isDatabaseLoaded())
        return false;
    m_player.showContentLoadingPanel(true);
    // One request waits, however often the content event fires or the button is pressed meanwhile: the
    // last one, which is what the user chose in the end.
    m_pendingChat = std::move(again);
    if (!m_waitingForContent) {
        m_waitingForContent = true;
        // The handler has to disconnect itself, but its handle exists only once connect has
        // returned, so both share it through a pointer.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection =
            connect(&m_player, &CurrentPlayerData::onlineDatabaseLoadEvent, this, [this, connection] {
                disconnect(*connection);
                m_waitingForContent = false;
                // The stored request is taken out and the waiting flag is lowered before it runs,
                // because it enters this method again and may have to wait once more.
                if (auto pending = std::exchange(m_pendingChat, {}))
                    pending();
            });
    }
    return true;
}

void WelcomeScreen::ButtonSohbeteGec(const QString& mod)
{
    ButtonSohbeteGec(mod, {});
}

void WelcomeScreen::ButtonSohbeteGec(const QString& mod, std::function<void()> pay)
{
    // The payment travels with the waiting request and is made only when that request goes
    // through. A request replaced by a later one while waiting is therefore never paid for.
    if (goesToChatLater([this, mod, pay] { ButtonSohbeteGec(mod, pay); }))
        return;
    m_switch.start(enterChat(mod));
    if (pay)
        pay();
}

void WelcomeScreen::ButtonSohbeteGec()
{
    if (goesToChatLater([this] { ButtonSohbeteGec(); }))
        return;
    m_switch.start(enterChatWithoutMode());
}

// The mode is taken by value because the routine continues over several frames, when a reference
// to the caller's string might no longer be valid.
Routine WelcomeScreen::enterChat(QString mod)
{
    co_await m_loop.endOfFrame();
    SetActive(false, false);
    co_await m_loop.endOfFrame();
    if (m_chat)
        m_chat->showChatScreen();
    // Hiding this screen, showing the chat and starting its manager each get a frame of their own,
    // in that order.
    co_await m_loop.endOfFrame();
    if (m_chat)
        m_chat->StartChatManager(mod);
}

Routine WelcomeScreen::enterChatWithoutMode()
{
    co_await m_loop.endOfFrame();
    SetActive(false, false);
    if (m_chat) {
        // Here the manager starts before the chat screen is shown, within the same frame, and is
        // told whether a recurring special day holds.
        m_chat->StartChatManager(ozelGunVar);
        m_chat->showChatScreen();
    }
    // Offered last, once the chat is open; draws up to StorePrompts::kPromptDraw bring no prompt.
    m_prompts.offer(m_random.integer(0, 100));
}

void WelcomeScreen::ClenderButton()
{
    // Set before the switch so that the variable is in place when the chat starts in calendar
    // mode.
    m_player.AddElementToChatVariableList("takvimMod", "transit");
    ButtonSohbeteGec(calendarMode);
}

Routine WelcomeScreen::fadeBackground()
{
    // Set to 0 and announced before the wait, so an earlier opacity does not stay visible during
    // the delay.
    m_backgroundOpacity = 0;
    emit backgroundChanged();
    co_await m_loop.seconds(kFadeDelay);
    co_await m_loop.over(kFadeSeconds, [this](double t) {
        m_backgroundOpacity = t;
        emit backgroundChanged();
    });
}

void WelcomeScreen::showNotice(const QString& title, const QString& text)
{
    m_noticeTitle = title;
    m_noticeText = text;
    m_noticeShown = true;
    emit noticeChanged();
}

void WelcomeScreen::closeNotice()
{
    m_noticeShown = false;
    emit noticeChanged();
}

void WelcomeScreen::setProfileShown(bool shown)
{
    if (m_profileShown == shown)
        return;
    m_profileShown = shown;
    emit profileShownChanged();
}

void WelcomeScreen::setPage(int page)
{
    if (m_page == page)
        return;
    m_page = page;
    m_pages.SetActivePage(page);
    // The order matches the page numbers 0 to 2; any other page leaves the welcome text unchanged.
    static const char* const kPageKeys[] = {"karsilama", "gelenKutusu", "falHaklari"};
    if (page >= 0 && page < 3)
        m_info.KarsilamaMetniAyarla(QString::fromLatin1(kPageKeys[page]));
    emit pageChanged();
}

QString WelcomeScreen::greeting() const
{
    const bool turkish = m_language.IsTurkish();
    const int hour = m_clock.now().time().hour();
    QString words;
    // Each range includes its first hour and excludes its last: 10:59 is still morning and 11:00
    // is afternoon. Night is the remainder, from 22:00 to 4:59, which crosses midnight and so has
    // no range of its own.
    if (hour >= 5 && hour < 11)
        words = turkish ? "Günaydın" : "Good morning";
    else if (hour >= 11 && hour < 17)
        words = turkish ? "İyi günler" : "Good afternoon";
    else if (hour >= 17 && hour < 22)
        words = turkish ? "İyi akşamlar" : "Good evening";
    else
        words = turkish ? "İyi geceler" : "Good night";
    // A name is never translated.
    const QString name = m_player.GetChatVariableValue("isim", true);
    return name.isEmpty() ? words : words + ", " + name;
}

void WelcomeScreen::refreshSummary()
{
    const Language language = m_language.language();
    m_signName = m_player.GetChatVariableValueTranslatable("burc", true);
    const QString rising = m_player.GetChatVariableValueTranslatable("yukselen", true);
    const QString moon = m_player.GetChatVariableValueTranslatable("ayburcu", true);
    QStringList parts;
    // A sign that is not known yet is left out together with its label, so the separator appears
    // only between two known signs.
    if (!rising.isEmpty())
        parts << (language == Language::Turkish ? "Yükselen " : "Rising ") + rising;
    if (!moon.isEmpty())
        parts << (language == Language::Turkish ? "Ay " : "Moon ") + moon;
    m_signLine = parts.join(QStringLiteral(" · "));

    const bool turkish = language == Language::Turkish;
    const auto readable = [this](const char* name) {
        return m_player.GetChatVariableValueTranslatable(QString::fromLatin1(name), true);
    };
    const auto plain = [this](const char* name) {
        // Numbers without leading zeros.
        return QString::number(m_player.GetChatVariableValueInt(QString::fromLatin1(name)));
    };
    // A name, a surname and a city are never translated.
    const QString name =
        (m_player.GetChatVariableValue("isim", true) + " " + m_player.GetChatVariableValue("soyisim", true))
            .trimmed();
    // The planets are looked up by the Turkish name; a sign saved on an English interface may be English.
    const QString sign = m_player.GetChatVariableValue("burc");
    // An exact match in the English list is translated; anything else is taken as Turkish and
    // lower-cased by Turkish rules, which turn "İ" into "i" and "I" into "ı".
    const QString turkishSign = Burc::TumBurclarListe(Language::English).contains(sign)
                                    ? Burc::TranslateEngToTr(sign, Burc::BurcDili::tur)
                                    : toLower(sign, Language::Turkish);
    const QString planet = Burc::GezegeniAl(turkishSign, turkish);
    const struct {
        const char* key;
        const char* turkishLabel;
        const char* englishLabel;
        QString value;
    } fields[] = {
        {"", "İsim", "Name", name},
        {"dogumTarihi", "Doğum tarihi", "Date of birth",
         plain("dogum gunu") + "." + plain("dogum ayi") + "." + plain("dogum yili")},
        {"dogumSaati", "Doğum saati", "Time of birth",
         // Hour and minute as numbers, without leading zeros: 9.5 for 09:05.
         QString::number(m_player.GetChatVariableValueInt("dogum saati")) + "." +
             QString::number(m_player.GetChatVariableValueInt("dogum dakikasi"))},
        {"dogumYeri", "Doğum yeri", "Birthplace", m_player.GetChatVariableValue("dogum sehri", true)},
        {"cinsiyet", "Cinsiyet", "Gender", readable("cinsiyet")},
        {"medeniDurum", "Medeni durum", "Marital status", readable("medeni durum")},
        {"meslek", "Meslek", "Profession", readable("meslek")},
        {"burc", "Burç", "Sign", m_signName},
        {"gezegen", "Gezegen", "Planet", sign.isEmpty() ? QString() : planet},
        {"yukselen", "Yükselen", "Rising", rising},
        {"ayburcu", "Ay burcu", "Moon sign", moon},
    };
    // The list is built anew each time, so repeated calls do not pile up fields.
    m_profileFields.clear();
    for (const auto& field : fields)
        m_profileFields.append(QVariantMap{
            {"key", QString::fromLatin1(field.key)},
            {"label", QString::fromUtf8(turkish ? field.turkishLabel : field.englishLabel)},
            {"value", field.value},
        });
    // One signal at the end covers the sign, the sign line and the fields, so a listener reads
    // them when all are up to date.
    emit summaryChanged();
}

} // namespace lurova
