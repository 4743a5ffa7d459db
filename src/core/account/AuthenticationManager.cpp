/*
 * Carries out the account requests of the interface and reports their outcome by toasts, logs and
 * signals. The sign-in methods do not set the user id themselves: AuthStateChanged compares the
 * client's current user with the id kept here and announces the difference. Successful links and
 * unlinks end in GetAllEmails, which rebuilds the provider list from a fresh read of the account.
 * A phone code takes two steps that share smsVerificationId, and two flags put off a fresh read
 * until the app regains focus. setUp must run before state changes are followed.
 */
#include "core/account/AuthenticationManager.h"

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "core/account/AccountMessages.h"
#include "core/kit/MenuManager.h"
#include "core/online/AuthClient.h"
#include "core/online/LocalProviderMenu.h"
#include "core/sync/OnlineRecord.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/FrameLoop.h"
#include "platform/Random.h"

#include <QCryptographicHash>
#include <QDebug>

#include <sodium.h>

namespace lurova {
namespace {

const QString kNonceCharacters =
    QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._");

} // namespace

void Toast::show(const QString& text, bool error, const QString& title) const
{
    // Without a function to draw it, the toast is dropped silently. A title goes on a line of its
    // own above the text.
    if (m_show)
        m_show(title.isEmpty() ? text : title + QLatin1Char('\n') + text, error);
}

// signInDate starts 30 * 60 = 1800 seconds in the past, so until a sign-in sets it to now it reads
// as half an hour old, not as recent.
AuthenticationManager::AuthenticationManager(Services services)
    : signInDate(services.clock.now().addSecs(-30 * 60)), m_loop(services.loop), m_clock(services.clock),
      m_random(services.random), m_desktop(services.desktop), m_accounts(services.accounts),
      m_player(services.player), m_saves(services.saves), m_record(services.record), m_menus(services.menus),
      m_language(services.language), m_linkWarning(std::move(services.linkWarning))
{
    connect(&m_desktop, &Desktop::focusChanged, this, [this](bool hasFocus) {
        if (hasFocus && m_checkEmailStatusOnFocus)
            CheckEmailVerification();
        // The flag is cleared before the read, so one return to the app causes one refresh.
        // CheckEmailVerification clears its own flag in the same way.
        if (hasFocus && m_refreshProvidersOnFocus) {
            m_refreshProvidersOnFocus = false;
            GetAllEmails();
        }
    });
}

AuthenticationManager::~AuthenticationManager() = default;

void AuthenticationManager::say(const QString& turkish, const QString& english, bool error)
{
    m_popUp.show(m_language.IsTurkish() ? turkish : english, error);
}

void AuthenticationManager::sayRefused(const AuthResult& result)
{
    m_popUp.show(refusalText(result, m_language.IsTurkish()), true);
}

// The direct call handles a user who is already signed in, or the absence of one, for which no
// further change may be signalled. It can emit initializeRequested and onSignIn at once, so
// listeners have to be connected before this runs.
void AuthenticationManager::setUp()
{
    connect(&m_accounts, &AuthClient::stateChanged, this, &AuthenticationManager::AuthStateChanged);
    AuthStateChanged();
}

// Tells three cases apart by the id: another user or none, the same user read again, and still
// nobody. With nobody signed in each call asks for the start-up, even when the id did not change,
// which is how a first launch without an account gets going.
void AuthenticationManager::AuthStateChanged()
{
    const auto& current = m_accounts.currentUser();
    const QString uid = current ? current->uid : QString();
    if (uid != m_userId) {
        const bool signingIn = !uid.isEmpty();
        if (!signingIn && !m_userId.isEmpty()) {
            m_userSignedIn = false;
            qInfo().noquote() << "Signed out " + m_userId;
        }
        // Stored before any signal goes out, so that listeners asking for the user already see the
        // new one, and a nested call with the same user does not announce the sign-in twice.
        m_userId = uid;
        if (signingIn)
            m_userSignedIn = true;
        emit userChanged();
        if (signingIn) {
            // The start-up is asked for before onSignIn is emitted, so directly connected
            // listeners see them in that order.
            emit initializeRequested();
            qInfo().noquote() << "Signed in " + uid;
            GetAllEmails();
            emit onSignIn();
        }
    } else if (current) {
        // The same account, read again: its e-mail, number or providers may have changed.
        emit userChanged();
    }
    // After a sign-in m_userSignedIn is true, so the request made above is not repeated; after a
    // sign-out this is the one that is made.
    if (!m_userSignedIn)
        emit initializeRequested();
}

QString AuthenticationManager::email() const
{
    return m_accounts.currentUser() ? m_accounts.currentUser()->email : QString();
}

bool AuthenticationManager::emailVerified() const
{
    return m_accounts.currentUser() && m_accounts.currentUser()->emailVerified;
}

QString AuthenticationManager::phoneNumber() const
{
    return m_accounts.currentUser() ? m_accounts.currentUser()->phoneNumber : QString();
}

bool AuthenticationManager::offersOutsideProviders() const
{
    return m_accounts.offersLocalProviders();
}

QString AuthenticationManager::outboxFolder() const
{
    return m_accounts.outboxFolder();
}

void AuthenticationManager::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

// Only logs and stamps signInDate. The new user id is taken up by AuthStateChanged, so this must
// not be relied on to announce the user.
void AuthenticationManager::signedInNow(const QString& how)
{
    const auto& user = m_accounts.currentUser();
    // The account's display name and id; the e-mail address is personal and stays out of the log. Accounts
    // here carry no display name, so only the id shows.
    qInfo().noquote()
        << QStringLiteral("User signed in successfully: %1 (%2)").arg(QString(), user ? user->uid : QString())
        << how;
    signInDate = m_clock.now();
}

// Empties the list first and fills it when the answer comes. In between, and after a failed read,
// m_providers is empty, so UnlinkProvider refuses because it sees fewer than two.
void AuthenticationManager::GetAllEmails()
{
    m_providers.clear();
    emit providersChanged();
    m_accounts.reload(this, [this](const AuthResult& result) {
        if (!result.ok) {
            qWarning().noquote() << result.error;
            return;
        }
        const auto& user = m_accounts.currentUser();
        // The user may be gone by the time the answer arrives; the list then stays empty.
        if (!user)
            return;
        // The account's own list holds every provider, those without an e-mail too, so the rows refresh
        // for every account.
        QStringList providers;
        // The number is a field of its own, so "phone" is added from it and comes first. The check
        // below keeps it from showing twice: a number with providers "phone", "a", "a" gives
        // "phone", "a".
        if (!user->phoneNumber.isEmpty())
            providers << QStringLiteral("phone");
        for (const QString& provider : user->providers)
            if (!providers.contains(provider)) {
                qInfo().noquote() << provider;
                providers << provider;
            }
        m_providers = providers;
        emit providersChanged();
        // A link may have given the account its address.
        emit userChanged();
    });
}

void AuthenticationManager::OnClickSignInWithEmailButton(const QString& email, const QString& password)
{
    setBusy(true);
    // The address loses the white space around it, but the password goes as typed, since spaces
    // count in it.
    m_accounts.signInWithEmail(email.trimmed(), password, this, [this](const AuthResult& result) {
        setBusy(false);
        if (!result.ok) {
            say(QStringLiteral("Girdiğin bilgilere uygun kullanıcı bulunamadı. Lütfen bilgilerini kontrol "
                               "edip tekrar dene."),
                QStringLiteral("No account matches what you entered. Please check it and try again."), true);
            qWarning().noquote() << "SignInWithEmailAndPasswordAsync encountered an error:" << result.error;
            emit forgetPasswordWanted();
            return;
        }
        signedInNow(QStringLiteral("e-mail"));
    });
}

void AuthenticationManager::OnClickSignUpWithEmailButton(const QString& email, const QString& password,
                                                         const QString& passwordAgain)
{
    // Compared before anything is sent, so a mismatch makes no request and never sets busy.
    if (password != passwordAgain) {
        qWarning().noquote() << "Şifreler eşleşmedi";
        return;
    }
    setBusy(true);
    // Uses sayRefused, so the user reads the server's own reason, such as an address already
    // taken, unlike the fixed sentence of the e-mail sign-in.
    m_accounts.createUserWithEmail(email.trimmed(), password, this, [this](const AuthResult& result) {
        setBusy(false);
        if (!result.ok) {
            qWarning().noquote() << "CreateUserWithEmailAndPasswordAsync encountered an error:"
                                 << result.error;
            sayRefused(result);
            return;
        }
        signedInNow(QStringLiteral("new account"));
    });
}

void AuthenticationManager::OnClickSignInAnonymousButton()
{
    setBusy(true);
    m_accounts.signInAnonymously(this, [this](const AuthResult& result) {
        setBusy(false);
        if (!result.ok) {
            say(QStringLiteral("Bir hata meydana geldi!"), QStringLiteral("Something went wrong!"), true);
            qWarning().noquote() << "SignInAnonymouslyAsync encountered an error:" << result.error;
            emit forgetPasswordWanted();
            return;
        }
        signedInNow(QStringLiteral("anonymous"));
    });
}

void AuthenticationManager::OnClickResetPasswordButton(const QString& email)
{
    m_accounts.sendPasswordResetEmail(email.trimmed(), this, [this](const AuthResult& result) {
        if (!result.ok) {
            say(QStringLiteral("E-posta gönderilirken bir hata meydana geldi"),
                QStringLiteral("Something went wrong while sending the e-mail"), true);
            qWarning().noquote() << "SendPasswordResetEmailAsync encountered an error:" << result.error;
            return;
        }
        say(QStringLiteral(
                "E-posta adresinize şifre sıfırlama bağlantısı gönderildi. Bu bağlantıyı kullanarak "
                "şifrenizi sıfırlayabilirsiniz."),
            QStringLiteral(
                "A password reset link has been sent to your e-mail address. You can use it to reset "
                "your password."),
            false);
        qInfo().noquote() << "Password reset email sent successfully.";
    });
}

void AuthenticationManager::VerificateEmail()
{
    // With no mail sent yet the date is invalid; the largest number stands for "long ago" and lets
    // the first mail through.
    const qint64 since = lastVerificationEmailSentDate.isValid()
                             ? lastVerificationEmailSentDate.secsTo(m_clock.now())
                             : std::numeric_limits<qint64>::max();
    // An age equal to the limit still waits; the next whole second passes.
    if (since <= kVerificationMailSeconds) {
        qInfo().noquote() << "Son email gonderiminin üzerinden 30 saniye geçmediği için email gönderilemedi. "
                             "Birdahaki gönderime kalan süre: " +
                                 QString::number(kVerificationMailSeconds - double(since));
        return;
    }
    m_checkEmailStatusOnFocus = true;
    if (!m_accounts.currentUser())
        return;
    m_accounts.sendEmailVerification(this, [this](const AuthResult& result) {
        if (!result.ok) {
            qWarning().noquote() << "SendEmailVerificationAsync encountered an error:" << result.error;
            OnClickSignOutButton();
            return;
        }
        // Stamped only on success, so a failed mail does not start the waiting time.
        lastVerificationEmailSentDate = m_clock.now();
        qInfo().noquote() << "Email sent successfully.";
    });
}

// Remembers which account was asked about, because the user can change before the answer. If "a"
// was checked and "b" is signed in by then, the start-up is requested instead of being skipped.
// The result itself is not examined: userChanged goes out after a failed read too.
void AuthenticationManager::CheckEmailVerification()
{
    m_checkEmailStatusOnFocus = false;
    const QString checked = m_userId;
    m_accounts.reload(this, [this, checked](const AuthResult&) {
        emit userChanged();
        // Once this account's record is in place the start-up has nothing left to do for it: running it
        // again would read the files over what the player did since, raise the record's arrival a second
        // time and replay the intro. The account screen reads the fresh state from `userChanged`.
        if (m_player.isAbleToWriteDataOnline() && !checked.isEmpty() && checked == m_userId) {
            qInfo().noquote() << "E-posta doğrulama durumu yenilendi.";
            return;
        }
        emit initializeRequested();
    });
}

void AuthenticationManager::RequestPhoneCode(const QString& phoneNumber)
{
    setBusy(true);
    // simplified() turns tabs and line breaks into single spaces, and remove() then takes out
    // every space: "+00 12\t34" is sent as "+001234". Dashes and brackets stay.
    m_accounts.requestPhoneCode(phoneNumber.simplified().remove(QLatin1Char(' ')), this,
                                [this](const AuthResult& result) {
                                    setBusy(false);
                                    if (!result.ok) {
                                        qWarning().noquote() << "Phone code request failed:" << result.error;
                                        sayRefused(result);
                                        return;
                                    }
                                    // The id that OnSignInWithSms and OnLinkWithSms must send
                                    // along with the code. A later successful request replaces it;
                                    // a failed one leaves the earlier id in place.
                                    smsVerificationId = result.detail;
                                    emit phoneChanged();
                                });
}

void AuthenticationManager::OnSignInWithSms(const QString& verificationCode)
{
    setBusy(true);
    m_accounts.signInWithPhoneCode(
        smsVerificationId, verificationCode.trimmed(), this, [this](const AuthResult& result) {
            setBusy(false);
            // The id is kept on failure, so the user can correct a mistyped code without asking
            // for a new one.
            if (!result.ok) {
                qWarning().noquote() << "SignInWithCredentialAsync encountered an error:" << result.error;
                sayRefused(result);
                return;
            }
            qInfo().noquote() << "User signed in successfully";
            // The number itself stays out of the log.
            qInfo().noquote() << "Phone provider ID: phone";
            signInDate = m_clock.now();
            smsVerificationId.clear();
            emit phoneChanged();
        });
}

void AuthenticationManager::OnLinkWithSms(const QString& verificationCode)
{
    m_accounts.linkPhoneCode(smsVerificationId, verificationCode.trimmed(), this,
                             [this](const AuthResult& result) {
                                 // Spent whatever the outcome, so another attempt to link has to
                                 // start with RequestPhoneCode. It is cleared before linked()
                                 // runs, so listeners to linkFailed already find it empty.
                                 smsVerificationId.clear();
                                 emit phoneChanged();
                                 linked(result.ok, result.error);
                             });
}

void AuthenticationManager::SmsCodeVerified()
{
    emit initializeRequested();
}

void AuthenticationManager::SignInWithProvider(const QString& provider)
{
    auto* sheet = m_menus.OpenMenu<LocalProviderMenu>();
    // Without a sheet there is nothing to wait for, and busy was not set, so leaving here needs no
    // tidying up.
    if (!sheet)
        return;
    // The last argument tells the sheet to sign in; LinkProvider passes true to link to the
    // current account instead.
    sheet->Init(m_accounts, provider, false);
    connect(sheet, &LocalProviderMenu::finished, this, [this, provider, sheet](bool succeeded) {
        if (!succeeded)
            return;
        // The names are taken only when the sheet asked for them, so signing in with another
        // provider does not overwrite those kept earlier.
        if (sheet->asksName()) {
            m_appleGivenName = sheet->givenName();
            m_appleFamilyName = sheet->familyName();
        }
        signedInNow(provider);
    });
}

void AuthenticationManager::LinkProvider(const QString& provider)
{
    auto* sheet = m_menus.OpenMenu<LocalProviderMenu>();
    if (!sheet)
        return;
    sheet->Init(m_accounts, provider, true);
    // The signal carries no reason, so a failure is logged with an empty error. Unlike in
    // SignInWithProvider, an unsuccessful finish is shown to the user.
    connect(sheet, &LocalProviderMenu::finished, this, [this](bool succeeded) { linked(succeeded, {}); });
}

// Success means only that the mail was sent. The address joins the account when its link is
// opened, usually outside the app, so the flag makes the next return of focus read the providers
// again; the read that linked() starts at once may come too early to show it.
void AuthenticationManager::LinkEmail(const QString& email, const QString& password)
{
    m_accounts.linkPassword(email.trimmed(), password, this, [this](const AuthResult& result) {
        if (result.ok) {
            say("E-posta adresine bir bağlantı gönderdik. Onu açtığında adres hesabına bağlanır.",
                "We sent a link to your e-mail address. Once you open it, the address is linked to your "
                "account.",
                false);
            m_refreshProvidersOnFocus = true;
        }
        linked(result.ok, result.error);
    });
}

// The common end of the phone, provider and e-mail links. On failure the user sees the configured
// warning, title and text, in the interface language, while the actual error goes only to the log.
void AuthenticationManager::linked(bool ok, const QString& error)
{
    if (ok) {
        GetAllEmails();
        return;
    }
    qWarning().noquote() << "Link failed:" << error;
    m_popUp.show(m_linkWarning.GetDescreption(m_language.language()), true,
                 m_linkWarning.GetTitle(m_language.language()));
    emit linkFailed();
}

// Keeps the account from losing its last way in. The test uses the list shown here, so it also
// refuses while GetAllEmails is still waiting; the server has a refusal of its own for the only
// provider, which would arrive through sayRefused.
void AuthenticationManager::UnlinkProvider(const QString& provider)
{
    if (m_providers.size() < 2) {
        qWarning().noquote() << "Tek bir provider bulunduğu için provide kaldırılamıyor.";
        return;
    }
    // The account is read afresh first, and if that fails nothing is unlinked.
    m_accounts.reload(this, [this, provider](const AuthResult& reloaded) {
        if (!reloaded.ok) {
            qWarning().noquote() << reloaded.error;
            return;
        }
        m_accounts.unlink(provider, this, [this](const AuthResult& result) {
            if (result.ok)
                return GetAllEmails();
            qWarning().noquote() << "UnlinkAsync encountered an error:" << result.error;
            // Logs the providers the account still lists, to compare with the one that was
            // refused.
            if (m_accounts.currentUser())
                for (const QString& id : m_accounts.currentUser()->providers)
                    qWarning().noquote() << id;
            sayRefused(result);
        });
    });
}

void AuthenticationManager::OnClickSignOutButton()
{
    // The upload answers later, so a second press in the meantime must not start another upload
    // and a second sign-out.
    if (m_signingOut)
        return;
    m_signingOut = true;
    setBusy(true);
    // The local files go only once the record is safely online: a write that was sent and failed keeps them.
    m_record.SendDataOnline([this](const OnlineRecord::Outcome& outcome) {
        // Both flags are reset before the outcome is judged, so that after a failed write the user
        // can try again.
        setBusy(false);
        m_signingOut = false;
        // Sent and failed stays signed in; sent and stored signs out. When no write was sent there
        // is no failure to wait for, and the sign-out goes ahead.
        if (outcome.sent && !outcome.ok) {
            say(QStringLiteral(
                    "Kayıtların sunucuya ulaşmadı, bu yüzden çıkış yapılmadı. Bağlantını kontrol edip "
                    "tekrar dene."),
                QStringLiteral(
                    "Your records did not reach the server, so you are still signed in. Check your "
                    "connection and try again."),
                true);
            emit signOutFailed();
            return;
        }
        finishSignOut();
    });
}

// The order matters. The files are deleted before the player is loaded again, so that the old
// account's record cannot be read back into memory, and the restart comes last, once nothing of
// the old session is left to clear.
void AuthenticationManager::finishSignOut()
{
    m_accounts.signOut();
    m_saves.DeleteSaveFile();
    m_player.LoadPlayerData();
    m_player.onlineDataChecked = false;
    m_desktop.restart();
}

void AuthenticationManager::DeleteAccountButton()
{
    setBusy(true);
    m_accounts.deleteUser(this, [this](const AuthResult& result) {
        setBusy(false);
        if (!result.ok) {
            qWarning().noquote() << "Hesap silme sırasında hata meydana geldi" << result.error;
            sayRefused(result);
            return;
        }
        qInfo().noquote() << "Hesap başarıyla silindi";
        // Reached only after the server has confirmed the deletion; a refusal shows its reason and
        // does not restart.
        m_desktop.restart();
    });
}

QString AuthenticationManager::GenerateRandomString(int length)
{
    if (length <= 0) {
        qWarning().noquote() << "Expected nonce to have positive length";
        return {};
    }
    // sodium_init must succeed before randombytes_buf is used; calling it again is harmless and
    // returns 1, so only a negative result is an error. Callers get an empty string then, as for a
    // length of 0 or less.
    if (sodium_init() < 0) {
        qCritical().noquote() << "The cryptographic random source cannot be used";
        return {};
    }
    QString result;
    while (result.size() < length) {
        unsigned char bytes[16];
        randombytes_buf(bytes, sizeof bytes);
        for (const unsigned char byte : bytes) {
            // The last batch usually holds more usable bytes than needed; stopping here gives
            // exactly the length asked for.
            if (result.size() == length)
                break;
            // A byte past the end of the list is dropped, not wrapped round, so each character is
            // equally likely whatever the list's length. With 64 characters one byte in four is
            // used, about four from each batch of 16, hence the outer loop.
            if (byte < kNonceCharacters.size())
                result += kNonceCharacters.at(byte);
        }
    }
    return result;
}

// Hashes the UTF-8 bytes and writes the 32-byte digest as 64 lower-case hexadecimal digits. The
// same raw nonce gives the same text, so whoever holds the raw one can check the hash.
QString AuthenticationManager::GenerateSHA256NonceFromRawNonce(const QString& rawNonce)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(rawNonce.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace lurova
