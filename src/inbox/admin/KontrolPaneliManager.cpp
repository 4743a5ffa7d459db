/*
 * Drives an admin panel that signs in by password, looks up a user's record, changes two balances,
 * resets parts of the signed-in player's own data and builds text reports from the database. Init
 * must come first, since the actions do nothing without the services it stores. GetUserData works
 * in two steps: one call loads a record, the following ones add the typed amounts to it. Database
 * replies come later, so lookups, reports and readings each carry a number, and a reply whose
 * number has been overtaken is dropped.
 */
#include "inbox/admin/KontrolPaneliManager.h"

#include "core/CurrentPlayerData.h"
#include "core/DateTimeOperations.h"
#include "core/online/RealtimeDatabaseManager.h"
#include "model/Json.h"
#include "platform/Clock.h"
#include "platform/Markup.h"
#include "platform/SafeNames.h"
#include "platform/StoredSettings.h"
#include "platform/Text.h"

#include <QDebug>

namespace lurova {
namespace {

using Json = nlohmann::ordered_json;

// No leading zeros: 5 March 2024 becomes 5-3-2024. The text is part of the database path for
// reviews and counters, so another format would read other nodes.
QString dayKey(const QDate& day)
{
    return QStringLiteral("%1-%2-%3").arg(day.day()).arg(day.month()).arg(day.year());
}

// A missing key or a value that is not a string gives an empty text, so one odd field does not
// stop a report.
QString textOf(const Json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                       : QString();
}

// A variable of the record's own saved list: the first with exactly that name.
QString variableOf(const PlayerData& record, const char* name)
{
    for (const PlayerData::ChatDegiskeni& variable : record.chatDegiskenleri)
        if (variable.degiskenAdi == QLatin1String(name))
            return variable.degiskenDegeri;
    return {};
}

// The minus sign comes with the number and the plus is written here: -5 gives a red (-5), while 5
// and 0 give a green (+5) and (+0).
QString change(int amount)
{
    return amount < 0 ? QStringLiteral(" <color=red><b>(%1)</b></color>").arg(amount)
                      : QStringLiteral(" <color=green><b>(+%1)</b></color>").arg(amount);
}

QString shortDate(const QDateTime& moment)
{
    return QStringLiteral("%1.%2.%3")
        .arg(moment.date().day())
        .arg(moment.date().month())
        .arg(moment.date().year());
}

// The chat variables that DeleteGameDatas sets to 0. The names must match the variables letter for
// letter, and a score left out here is not set by that loop.
const QStringList kGameScores = {
    "tivradots son skor", "tivradots en yuksek skor", "tivrambers son skor", "tivrambers en yuksek skor",
    "tivratris son skor", "tivratris en yuksek skor", "tivraflow son skor",  "tivraflow en yuksek skor",
    "tivrakem son skor",  "tivrakem en yuksek skor",
};

} // namespace

void KontrolPaneliManager::Init(Services services)
{
    // Stored before the pop-up is built, which takes its frame loop from here.
    m_services.emplace(std::move(services));
    m_debug = std::make_unique<InAppPopUp>(m_services->loop);
    // The flag is shared through the services, so a panel built again in the same run skips the
    // password once it was accepted. Without a flag the sign-in is shown.
    m_signInShown = !(m_services->signedInThisRun && *m_services->signedInThisRun);
    m_blockedShown = false;
    emit changed();
}

void KontrolPaneliManager::OnClickSignInButton(const QString& password)
{
    if (!m_services || password.isEmpty() || !m_services->player.datas().isAdmin || m_checking)
        return;
    // Set before the request goes out, so a second click while the answer is pending is ignored.
    m_checking = true;
    emit changed();
    // The server compares it with the stored hash: the password is neither kept nor logged here.
    m_services->checkPassword(password, [this](std::optional<bool> correct) {
        m_checking = false;
        // No value means the check itself did not come through, not that the password was wrong:
        // the sign-in stays open for another try.
        if (!correct) {
            m_debug->LogError(
                QStringLiteral("Şifre şu anda denetlenemedi. Lütfen biraz sonra tekrar deneyin."));
            emit changed();
            return;
        }
        m_signInShown = false;
        if (*correct && m_services->signedInThisRun)
            *m_services->signedInThisRun = true;
        // A wrong password closes the sign-in, shows the blocked view and takes isAdmin off the
        // player's data, after which the test at the top ignores further attempts.
        if (!*correct) {
            m_blockedShown = true;
            if (m_services->setPanelIcon)
                m_services->setPanelIcon(false);
            m_services->player.datas().isAdmin = false;
        }
        emit changed();
    });
}

// Forgets the loaded record and makes the next GetUserData load instead of add. Raising the lookup
// number also discards a reply still on its way, which would otherwise bring the old record back.
void KontrolPaneliManager::dropRecord()
{
    m_playerData.reset();
    m_isUserActive = false;
    ++m_lookup;
}

void KontrolPaneliManager::OnUserIDChange(const QString& id)
{
    m_userID = id.trimmed();
    // The loaded balances belong to the former id; kept, they would be written under the new one.
    dropRecord();
    emit changed();
}

void KontrolPaneliManager::OnValueChange(const QString& energyText, const QString& konsText)
{
    // An amount that cannot be read counts as 0. The amounts replace the earlier ones and only
    // change the preview until GetUserData applies them.
    m_energy = parseInt(energyText).value_or(0);
    m_kons = parseInt(konsText).value_or(0);
    UpdateUserInformations();
}

void KontrolPaneliManager::OnMyselfToggleChange(bool value)
{
    m_forMyself = value;
    dropRecord();
    // The record was just dropped, so this call loads the player's own data and adds nothing.
    // Switching off waits for a lookup by id instead.
    if (value)
        GetUserData();
    emit changed();
}

void KontrolPaneliManager::GetUserData()
{
    if (!m_services)
        return;
    CurrentPlayerData& player = m_services->player;
    // The first call loads and later calls apply. With an energy of 10 and 5 typed, the first
    // shows 10 (+5), the second makes it 15, and a third makes it 20, because the typed amount
    // stays.
    if (!m_isUserActive) {
        if (m_forMyself) {
            m_playerData = player.datas();
            m_isUserActive = true;
            UpdateUserInformations();
            return;
        }
        // One key exactly: an empty or a deeper id would read, and later write, far more than one user.
        if (!isDatabaseKey(m_userID)) {
            m_debug->LogError(QStringLiteral("Girilen kullanıcı ID'si hatalı veya bu hesabın yetkisi yok."));
            return;
        }
        // Number and id are both captured, so the reply can tell whether it still answers the
        // current question.
        const int lookup = ++m_lookup;
        const QString id = m_userID;
        m_services->database.GetData(
            QStringLiteral("Users/") + id, this,
            [this, lookup, id](const std::optional<QString>& raw) {
                if (lookup != m_lookup || id != m_userID)
                    return;
                // Without data, or with a text that does not parse, m_isUserActive stays false, so
                // the next call looks the user up again.
                if (!raw) {
                    m_debug->LogError(
                        QStringLiteral("Kullanici bilgileri bulunamadi. Lütfen girmiş olduğunuz "
                                       "bilgileri kontrol edip tekrar deneyin."));
                } else if (auto record = fromJsonText<PlayerData>(raw->toUtf8())) {
                    m_playerData = std::move(*record);
                    m_isUserActive = true;
                    m_debug->Log(QStringLiteral("Kullanici bilgilerine başarıyle erişildi"));
                } else {
                    m_debug->LogError(
                        QStringLiteral("Kullanici bilgileri bulunamadi veya bir hata meydana geldi"));
                }
                UpdateUserInformations();
                // Raised here as well, because UpdateUserInformations returns early without a
                // record and raises nothing then.
                emit changed();
            },
            [this, lookup](const QString&) {
                if (lookup != m_lookup)
                    return;
                m_debug->LogError(
                    QStringLiteral("Girilen kullanıcı ID'si hatalı veya bu hesabın yetkisi yok."));
            });
        return;
    }

    // Negative amounts lower the balance. The sum is made on the loaded copy first and passed on
    // from there.
    m_playerData->energy += float(m_energy);
    m_playerData->konsantrasyon += float(m_kons);
    if (m_forMyself) {
        // Only the two balances are copied back, which leaves the other fields of the live data as
        // they are.
        player.datas().energy = m_playerData->energy;
        player.datas().konsantrasyon = m_playerData->konsantrasyon;
        if (m_services->ownBalancesChanged)
            m_services->ownBalancesChanged();
    } else {
        // Only the balances go back, each alone: the rest of the record stays the user's own.
        const QString node = QStringLiteral("Users/") + m_userID + QLatin1Char('/');
        const auto failed = [this](const QString& reason) {
            m_debug->Log(
                QStringLiteral("Kullanıcıları bilgileri veritabanına aktarılırken hata meydana geldi :") +
                reason);
        };
        // For the id abc this writes Users/abc/energy. The id still belongs to the loaded record,
        // since OnUserIDChange drops the record whenever it sets an id. The two writes are
        // separate, so one can fail without the other, and each reports its own reason.
        m_services->database.SetData(node + QStringLiteral("energy"),
                                     json_detail::floatJson(m_playerData->energy), this, {}, failed);
        m_services->database.SetData(node + QStringLiteral("konsantrasyon"),
                                     json_detail::floatJson(m_playerData->konsantrasyon), this, {}, failed);
    }
    UpdateUserInformations();
}

// Rebuilds the whole summary from the loaded record and the typed amounts. Without a record the
// former text is left standing.
void KontrolPaneliManager::UpdateUserInformations()
{
    if (!m_playerData || !m_services)
        return;
    const PlayerData& record = *m_playerData;
    // What users wrote about themselves is shown as their words, never as markup.
    const auto value = [&record](const char* name) { return disarmTags(variableOf(record, name)); };
    QString text;
    text += "İsim: " + value("isim") + " | Soyisim: " + value("soyisim") + "\n";
    text += "Doğum Tarihi: " + value("dogum gunu") + "." + value("dogum ayi") + "." + value("dogum yili") +
            " " + value("dogum saati") + "." + value("dogum dakikasi") + "\n";
    text += "Doğum Şehri: " + value("dogum sehri") + "\n";
    text += "Tanışma Tarihi: " + shortDate(m_services->dates.ToDateTime(record.tanismaTarihi)) + "\n";
    text += "Son Aktif Tarih: " + shortDate(m_services->dates.ToDateTime(record.lastActiveDay)) + "\n";
    // The number is the balance as it stands and the bracket is the typed amount; nothing is added
    // here.
    text += "Enerji: " + QString::number(record.energy) + change(m_energy) + "\n";
    text += "Konsantrsayon: " + QString::number(record.konsantrasyon) + change(m_kons) + "\n";
    m_userInformation = text;
    emit changed();
}

void KontrolPaneliManager::DeleteClenderData()
{
    if (!m_services)
        return;
    auto& save = m_services->player.datas().clenderSave;
    // A save that exists is reset in place and a missing one is created, so there is one either
    // way afterwards. It is the signed-in player's, not that of the user looked up.
    if (save)
        save->ResetData();
    else
        save = PlayerData::FortuneClenderSave{};
    m_debug->Log(QStringLiteral("Takvim verileri sıfırlandı"));
}

void KontrolPaneliManager::DeleteDailyModUsage()
{
    if (!m_services)
        return;
    // Empties the list in the player's data in memory; nothing is sent to the database from here.
    m_services->player.datas().bugunGelenMods.clear();
    m_debug->Log(QStringLiteral("Bugünkü mod kullanımları silindi"));
}

void KontrolPaneliManager::DeleteGameDatas()
{
    if (!m_services)
        return;
    m_services->storedSettings.clear();
    // The scores also live as chat variables, which clearing the stored settings does not go
    // through, so each is set to the text 0 on its own.
    for (const QString& name : kGameScores)
        m_services->player.AddElementToChatVariableList(name, QStringLiteral("0"));
    m_debug->Log(QStringLiteral("Oyun verileri silindi"));
}

// Counts back from today, newest first: 3 days on 5 March give 5, 4 and 3 March. Zero or less
// gives an empty list, and kMostDays caps the rest, which bounds the requests, as the reports send
// one for each day.
QList<QDate> KontrolPaneliManager::daysOf(int days, const QDate& today)
{
    QList<QDate> covered;
    for (int back = 0; back < std::min(days, kMostDays); ++back)
        covered.append(today.addDays(-back));
    return covered;
}

// Reviews and counters share this one page, so whichever report was started last owns it.
void KontrolPaneliManager::setReport(const QString& page)
{
    m_reviewPage = page;
    emit reportChanged();
}

QString KontrolPaneliManager::reviewLines(const QString& rawJson)
{
    QString lines;
    // Parsing without exceptions: a broken text gives a value that is not an object, and the day
    // then adds nothing.
    const Json day = Json::parse(rawJson.toStdString(), nullptr, false);
    if (!day.is_object())
        return lines;
    for (const auto& [key, record] : day.items()) {
        // A record that cannot be read is skipped; the others still count.
        if (!record.is_object() || !record.contains("yildiz") || !record["yildiz"].is_number_integer())
            continue;
        // A rating without a written comment is left out of the page.
        const QString comment = textOf(record, "inceleme");
        if (comment.isEmpty())
            continue;
        lines += "<b>" + disarmTags(textOf(record, "userName")) + "</b> | " +
                 QString::number(record["yildiz"].get<int>()) + "yildiz\n" + disarmTags(comment) + "\n\n";
    }
    return lines;
}

void KontrolPaneliManager::DownloadReviewList(int days)
{
    if (!m_services)
        return;
    // Replies to an earlier report carry a smaller number and are dropped. DownloadStats raises
    // the same counter, so its replies cannot mix with these either.
    const int report = ++m_report;
    setReport({});
    for (const QDate& day : daysOf(days, m_services->clock.today())) {
        const QString key = dayKey(day);
        m_services->database.GetData(
            QStringLiteral("SohbetIncelemeleri/TariheGore/") + key + QLatin1Char('/'), this,
            [this, report, key](const std::optional<QString>& raw) {
                if (report != m_report)
                    return;
                if (!raw) {
                    qInfo().noquote() << key + " tarihi için uygun inceleme bulunamadı";
                    return;
                }
                // Each day is appended when its reply arrives, so the order on the page follows
                // the replies and not the dates.
                setReport(m_reviewPage + reviewLines(*raw));
            },
            [](const QString&) { qWarning().noquote() << "Veriler alınırken hata meydana geldi"; });
    }
}

// Adds one day's counters to the running totals. If a key stands at 3 from one day and the next
// day brings 2, its line goes to 5. The text may be empty or unreadable: then no count changes,
// but the known modes are still filled in.
void KontrolPaneliManager::addCounters(std::vector<DownloadedModStat>& lines, const QString& rawJson,
                                       const ModUsageStat& stat)
{
    const Json day = Json::parse(rawJson.toStdString(), nullptr, false);
    if (day.is_object()) {
        for (const auto& [rawKey, value] : day.items()) {
            const QString key = QString::fromStdString(rawKey);
            const int count = value.is_number_integer() ? value.get<int>() : 0;
            // The online key is tried first, and only then the mode's own name, so a counter
            // stored under either name finds its line. A key that matches neither starts a line
            // under itself.
            auto line =
                std::ranges::find_if(lines, [&](const DownloadedModStat& l) { return l.onlineKey == key; });
            if (line == lines.end())
                line = std::ranges::find_if(lines, [&](const DownloadedModStat& l) { return l.mod == key; });
            if (line != lines.end())
                line->count += count;
            else
                lines.push_back({key, key, count});
        }
    }
    // Known modes without a counter get a line with 0, so the report also shows what nobody used.
    for (const ModUsageStat::ModStat& mod : stat.mods) {
        if (std::ranges::none_of(lines,
                                 [&](const DownloadedModStat& l) { return l.onlineKey == mod.onlineKey; }))
            lines.push_back({mod.mod, mod.onlineKey, 0});
    }
    // Highest count first; lines with equal counts keep their order, so they do not jump about as
    // more days arrive.
    std::ranges::stable_sort(lines, std::greater<>{}, &DownloadedModStat::count);
}

QString KontrolPaneliManager::statsPage(const std::vector<DownloadedModStat>& lines, const ModUsageStat& stat)
{
    QString page;
    QStringList shown;
    // The lines come sorted by count, so when two carry the same mode the one with the higher
    // count is kept.
    for (const DownloadedModStat& line : lines) {
        // One line for each mode: the keys are compared, not the text of the page.
        if (shown.contains(line.mod))
            continue;
        shown << line.mod;
        // The mode's name stands in when no known mode has this online key.
        QString title = line.mod;
        for (const ModUsageStat::ModStat& mod : stat.mods)
            if (mod.onlineKey == line.onlineKey)
                title = mod.UITitle;
        page += "<b>" + disarmTags(title) + "</b>: " + QString::number(line.count) + "\n";
    }
    return page;
}

void KontrolPaneliManager::DownloadStats(int days)
{
    if (!m_services)
        return;
    const int report = ++m_report;
    setReport({});
    // The totals are cleared with the page, since each reply adds to them.
    m_stats.clear();
    for (const QDate& day : daysOf(days, m_services->clock.today())) {
        m_services->database.GetData(
            QStringLiteral("ModUsage/") + dayKey(day), this,
            [this, report](const std::optional<QString>& raw) {
                if (report != m_report)
                    return;
                addCounters(m_stats, raw.value_or(QString()), m_services->modUsageStat);
                // The whole page is written anew for each reply, because another day can change
                // both the totals and their order.
                setReport(statsPage(m_stats, m_services->modUsageStat));
            },
            [](const QString&) {});
    }
}

// The data is nested twice, by user and then by reading id; entries that are not objects are
// skipped on both levels.
QString KontrolPaneliManager::readingLines(const QString& rawJson)
{
    // The position is the type number: 1 gives dertles, and a number outside the list, such as 7,
    // is shown as itself.
    static const QStringList kTypes = {QStringLiteral("premium"), QStringLiteral("dertles"),
                                       QStringLiteral("ruya")};
    QString text;
    const Json all = Json::parse(rawJson.toStdString(), nullptr, false);
    if (!all.is_object())
        return text;
    for (const auto& [user, readings] : all.items()) {
        if (!readings.is_object())
            continue;
        for (const auto& [id, reading] : readings.items()) {
            if (!reading.is_object())
                continue;
            // A missing type, or one that is not a whole number, counts as 0 and so reads premium.
            const int type =
                reading.value("type", Json(0)).is_number_integer() ? reading["type"].get<int>() : 0;
            text += "<color=white><b>" + disarmTags(textOf(reading, "kullaniciAdi")) + " " +
                    disarmTags(textOf(reading, "kullaniciSoyadi")) + " | " +
                    kTypes.value(type, QString::number(type)) + "</b></color>\n" +
                    disarmTags(textOf(reading, "fal")) + "\n\n";
        }
    }
    return text;
}

void KontrolPaneliManager::SetReadingsActive(bool isActive)
{
    m_readingsShown = isActive;
    emit readingsChanged();
    if (!isActive || !m_services)
        return;
    // Every opening reads again, and only the latest read may fill the summary. Closing does not
    // raise the number, so a reply that comes after it is still stored.
    const int read = ++m_readingsRead;
    m_services->database.GetData(
        QStringLiteral("OnlineFallar"), this,
        [this, read](const std::optional<QString>& raw) {
            if (read != m_readingsRead)
                return;
            if (!raw)
                qInfo().noquote() << "OnlineFallar Bir hata meydana geldi...";
            // No data empties the summary, while a failed request leaves the former text in place.
            m_readingsSummary = readingLines(raw.value_or(QString()));
            emit readingsChanged();
        },
        [](const QString&) { qWarning().noquote() << "Veriler al?n?rken hata meydana geldi"; });
}

} // namespace lurova
