// The app's accounts on lurova-server: e-mail and password, anonymous, phone code, and on the app's own
// server the local stand-ins for the outside providers. Completions run on the main thread.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace lurova {

class ServerSession;

struct AuthUser {
    QString uid;
    QString email;
    bool emailVerified = false;
    QString phoneNumber;
    bool isAnonymous = false;
    // Decided by the server, from a verified e-mail that an administrator record names exactly.
    bool isAdministrator = false;
    // "password", "phone", and on the own server "google.com", "facebook.com", "apple.com".
    QStringList providers;
};

struct AuthResult {
    bool ok = false;
    // For the log: the server's reason with its status, or what kept the request from arriving.
    QString error;
    // For the user: the HTTP status (0 when no reply came) and the server's own reason, if it gave one.
    int status = 0;
    QString reason;
    // The verification id of a phone code.
    QString detail;
};

class AuthClient : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool offersLocalProviders READ offersLocalProviders CONSTANT)
    Q_PROPERTY(QString outboxFolder READ outboxFolder CONSTANT)

public:
    using Done = std::function<void(const AuthResult& result)>;
    using Providers = std::function<void(const std::optional<QStringList>& providers, const QString& error)>;

    explicit AuthClient(ServerSession& session);

    // Empty when nobody is signed in. A kept sign-in is present from the start, then checked by reload().
    const std::optional<AuthUser>& currentUser() const { return m_user; }
    // The outside providers work only on the app's own server, as local stand-ins.
    bool offersLocalProviders() const;
    // Where the own server's mails and texts land, to be shown to the user; empty for a shared server.
    QString outboxFolder() const;

    void signInWithEmail(const QString& email, const QString& password, QObject* owner, Done done);
    void signInAnonymously(QObject* owner, Done done);
    void createUserWithEmail(const QString& email, const QString& password, QObject* owner, Done done);
    // Texts a code to the number; the result's detail is the verification id.
    void requestPhoneCode(const QString& phoneNumber, QObject* owner, Done done);
    void signInWithPhoneCode(const QString& verificationId, const QString& code, QObject* owner, Done done);
    // A stand-in credential of the own server, for "google.com", "facebook.com" or "apple.com".
    void signInWithLocalProvider(const QString& provider, const QString& email, QObject* owner, Done done);

    void linkPassword(const QString& email, const QString& password, QObject* owner, Done done);
    void linkPhoneCode(const QString& verificationId, const QString& code, QObject* owner, Done done);
    void linkLocalProvider(const QString& provider, const QString& email, QObject* owner, Done done);
    void unlink(const QString& provider, QObject* owner, Done done);

    void fetchProvidersForEmail(const QString& email, QObject* owner, Providers done);
    void sendEmailVerification(QObject* owner, Done done);
    void sendPasswordResetEmail(const QString& email, QObject* owner, Done done);
    // Reads the account again; a token the server no longer knows signs out.
    void reload(QObject* owner, Done done);
    void deleteUser(QObject* owner, Done done);
    void signOut();

signals:
    // The signed-in user came, went or changed.
    void stateChanged();
    // The account's details were read from the server: its e-mail address is known from here on.
    void detailsRead();

private:
    void post(const QString& route, const QByteArray& body, QObject* owner, Done done, bool signsIn);
    void setUser(std::optional<AuthUser> user);
    QString localProof(const QString& provider, const QString& email) const;

    ServerSession& m_session;
    std::optional<AuthUser> m_user;
};

} // namespace lurova
