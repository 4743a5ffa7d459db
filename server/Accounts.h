// The accounts: e-mail and password, anonymous, phone code and the local stand-in providers, with their
// tokens, mailed links and texted codes. Everything lives in the database; the server keeps no state.
#pragma once

#include "server/Limits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace lurova::server {

class Database;
class Outbox;

struct Account {
    QString uid;
    QString email;
    bool emailVerified = false;
    QString phone;
    // Provider ids: "password", "phone", and the linked stand-ins such as "google.com".
    QStringList providers;
    bool isAnonymous() const { return providers.isEmpty(); }
};

// What an account operation gives back: a status as HTTP has them, and on success maybe a session.
struct Outcome {
    int status = 200;
    QString error;
    QString uid;
    QString token;
    QString detail;

    bool ok() const { return status == 200; }
    static Outcome refused(int status, QString error)
    {
        return {.status = status, .error = std::move(error)};
    }
};

class Accounts {
public:
    using Now = std::function<qint64()>;

    // Links in mails lead to `publicAddress`. Stand-in credentials are accepted only with a `localKey`.
    Accounts(Database& database, const Outbox& outbox, QString publicAddress, QByteArray localKey, Now now,
             Limits limits = {});

    void setPublicAddress(const QString& address) { m_publicAddress = address; }

    // `source` is the address that a request came from; empty for the server's own calls.
    Outcome signInAnonymously(const QString& source = {});
    Outcome signUp(const QString& email, const QString& password, const QString& source = {});
    Outcome signIn(const QString& email, const QString& password, const QString& source = {});
    std::optional<Account> accountOfToken(const QString& token);
    void signOut(const QString& token);
    // Whether the session of that digest is live and belongs to `uid`.
    bool hasSession(const QString& uid, const QString& sessionDigest);

    Outcome sendVerificationMail(const QString& uid);
    Outcome sendPasswordReset(const QString& email);
    Outcome confirmEmail(const QString& code);
    Outcome resetPassword(const QString& code, const QString& password);
    // An address that a signed-in user wants to sign in with: it counts only once the mailed link proves it.
    Outcome linkPassword(const QString& uid, const QString& email, const QString& password);
    // Checks a reset link without using it up.
    bool isResetCode(const QString& code);

    // The verification id comes back in `detail`; the code goes to the outbox.
    Outcome sendPhoneCode(const QString& phone);
    Outcome signInWithPhone(const QString& verificationId, const QString& code, const QString& source = {});
    Outcome linkPhone(const QString& uid, const QString& verificationId, const QString& code);

    // The stand-in providers of the app's own server: a credential is a keyed digest that only a process
    // holding the key can make.
    static QString localProof(const QByteArray& key, const QString& provider, const QString& email);
    Outcome signInLocal(const QString& provider, const QString& email, const QString& proof,
                        const QString& source = {});
    Outcome linkLocal(const QString& uid, const QString& provider, const QString& email,
                      const QString& proof);

    Outcome unlink(const QString& uid, const QString& provider);
    Outcome deleteAccount(const QString& uid);
    QStringList providersOfEmail(const QString& email);
    std::optional<Account> account(const QString& uid);

    static constexpr int kFailuresAllowed = 5;
    static constexpr qint64 kFailureWindow = 15 * 60 * 1000;
    // Guessing is throttled by name (an e-mail, a phone number, a verification id): `allowed` failures
    // within `window` milliseconds of the first.
    bool isThrottled(const QString& name, int allowed = kFailuresAllowed, qint64 window = kFailureWindow);
    void noteFailure(const QString& name, qint64 window = kFailureWindow);

    // The administrator panel, unlocked with its password, for one session: the writes that it makes
    // need it.
    void unlockPanel(const QString& uid, const QString& sessionToken);
    bool isPanelUnlocked(const QString& sessionToken);

private:
    Outcome newSession(const QString& uid);
    // False, with the refusal, when too many accounts were made lately from `source` or by everyone.
    std::optional<Outcome> refusesNewAccount(const QString& source);
    void noteNewAccount(const QString& source);

    QString createAccount(const QString& email, const QString& passwordHash, const QString& phone);
    std::optional<QString> takeSecret(const QString& kind, const QString& secret, QString* detail);
    void storeSecret(const QString& kind, const QString& secret, const QString& uid, const QString& detail,
                     qint64 lifetimeMilliseconds);
    Outcome checkPhoneCode(const QString& verificationId, const QString& code, QString& phone);
    std::optional<QString> uidOfEmail(const QString& email);
    bool isLocalProof(const QString& provider, const QString& email, const QString& proof) const;

    Database& m_database;
    const Outbox& m_outbox;
    QString m_publicAddress;
    QByteArray m_localKey;
    Now m_now;
    Limits m_limits;
};

} // namespace lurova::server
