// The accounts: e-mail and password, anonymous, phone code and the local stand-in providers, with their
// tokens, mailed links and texted codes. Everything lives in the database; the server keeps no state.
#pragma once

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
    Accounts(Database& database, const Outbox& outbox, QString publicAddress, QByteArray localKey, Now now);

    void setPublicAddress(const QString& address) { m_publicAddress = address; }

    Outcome signInAnonymously();
    Outcome signUp(const QString& email, const QString& password);
    Outcome signIn(const QString& email, const QString& password);
    std::optional<Account> accountOfToken(const QString& token);
    void signOut(const QString& token);
    // Whether the session of that digest is live and belongs to `uid`.
    bool hasSession(const QString& uid, const QString& sessionDigest);

    Outcome sendVerificationMail(const QString& uid);
    Outcome sendPasswordReset(const QString& email);
    Outcome confirmEmail(const QString& code);
    Outcome resetPassword(const QString& code, const QString& password);
    // Checks a reset link without using it up.
    bool isResetCode(const QString& code);

    // The verification id comes back in `detail`; the code goes to the outbox.
    Outcome sendPhoneCode(const QString& phone);
    Outcome signInWithPhone(const QString& verificationId, const QString& code);
    Outcome linkPhone(const QString& uid, const QString& verificationId, const QString& code);
    Outcome linkPassword(const QString& uid, const QString& email, const QString& password);

    // The stand-in providers of the app's own server: a credential is a keyed digest that only a process
    // holding the key can make.
    static QString localProof(const QByteArray& key, const QString& provider, const QString& email);
    Outcome signInLocal(const QString& provider, const QString& email, const QString& proof);
    Outcome linkLocal(const QString& uid, const QString& provider, const QString& email,
                      const QString& proof);

    Outcome unlink(const QString& uid, const QString& provider);
    Outcome deleteAccount(const QString& uid);
    QStringList providersOfEmail(const QString& email);
    std::optional<Account> account(const QString& uid);

    // Guessing is throttled by name (an e-mail, a phone number, a verification id).
    bool isThrottled(const QString& name);
    void noteFailure(const QString& name);

private:
    Outcome newSession(const QString& uid);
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
};

} // namespace lurova::server
