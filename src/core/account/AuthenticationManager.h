// The app's sign-in service over the account client: every way in, links and unlinks, the provider list of
// the account screens, sign-out and deletion. Its state handler is what starts the start-up sequence.
#pragma once

#include "model/BilgiEkraniSettings.h"
#include "platform/Routine.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>

namespace lurova {

class AuthClient;
struct AuthResult;
class Clock;
class CurrentPlayerData;
class Desktop;
class FrameLoop;
class LocalizationManagerLurova;
class MenuManager;
class OnlineRecord;
class Random;
class SaveData;

// Where the sign-in screens report: the app's one toast, in its error or its success style. A titled
// message shows its title on the line before its text.
class Toast {
public:
    using Show = std::function<void(const QString& text, bool error)>;

    void setShow(Show show) { m_show = std::move(show); }
    void show(const QString& text, bool error, const QString& title = {}) const;

private:
    Show m_show;
};

class AuthenticationManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY userChanged)
    Q_PROPERTY(QString email READ email NOTIFY userChanged)
    Q_PROPERTY(bool emailVerified READ emailVerified NOTIFY userChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber NOTIFY userChanged)
    Q_PROPERTY(QStringList providers READ providersList NOTIFY providersChanged)
    Q_PROPERTY(bool offersOutsideProviders READ offersOutsideProviders CONSTANT)
    // Where the app's own server leaves the codes and mails it would send; empty on a shared server.
    Q_PROPERTY(QString outboxFolder READ outboxFolder CONSTANT)
    Q_PROPERTY(bool phoneCodeRequested READ phoneCodeRequested NOTIFY phoneChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The account screen is open.
    Q_PROPERTY(bool accountScreen READ accountScreen WRITE setAccountScreen NOTIFY accountScreenChanged)

public:
    static constexpr double kVerificationMailSeconds = 30;

    struct Services {
        FrameLoop& loop;
        const Clock& clock;
        Random& random;
        Desktop& desktop;
        AuthClient& accounts;
        CurrentPlayerData& player;
        SaveData& saves;
        OnlineRecord& record;
        MenuManager& menus;
        const LocalizationManagerLurova& language;
        // The warning shown when linking a way of signing in fails.
        BilgiEkraniSettings::BilgiEkraniUyari linkWarning;
    };

    explicit AuthenticationManager(Services services);
    ~AuthenticationManager() override;

    // Subscribes to the account's changes and runs the handler once.
    void setUp();
    void AuthStateChanged();

    Q_INVOKABLE void OnClickSignInWithEmailButton(const QString& email, const QString& password);
    Q_INVOKABLE void OnClickSignUpWithEmailButton(const QString& email, const QString& password,
                                                  const QString& passwordAgain);
    Q_INVOKABLE void OnClickSignInAnonymousButton();
    Q_INVOKABLE void OnClickResetPasswordButton(const QString& email);
    Q_INVOKABLE void VerificateEmail();
    void CheckEmailVerification();

    // Texts a code to the number, keeping the verification id that the code needs.
    Q_INVOKABLE void RequestPhoneCode(const QString& phoneNumber);
    Q_INVOKABLE void OnSignInWithSms(const QString& verificationCode);
    Q_INVOKABLE void OnLinkWithSms(const QString& verificationCode);
    void SmsCodeVerified();

    // The outside providers: "google.com", "facebook.com", "apple.com".
    Q_INVOKABLE void SignInWithProvider(const QString& provider);
    Q_INVOKABLE void LinkProvider(const QString& provider);
    Q_INVOKABLE void UnlinkProvider(const QString& provider);
    Q_INVOKABLE void LinkEmail(const QString& email, const QString& password);
    void GetAllEmails();

    Q_INVOKABLE void OnClickSignOutButton();
    Q_INVOKABLE void DeleteAccountButton();

    // Characters of the nonce set, each from a byte of the cryptographic source below 64.
    static QString GenerateRandomString(int length);
    static QString GenerateSHA256NonceFromRawNonce(const QString& rawNonce);

    bool signedIn() const { return m_userSignedIn; }
    QString email() const;
    bool emailVerified() const;
    QString phoneNumber() const;
    const QStringList& providers() const { return m_providers; }
    QStringList providersList() const { return m_providers; }
    // Whether the account's list holds the provider, exactly; the link rows ask it after every refresh.
    Q_INVOKABLE bool hasProvider(const QString& provider) const { return m_providers.contains(provider); }
    bool offersOutsideProviders() const;
    QString outboxFolder() const;
    bool phoneCodeRequested() const { return !smsVerificationId.isEmpty(); }
    bool busy() const { return m_busy; }
    Toast* popUp() { return &m_popUp; }
    // The toast in the interface language.
    void say(const QString& turkish, const QString& english, bool error);
    // The name that an Apple sign-in of this run shared, which Apple gives only then; empty otherwise.
    QString appleGivenName() const { return m_appleGivenName; }
    QString appleFamilyName() const { return m_appleFamilyName; }
    bool accountScreen() const { return m_accountScreen; }
    void setAccountScreen(bool open)
    {
        if (std::exchange(m_accountScreen, open) != open)
            emit accountScreenChanged();
    }

    QDateTime signInDate;
    QDateTime lastVerificationEmailSentDate;
    QString smsVerificationId;

signals:
    // The start-up sequence is to run from the beginning.
    void initializeRequested();
    void onSignIn();
    void userChanged();
    void providersChanged();
    void phoneChanged();
    void busyChanged();
    void accountScreenChanged();
    // After a failed e-mail or anonymous sign-in.
    void forgetPasswordWanted();
    // A link failed: the account-linking warning.
    void linkFailed();
    // Sign-out was refused because the upload did not reach the server.
    void signOutFailed();

private:
    void signedInNow(const QString& how);
    void linked(bool ok, const QString& error);
    // The toast for a refused request: the server's reason, readable in the interface language.
    void sayRefused(const AuthResult& result);
    void setBusy(bool busy);
    void finishSignOut();

    FrameLoop& m_loop;
    const Clock& m_clock;
    Random& m_random;
    Desktop& m_desktop;
    AuthClient& m_accounts;
    CurrentPlayerData& m_player;
    SaveData& m_saves;
    OnlineRecord& m_record;
    MenuManager& m_menus;
    const LocalizationManagerLurova& m_language;
    BilgiEkraniSettings::BilgiEkraniUyari m_linkWarning;
    Toast m_popUp;
    QString m_userId;
    bool m_userSignedIn = false;
    bool m_checkEmailStatusOnFocus = false;
    // A linked address waits for its mailed link: coming back to the app looks at the providers again.
    bool m_refreshProvidersOnFocus = false;
    bool m_busy = false;
    bool m_accountScreen = false;
    bool m_signingOut = false;
    QStringList m_providers;
    QString m_appleGivenName;
    QString m_appleFamilyName;
};

} // namespace lurova
