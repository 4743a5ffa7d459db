#include "server/Accounts.h"

#include "server/Database.h"
#include "server/Outbox.h"
#include "server/Secrets.h"

#include <QSqlQuery>

namespace lurova::server {
namespace {

constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kSessionLifetime = 60 * 24 * 60 * kMinute;
constexpr qint64 kVerificationLifetime = 24 * 60 * kMinute;
constexpr qint64 kResetLifetime = 60 * kMinute;
constexpr qint64 kPhoneCodeLifetime = 10 * kMinute;
constexpr int kPhoneCodeDigits = 6;
constexpr int kFailuresAllowed = 5;
constexpr qint64 kFailureWindow = 15 * kMinute;
constexpr qsizetype kShortestPassword = 6;
constexpr qsizetype kLongestText = 320;

const QStringList kLocalProviders = {"google.com", "facebook.com", "apple.com"};

QString normalEmail(const QString& email)
{
    return email.trimmed().toLower();
}

bool looksLikeEmail(const QString& email)
{
    static const QRegularExpression pattern(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)");
    return email.size() <= kLongestText && pattern.match(email).hasMatch();
}

bool looksLikePhone(const QString& phone)
{
    static const QRegularExpression pattern(R"(^\+?[0-9]{6,15}$)");
    return pattern.match(phone).hasMatch();
}

QString passwordProblem(const QString& password)
{
    if (password.size() < kShortestPassword)
        return QString("The password needs at least %1 characters").arg(kShortestPassword);
    if (password.size() > kLongestText)
        return "The password is too long";
    return {};
}

} // namespace

Accounts::Accounts(Database& database, const Outbox& outbox, QString publicAddress, QByteArray localKey,
                   Now now)
    : m_database(database), m_outbox(outbox), m_publicAddress(std::move(publicAddress)),
      m_localKey(std::move(localKey)), m_now(std::move(now))
{}

bool Accounts::isThrottled(const QString& name)
{
    bool throttled = false;
    m_database.read([&] {
        QSqlQuery query = m_database.run("SELECT failures, since FROM attempts WHERE name = ?", {name});
        throttled = query.next() && query.value(0).toInt() >= kFailuresAllowed &&
                    query.value(1).toLongLong() + kFailureWindow > m_now();
    });
    return throttled;
}

void Accounts::noteFailure(const QString& name)
{
    const qint64 now = m_now();
    m_database.write([&] {
        m_database.run("DELETE FROM attempts WHERE name = ? AND since + ? <= ?", {name, kFailureWindow, now});
        m_database.run(
            "INSERT INTO attempts (name, failures, since) VALUES (?, 1, ?) ON CONFLICT (name) DO UPDATE "
            "SET failures = attempts.failures + 1",
            {name, now});
    });
}

void Accounts::storeSecret(const QString& kind, const QString& secret, const QString& uid,
                           const QString& detail, qint64 lifetimeMilliseconds)
{
    const qint64 now = m_now();
    m_database.write([&] {
        m_database.run("DELETE FROM secrets WHERE expires <= ?", {now});
        m_database.run(
            "INSERT INTO secrets (hash, kind, uid, detail, expires, tries) VALUES (?, ?, ?, ?, ?, 0)",
            {secretDigest(secret), kind, uid.isNull() ? QString("") : uid,
             detail.isNull() ? QString("") : detail, now + lifetimeMilliseconds});
    });
}

// The user id that a secret of that kind belongs to, using it up.
std::optional<QString> Accounts::takeSecret(const QString& kind, const QString& secret, QString* detail)
{
    std::optional<QString> uid;
    const qint64 now = m_now();
    m_database.write([&] {
        QSqlQuery query =
            m_database.run("SELECT uid, detail FROM secrets WHERE hash = ? AND kind = ? AND expires > ?",
                           {secretDigest(secret), kind, now});
        if (!query.next())
            return;
        uid = query.value(0).toString();
        if (detail)
            *detail = query.value(1).toString();
        query.finish();
        m_database.run("DELETE FROM secrets WHERE hash = ?", {secretDigest(secret)});
    });
    return uid;
}

Outcome Accounts::newSession(const QString& uid)
{
    const QString token = randomToken();
    storeSecret("session", token, uid, {}, kSessionLifetime);
    return {.uid = uid, .token = token};
}

QString Accounts::createAccount(const QString& email, const QString& passwordHash, const QString& phone)
{
    const QString uid = randomToken().left(28);
    m_database.write([&] {
        m_database.run("INSERT INTO accounts (uid, email, email_verified, password_hash, phone, created) "
                       "VALUES (?, ?, 0, ?, ?, ?)",
                       {uid, email.isEmpty() ? QVariant() : email,
                        passwordHash.isEmpty() ? QVariant() : passwordHash,
                        phone.isEmpty() ? QVariant() : phone, m_now()});
    });
    return uid;
}

std::optional<QString> Accounts::uidOfEmail(const QString& email)
{
    std::optional<QString> uid;
    m_database.read([&] {
        QSqlQuery query = m_database.run("SELECT uid FROM accounts WHERE email = ?", {normalEmail(email)});
        if (query.next())
            uid = query.value(0).toString();
    });
    return uid;
}

std::optional<Account> Accounts::account(const QString& uid)
{
    std::optional<Account> found;
    m_database.read([&] {
        QSqlQuery query = m_database.run(
            "SELECT email, email_verified, password_hash, phone FROM accounts WHERE uid = ?", {uid});
        if (!query.next())
            return;
        Account account{.uid = uid,
                        .email = query.value(0).toString(),
                        .emailVerified = query.value(1).toInt() != 0,
                        .phone = query.value(3).toString()};
        if (!query.value(2).isNull())
            account.providers << "password";
        if (!account.phone.isEmpty())
            account.providers << "phone";
        query.finish();
        QSqlQuery linked =
            m_database.run("SELECT provider FROM linked_providers WHERE uid = ? ORDER BY provider", {uid});
        while (linked.next())
            account.providers << linked.value(0).toString();
        found = account;
    });
    return found;
}

Outcome Accounts::signInAnonymously()
{
    return newSession(createAccount({}, {}, {}));
}

Outcome Accounts::signUp(const QString& email, const QString& password)
{
    const QString address = normalEmail(email);
    if (!looksLikeEmail(address))
        return Outcome::refused(400, "That is not an e-mail address");
    if (const QString problem = passwordProblem(password); !problem.isEmpty())
        return Outcome::refused(400, problem);
    if (uidOfEmail(address))
        return Outcome::refused(409, "An account with that e-mail exists already");
    const QString hash = hashPassword(password);
    if (hash.isEmpty())
        return Outcome::refused(503, "The server cannot hash the password now");
    try {
        return newSession(createAccount(address, hash, {}));
    } catch (const StoreError&) {
        // Two sign-ups of one address at once: the second meets the unique e-mail.
        if (uidOfEmail(address))
            return Outcome::refused(409, "An account with that e-mail exists already");
        throw;
    }
}

Outcome Accounts::signIn(const QString& email, const QString& password)
{
    const QString address = normalEmail(email);
    const QString throttle = "sign-in " + address;
    if (isThrottled(throttle))
        return Outcome::refused(429, "Too many attempts; try again later");
    QString uid;
    QString hash;
    m_database.read([&] {
        QSqlQuery query =
            m_database.run("SELECT uid, password_hash FROM accounts WHERE email = ?", {address});
        if (query.next()) {
            uid = query.value(0).toString();
            hash = query.value(1).toString();
        }
    });
    if (uid.isEmpty() || !passwordMatches(password, hash)) {
        noteFailure(throttle);
        return Outcome::refused(401, "No account matches that e-mail and password");
    }
    return newSession(uid);
}

std::optional<Account> Accounts::accountOfToken(const QString& token)
{
    if (token.isEmpty())
        return std::nullopt;
    QString uid;
    m_database.read([&] {
        QSqlQuery query =
            m_database.run("SELECT uid FROM secrets WHERE hash = ? AND kind = 'session' AND expires > ?",
                           {secretDigest(token), m_now()});
        if (query.next())
            uid = query.value(0).toString();
    });
    return uid.isEmpty() ? std::nullopt : account(uid);
}

bool Accounts::hasSession(const QString& uid, const QString& sessionDigest)
{
    bool live = false;
    m_database.read([&] {
        live =
            m_database
                .run("SELECT 1 FROM secrets WHERE hash = ? AND kind = 'session' AND uid = ? AND expires > ?",
                     {sessionDigest, uid, m_now()})
                .next();
    });
    return live;
}

void Accounts::signOut(const QString& token)
{
    m_database.write([&] { m_database.run("DELETE FROM secrets WHERE hash = ?", {secretDigest(token)}); });
}

Outcome Accounts::sendVerificationMail(const QString& uid)
{
    const std::optional<Account> found = account(uid);
    if (!found || found->email.isEmpty())
        return Outcome::refused(400, "The account has no e-mail");
    if (isThrottled("mail " + uid))
        return Outcome::refused(429, "Too many mails; try again later");
    noteFailure("mail " + uid);
    const QString code = randomToken();
    storeSecret("verify", code, uid, found->email, kVerificationLifetime);
    const bool sent =
        m_outbox.send({.kind = "mail",
                       .to = found->email,
                       .subject = "Lurova: e-posta adresini doğrula / verify your e-mail",
                       .text = QString("Merhaba,\n\nE-posta adresini doğrulamak için bu bağlantıyı aç:\n"
                                       "To verify your e-mail, open this link:\n\n"
                                       "%1/auth/action?mode=verifyEmail&code=%2\n")
                                   .arg(m_publicAddress, code)});
    return sent ? Outcome{} : Outcome::refused(502, "The mail could not be sent");
}

Outcome Accounts::sendPasswordReset(const QString& email)
{
    const QString address = normalEmail(email);
    if (!looksLikeEmail(address))
        return Outcome::refused(400, "That is not an e-mail address");
    if (isThrottled("mail " + address))
        return Outcome::refused(429, "Too many mails; try again later");
    noteFailure("mail " + address);
    const std::optional<QString> uid = uidOfEmail(address);
    // Whether an account has this address is not told.
    if (!uid)
        return {};
    const QString code = randomToken();
    storeSecret("reset", code, *uid, address, kResetLifetime);
    const bool sent = m_outbox.send({.kind = "mail",
                                     .to = address,
                                     .subject = "Lurova: şifre sıfırlama / password reset",
                                     .text = QString("Merhaba,\n\nŞifreni sıfırlamak için bu bağlantıyı aç:\n"
                                                     "To reset your password, open this link:\n\n"
                                                     "%1/auth/action?mode=resetPassword&code=%2\n\n"
                                                     "Bu isteği sen yapmadıysan bu e-postayı yok say.\n"
                                                     "If you did not ask for this, ignore this mail.\n")
                                                 .arg(m_publicAddress, code)});
    return sent ? Outcome{} : Outcome::refused(502, "The mail could not be sent");
}

Outcome Accounts::confirmEmail(const QString& code)
{
    QString email;
    const std::optional<QString> uid = takeSecret("verify", code, &email);
    if (!uid)
        return Outcome::refused(400, "The link has expired or was used already");
    m_database.write([&] {
        m_database.run("UPDATE accounts SET email_verified = 1 WHERE uid = ? AND email = ?", {*uid, email});
    });
    return {.uid = *uid};
}

bool Accounts::isResetCode(const QString& code)
{
    bool valid = false;
    m_database.read([&] {
        valid = m_database
                    .run("SELECT 1 FROM secrets WHERE hash = ? AND kind = 'reset' AND expires > ?",
                         {secretDigest(code), m_now()})
                    .next();
    });
    return valid;
}

Outcome Accounts::resetPassword(const QString& code, const QString& password)
{
    if (const QString problem = passwordProblem(password); !problem.isEmpty())
        return Outcome::refused(400, problem);
    QString email;
    const std::optional<QString> uid = takeSecret("reset", code, &email);
    if (!uid)
        return Outcome::refused(400, "The link has expired or was used already");
    const QString hash = hashPassword(password);
    m_database.write([&] {
        // The link proves the address, so it counts as verified; every old session ends.
        m_database.run(
            "UPDATE accounts SET password_hash = ?, email_verified = 1 WHERE uid = ? AND email = ?",
            {hash, *uid, email});
        m_database.run("DELETE FROM secrets WHERE uid = ? AND kind = 'session'", {*uid});
    });
    return {.uid = *uid};
}

Outcome Accounts::sendPhoneCode(const QString& phone)
{
    if (!looksLikePhone(phone))
        return Outcome::refused(400, "That is not a phone number");
    if (isThrottled("sms " + phone))
        return Outcome::refused(429, "Too many codes; try again later");
    noteFailure("sms " + phone);
    const QString verificationId = randomToken();
    const QString code = randomDigits(kPhoneCodeDigits);
    storeSecret("phone", verificationId, {}, phone + u' ' + secretDigest(verificationId + code),
                kPhoneCodeLifetime);
    if (!m_outbox.send(
            {.kind = "sms", .to = phone, .subject = "Lurova", .text = "Lurova kodun / your code: " + code}))
        return Outcome::refused(502, "The code could not be sent");
    return {.detail = verificationId};
}

Outcome Accounts::checkPhoneCode(const QString& verificationId, const QString& code, QString& phone)
{
    const QString throttle = "code " + secretDigest(verificationId);
    if (isThrottled(throttle))
        return Outcome::refused(429, "Too many wrong codes; ask for a new one");
    QString detail;
    bool found = false;
    m_database.read([&] {
        QSqlQuery query =
            m_database.run("SELECT detail FROM secrets WHERE hash = ? AND kind = 'phone' AND expires > ?",
                           {secretDigest(verificationId), m_now()});
        if ((found = query.next()))
            detail = query.value(0).toString();
    });
    if (!found)
        return Outcome::refused(400, "The code has expired; ask for a new one");
    if (!sameSecret(detail.section(u' ', 1), secretDigest(verificationId + code))) {
        noteFailure(throttle);
        return Outcome::refused(401, "The code is wrong");
    }
    takeSecret("phone", verificationId, nullptr);
    phone = detail.section(u' ', 0, 0);
    return {};
}

Outcome Accounts::signInWithPhone(const QString& verificationId, const QString& code)
{
    QString phone;
    if (Outcome checked = checkPhoneCode(verificationId, code, phone); !checked.ok())
        return checked;
    QString uid;
    m_database.read([&] {
        QSqlQuery query = m_database.run("SELECT uid FROM accounts WHERE phone = ?", {phone});
        if (query.next())
            uid = query.value(0).toString();
    });
    return newSession(uid.isEmpty() ? createAccount({}, {}, phone) : uid);
}

Outcome Accounts::linkPhone(const QString& uid, const QString& verificationId, const QString& code)
{
    QString phone;
    if (Outcome checked = checkPhoneCode(verificationId, code, phone); !checked.ok())
        return checked;
    bool taken = false;
    m_database.write([&] {
        taken = m_database.run("SELECT 1 FROM accounts WHERE phone = ? AND uid <> ?", {phone, uid}).next();
        if (!taken)
            m_database.run("UPDATE accounts SET phone = ? WHERE uid = ?", {phone, uid});
    });
    return taken ? Outcome::refused(409, "Another account has that phone number") : Outcome{.uid = uid};
}

Outcome Accounts::linkPassword(const QString& uid, const QString& email, const QString& password)
{
    const QString address = normalEmail(email);
    if (!looksLikeEmail(address))
        return Outcome::refused(400, "That is not an e-mail address");
    if (const QString problem = passwordProblem(password); !problem.isEmpty())
        return Outcome::refused(400, problem);
    const std::optional<Account> current = account(uid);
    if (current && current->providers.contains("password"))
        return Outcome::refused(409, "The account has a password already");
    if (const auto owner = uidOfEmail(address); owner && *owner != uid)
        return Outcome::refused(409, "Another account has that e-mail");
    const QString hash = hashPassword(password);
    m_database.write([&] {
        m_database.run("UPDATE accounts SET email = ?, password_hash = ?, email_verified = 0 WHERE uid = ?",
                       {address, hash, uid});
    });
    return {.uid = uid};
}

QString Accounts::localProof(const QByteArray& key, const QString& provider, const QString& email)
{
    return keyedDigest(key, provider + u'\n' + normalEmail(email));
}

bool Accounts::isLocalProof(const QString& provider, const QString& email, const QString& proof) const
{
    return !m_localKey.isEmpty() && kLocalProviders.contains(provider) &&
           looksLikeEmail(normalEmail(email)) && sameSecret(proof, localProof(m_localKey, provider, email));
}

Outcome Accounts::signInLocal(const QString& provider, const QString& email, const QString& proof)
{
    if (m_localKey.isEmpty())
        return Outcome::refused(403, "This server does not accept that provider");
    if (!isLocalProof(provider, email, proof))
        return Outcome::refused(401, "The credential is not valid");
    QString uid;
    m_database.read([&] {
        QSqlQuery query =
            m_database.run("SELECT uid FROM linked_providers WHERE provider = ? AND subject = ?",
                           {provider, normalEmail(email)});
        if (query.next())
            uid = query.value(0).toString();
    });
    if (uid.isEmpty()) {
        uid = createAccount({}, {}, {});
        m_database.write([&] {
            m_database.run("INSERT INTO linked_providers (uid, provider, subject) VALUES (?, ?, ?)",
                           {uid, provider, normalEmail(email)});
        });
    }
    return newSession(uid);
}

Outcome Accounts::linkLocal(const QString& uid, const QString& provider, const QString& email,
                            const QString& proof)
{
    if (m_localKey.isEmpty())
        return Outcome::refused(403, "This server does not accept that provider");
    if (!isLocalProof(provider, email, proof))
        return Outcome::refused(401, "The credential is not valid");
    bool taken = false;
    m_database.write([&] {
        taken = m_database
                    .run("SELECT 1 FROM linked_providers WHERE provider = ? AND subject = ? AND uid <> ?",
                         {provider, normalEmail(email), uid})
                    .next();
        if (!taken)
            m_database.run("INSERT INTO linked_providers (uid, provider, subject) VALUES (?, ?, ?) "
                           "ON CONFLICT (uid, provider) DO UPDATE SET subject = excluded.subject",
                           {uid, provider, normalEmail(email)});
    });
    return taken ? Outcome::refused(409, "That credential belongs to another account") : Outcome{.uid = uid};
}

Outcome Accounts::unlink(const QString& uid, const QString& provider)
{
    const std::optional<Account> current = account(uid);
    if (!current || !current->providers.contains(provider))
        return Outcome::refused(400, "The account has no such provider");
    if (current->providers.size() < 2)
        return Outcome::refused(409, "The only provider of an account cannot be unlinked");
    m_database.write([&] {
        if (provider == "password")
            m_database.run(
                "UPDATE accounts SET password_hash = NULL, email = NULL, email_verified = 0 WHERE uid = ?",
                {uid});
        else if (provider == "phone")
            m_database.run("UPDATE accounts SET phone = NULL WHERE uid = ?", {uid});
        else
            m_database.run("DELETE FROM linked_providers WHERE uid = ? AND provider = ?", {uid, provider});
    });
    return {.uid = uid};
}

Outcome Accounts::deleteAccount(const QString& uid)
{
    m_database.write([&] {
        m_database.run("DELETE FROM secrets WHERE uid = ?", {uid});
        m_database.run("DELETE FROM linked_providers WHERE uid = ?", {uid});
        m_database.run("DELETE FROM accounts WHERE uid = ?", {uid});
    });
    return {.uid = uid};
}

QStringList Accounts::providersOfEmail(const QString& email)
{
    const std::optional<QString> uid = uidOfEmail(email);
    QStringList providers;
    if (uid) {
        if (const auto found = account(*uid))
            providers = found->providers;
    }
    m_database.read([&] {
        QSqlQuery query =
            m_database.run("SELECT provider FROM linked_providers WHERE subject = ? ORDER BY provider",
                           {normalEmail(email)});
        while (query.next()) {
            if (!providers.contains(query.value(0).toString()))
                providers << query.value(0).toString();
        }
    });
    providers.removeAll("phone");
    return providers;
}

} // namespace lurova::server
