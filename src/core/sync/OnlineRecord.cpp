/*
 * Reads the signed-in account's player record from the database, puts it in place of the local
 * one, and later uploads the local one whole. GetUserDataOnline asks for the record; reached()
 * installs it and only then permits uploads, while failed() shows the could-not-be-reached panel.
 * SendDataOnline sends nothing before that permission and counts its writes in m_inFlight, which
 * the quit routine waits on. The onlineDataChecked flag is shared with ReleaseGates, which sets it
 * once the maintenance state is settled.
 */
#include "core/sync/OnlineRecord.h"

#include "core/CurrentPlayerData.h"
#include "core/online/AuthClient.h"
#include "core/online/RealtimeDatabaseManager.h"
#include "model/Json.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/FrameLoop.h"

#include <QDebug>

namespace lurova {
namespace {

QString userNode(const QString& uid)
{
    return QStringLiteral("Users/") + uid;
}

} // namespace

OnlineRecord::OnlineRecord(FrameLoop& loop, const Clock& clock, Desktop& desktop, CurrentPlayerData& player,
                           RealtimeDatabaseManager& database, AuthClient& accounts)
    : m_loop(loop), m_clock(clock), m_desktop(desktop), m_player(player), m_database(database),
      m_accounts(accounts)
{
    // Quitting waits, for a bounded time, for the uploads still on their way: the quit rule's own upload is
    // made by another listener of the same signal, so the wait begins a frame later.
    // Right after a sign-in the record may arrive before the account's details: its e-mail address and the
    // administrator check then follow the details.
    connect(&m_accounts, &AuthClient::detailsRead, this, [this] {
        // Nothing is done when nobody is signed in, the record has not arrived yet, or the address
        // is already stored. In the second case reached() copies the address itself and runs the
        // administrator check.
        const auto& user = m_accounts.currentUser();
        if (!user || !m_player.isAbleToWriteDataOnline() || m_player.datas().kullaniciEmail == user->email)
            return;
        m_player.datas().kullaniciEmail = user->email;
        GetAdminInformations();
    });
    connect(&m_desktop, &Desktop::quitting, this, [this] {
        // The hold is taken inside the signal itself, since the routine gives up control at its
        // first wait and the quit could go on before it resumes.
        m_desktop.holdQuit();
        m_routines.start(waitForUploadsAtQuit());
    });
}

Routine OnlineRecord::waitForUploadsAtQuit()
{
    co_await m_loop.frame();
    // m_inFlight falls on success and on failure alike, so a refused write does not prolong the
    // wait. After five seconds the quit is released whatever is still pending.
    co_await m_loop.until([this] { return m_inFlight == 0; }, kUploadWaitSeconds);
    if (m_inFlight > 0)
        qWarning().noquote() << "Kapanışta bekleyen yükleme" << kUploadWaitSeconds << "saniyede bitmedi.";
    m_desktop.releaseQuit();
}

QString OnlineRecord::adminKey(const QString& email)
{
    // Dropping the signs can give two different addresses the same key, which is why
    // GetAdminInformations also compares the stored address in full.
    QString key = email;
    key.remove(QLatin1Char('@'));
    key.remove(QLatin1Char('.'));
    return key;
}

Routine OnlineRecord::GetUserDataOnline()
{
    co_await m_loop.endOfFrame();
    qInfo().noquote() << "Bilgiler online veritabanından alınıyor...";
    const auto& user = m_accounts.currentUser();
    if (user) {
        m_database.GetData(
            userNode(user->uid), this, [this](const std::optional<QString>& raw) { reached(raw); },
            [this](const QString& reason) { failed(reason, false); });
        emit readStarted();
    }
    // The wait covers more than the record: reached() leaves onlineDataChecked alone, and
    // ReleaseGates sets it after the maintenance read. If the record came but the gates are still
    // unanswered after 30 seconds, the flag is set here all the same.
    co_await m_loop.seconds(kAnswerSeconds);
    if (m_player.onlineDataChecked)
        co_return;
    m_player.onlineDataChecked = true;
    qInfo().noquote() << QStringLiteral(
                             "%1 saniye içinde serverdan yanıt gelmediği için işlem iptal edildi ve "
                             "kullanıcı yerel kayıt ile devam etmeye")
                             .arg(kAnswerSeconds)
                      << " yönlendirildi.";
}

void OnlineRecord::reached(const std::optional<QString>& rawJson)
{
    const QString email = m_accounts.currentUser() ? m_accounts.currentUser()->email : QString();
    // A missing value, blank text and the text null all count as a first sign-in, so the local
    // record is kept and becomes the account's at the next upload.
    if (!rawJson || rawJson->trimmed().isEmpty() || rawJson->trimmed() == QLatin1String("null")) {
        qInfo().noquote() << "Kullanici ilk kez giriş yaptığı için hoşgeldin ekranına geçiliyor.";
        m_player.SavePlayerData(true);
        m_player.datas().kullaniciEmail = email;
    } else {
        qInfo().noquote() << "<Color=green>Bilgiler online veritabanından başarıyla alındı</color> ";
        qInfo().noquote() << "Online veritabanindan gelen kullanici bilgileri uygun classa cevriliyor...";
        QString error;
        auto record = fromJsonText<PlayerData>(rawJson->toUtf8(), &error);
        if (!record) {
            // This path leaves the local data in place and returns before
            // setAbleToWriteDataOnline, so it does not open the way for an upload over the record
            // that could not be read.
            failed(error, true);
            // The raw record holds the player's own data, so only its size reaches the log.
            qWarning().noquote() << "Veri tabanından gelen kullanıcı kayıt bilgileri güncel class ile uyumlu "
                                    "değil."
                                 << error << QStringLiteral("(%1 bayt)").arg(rawJson->size());
            return;
        }
        // This device's package files are what its version describes, whatever another device has.
        record->onlineDatabaseVersion = m_player.datas().onlineDatabaseVersion;
        m_player.setDatas(std::move(*record));
        qInfo().noquote() << "<Color=green>Bilgiler uygun classa cevrildi</color>";
        m_player.SavePlayerData(true);
        m_player.datas().kullaniciEmail = email;
        m_player.AddElementToChatVariableList(QStringLiteral("background id"), QString());
    }
    GetAdminInformations();
    // The flag is set together with the reset, so a record that already carries it keeps its value
    // at later reads.
    if (!m_player.datas().deleteKons) {
        qInfo().noquote()
            << "<Color=green>Kullanici yeni kons sistemine uygun olmadigi icin yeni kons sifirlandi</color>";
        m_player.datas().deleteKons = true;
        m_player.datas().konsantrasyon = 0;
    }
    // Uploads are permitted only after the data is in its final state. Set earlier, the permission
    // would let SendDataOnline write the local record over the account's. The two signals come
    // last so that listeners find the finished record.
    m_player.setAbleToWriteDataOnline();
    setCouldNotBeReached(false);
    emit m_player.onUserDataReached();
    emit recordReached();
}

void OnlineRecord::failed(const QString& reason, bool logged)
{
    if (!logged)
        qWarning().noquote() << "Bilgiler online veritabanından alinirken bir hata oldugu için uygulama hata "
                                "ekranına yönlendiriliyor..."
                             << reason;
    DeleteAdminInfo();
    m_player.onlineDataChecked = false;
    emit readFailed();
    setCouldNotBeReached(true);
}

void OnlineRecord::GetAdminInformations()
{
    // The flag is cleared first, so it stays false with no account, no matching node or a failed
    // read; only an equal address in the answer sets it.
    DeleteAdminInfo();
    const auto& user = m_accounts.currentUser();
    if (!user || user->email.isEmpty())
        return;
    const QString email = user->email;
    m_database.GetData(
        QStringLiteral("Admins/") + adminKey(email), this,
        [this, email](const std::optional<QString>& raw) {
            if (!raw)
                return;
            const Json json = parseJson(raw->toUtf8(), nullptr);
            if (!json.is_object())
                return;
            const QString stored = QString::fromStdString(json.value("email", std::string()));
            // The password stays on the server: the account's own sign-in proves who asks.
            if (!stored.isEmpty() && stored == email)
                m_player.datas().isAdmin = true;
        },
        [](const QString& reason) { qWarning().noquote() << reason; });
}

void OnlineRecord::DeleteAdminInfo()
{
    m_player.datas().isAdmin = false;
}

void OnlineRecord::SendDataOnline()
{
    SendDataOnline(Uploaded());
}

void OnlineRecord::SendDataOnline(Uploaded uploaded)
{
    const auto skip = [&] {
        if (uploaded)
            uploaded({});
    };
    if (!m_player.isAbleToWriteDataOnline())
        return skip();
    const auto& user = m_accounts.currentUser();
    if (!user) {
        qWarning().noquote() << "Henüz giriş yapılmadığı için databaseye veri kaydedilmedi.";
        // What the player did on this device is kept on it all the same: the chats already seen and the
        // day stamps would otherwise be lost with the run.
        m_player.SavePlayerData();
        m_player.lastOnlineSave = m_clock.now();
        return skip();
    }
    // Counted before the call, so that the decrement in either callback has its matching increment
    // however soon the answer comes.
    ++m_inFlight;
    m_database.SetData(
        userNode(user->uid), QString::fromUtf8(toJsonText(m_player.datas())), this,
        [this, uploaded] {
            --m_inFlight;
            qInfo().noquote() << "Veritabanındaki kullanıcı verileri başarıyla eşitlendi.";
            if (uploaded)
                uploaded({.sent = true, .ok = true});
        },
        [this, uploaded](const QString& reason) {
            --m_inFlight;
            // The stamp goes back a minute from the failure: one at 12:05:00 leaves 12:04:00, so
            // the save looks 60 seconds old instead of fresh.
            m_player.lastOnlineSave = m_clock.now().addSecs(-60);
            qWarning().noquote() << "Veritabanındaki kullanıcı verileri sıfırlanırken hata meydana geldi: "
                                 << reason;
            if (uploaded)
                uploaded({.sent = true, .ok = false, .error = reason});
        });
    m_player.SavePlayerData();
    m_player.lastOnlineSave = m_clock.now();
}

void OnlineRecord::hideCouldNotBeReached()
{
    setCouldNotBeReached(false);
}

void OnlineRecord::setCouldNotBeReached(bool shown)
{
    if (m_couldNotBeReached == shown)
        return;
    m_couldNotBeReached = shown;
    emit panelChanged();
}

} // namespace lurova
