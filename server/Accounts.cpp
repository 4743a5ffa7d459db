/*
 * Keeps the accounts and the ways into them: password, phone code, local provider or no credential
 * at all. Each sign-in ends in newSession, which hands out a random token and stores only its
 * digest in the secrets table, where mailed links, phone codes and panel unlocks lie too, told
 * apart by kind and expiry. Attempts are counted by name in another table: isThrottled is asked
 * before the work, and noteFailure records what counts. Expected refusals come back as an Outcome
 * with a status number, while a StoreError from the database passes through unless signUp can
 * explain it.
 */
#include "server/Accounts.h"

#include "server/Database.h"
#include "server/Outbox.h"
#include "server/Secrets.h"

#include <QSqlQuery>

namespace lurova::server {
namespace {

// Times are in milliseconds, like the clock that they are added to.
constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kHour = 60 * kMinute;
// 60 days. It runs from the sign-in, and using the token does not extend it. The product,
// 5,184,000,000, does not fit in 32 bits, so these must stay qint64.
constexpr qint64 kSessionLifetime = 60 * 24 * 60 * kMinute;
constexpr qint64 kVerificationLifetime = 24 * 60 * kMinute;
constexpr qint64 kResetLifetime = 60 * kMinute;
constexpr qint64 kPhoneCodeLifetime = 10 * kMinute;
// Six digits give a million codes. checkPhoneCode counts the wrong tries for each verification id,
// so that they cannot simply be gone through.
constexpr int kPhoneCodeDigits = 6;
// Sign-in guesses: an address from one source gets kFailuresAllowed; one source gets this many for all the
// addresses it tries; an address from everywhere gets a few a minute, so that strangers can hold its owner
// back for a minute at most; and the whole server has a ceiling.
constexpr int kGuessesPerSource = 20;
constexpr int kGuessesPerAddress = 10;
constexpr qint64 kAddressWindow = kMinute;
constexpr int kGuessesEverywhere = 1000;
constexpr qsizetype kShortestPassword = 6;
// Limits both addresses and passwords, so that neither the pattern match nor the hashing gets a
// text of unlimited length.
constexpr qsizetype kLongestText = 320;

// "password" and "phone" do not belong here: they live in columns of the account, while these
// names lie in linked_providers.
const QStringList kLocalProviders = {"google.com", "facebook.com", "apple.com"};

QString normalEmail(const QString& email)
{
    return email.trimmed().toLower();
}

// An address that starts with "-" would read as an option to the outbox command.
bool looksLikeEmail(const QString& email)
{
    static const QRegularExpression pattern(R"(^[^@\s-][^@\s]*@[^@\s]+\.[^@\s]+$)");
    return email.size() <= kLongestText && pattern.match(email).hasMatch();
}

// Checked against an unknown address, so that it takes as long to refuse as a known one.
const QString& standInHash()
{
    // Made at the first call and then kept. The token behind it is thrown away, so no one is told
    // a password that fits.
    static const QString hash = hashPassword(randomToken());
    return hash;
}

// A request without a source still gets a name, so that its failed sign-ins are counted together
// and not left out.
QString sourceName(const QString& source)
{
    return source.isEmpty() ? QString("this server") : source;
}

bool looksLikePhone(const QString& phone)
{
    // No spaces may pass, because the stored detail of a phone code is split at its first space.
    static const QRegularExpression pattern(R"(^\+?[0-9]{6,15}$)");
    return pattern.match(phone).hasMatch();
}

// An empty result means that the password will do; otherwise it is the text of the refusal. Sizes
// count UTF-16 units, so a character outside the basic plane counts as two.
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
                   Now now, Limits limits)
    : m_database(database), m_outbox(outbox), m_publicAddress(std::move(publicAddress)),
      m_localKey(std::move(localKey)), m_now(std::move(now)), m_limits(limits)
{}

// Tells whether `name` has used up its attempts, without counting this one. The window starts at
// the first attempt and later ones do not move it: with 10 allowed a minute, a first failure at 0
// s and a tenth at 20 s block the name until 60 s.
bool Accounts::isThrottled(const QString& name, int allowed, qint64 window)
{
    // A limit of zero or less means no limit.
    if (allowed <= 0)
        return false;
    bool throttled = false;
    m_database.read([&] {
        QSqlQuery query = m_database.run("SELECT failures, since FROM attempts WHERE name = ?", {name});
        throttled = query.next() && query.value(0).toInt() >= allowed &&
                    query.value(1).toLongLong() + window > m_now();
    });
    return throttled;
}

// Counts one attempt, and not failures only: mails, codes and new accounts are counted here too.
// The window must be the one that isThrottled gets for the same name, or the count would end at
// another time than the block.
void Accounts::noteFailure(const QString& name, qint64 window)
{
    const qint64 now = m_now();
    m_database.write([&] {
        // Drops the row once its window is over, so that the insert below starts again at 1.
        // Without this an old count would go on growing from its old start.
        m_database.run("DELETE FROM attempts WHERE name = ? AND since + ? <= ?", {name, window, now});
        // Insert and increase are one statement, so two failures at once are both counted.
        m_database.run(
            "INSERT INTO attempts (name, failures, since) VALUES (?, 1, ?) ON CONFLICT (name) DO UPDATE "
            "SET failures = attempts.failures + 1",
            {name, now});
    });
}

// Only the digest is kept, so the caller must pass on the plain secret now; it cannot be read back
// later.
void Accounts::storeSecret(const QString& kind, const QString& secret, const QString& uid,
                           const QString& detail, qint64 lifetimeMilliseconds)
{
    const qint64 now = m_now();
    m_database.write([&] {
        // Clears expired secrets of every kind, not just this one. Readers still compare the
        // expiry themselves, since a row stays until the next secret is stored.
        m_database.run("DELETE FROM secrets WHERE expires <= ?", {now});
        // A session has no detail and a phone code has no user yet. A null QString is replaced by
        // an empty one, so that the column gets text and not NULL.
        m_database.run(
            "INSERT INTO secrets (hash, kind, uid, detail, expires, tries) VALUES (?, ?, ?, ?, ?, 0)",
            {secretDigest(secret), kind, uid.isNull() ? QString("") : uid,
             detail.isNull() ? QString("") : detail, now + lifetimeMilliseconds});
    });
}

// The user id that a secret of that kind belongs to, using it up.
std::optional<QString> Accounts::takeSecret(const QString& kind, const QString& secret, QString* detail)
{
    // Stays empty when the secret is unknown, expired, used already or of another kind; the caller
    // cannot tell which.
    std::optional<QString> uid;
    const qint64 now = m_now();
    // Looking up and deleting share one write, so that a link opened twice at once is not accepted
    // twice.
    m_database.write([&] {
        QSqlQuery query =
            m_database.run("SELECT uid, detail FROM secrets WHERE hash = ? AND kind = ? AND expires > ?",
                           {secretDigest(secret), kind, now});
        // Leaves only the lambda; the function then returns the empty uid.
        if (!query.next())
            return;
        uid = query.value(0).toString();
        if (detail)
            *detail = query.value(1).toString();
        // Ends the open SELECT before the row that it stands on is deleted.
        query.finish();
        m_database.run("DELETE FROM secrets WHERE hash = ?", {secretDigest(secret)});
    });
    return uid;
}

// The last step of each sign-in. Earlier sessions of the account stay, so several devices can be
// signed in at once.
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
        // Empty values go in as NULL. The e-mail is unique, and many accounts may have none, which
        // equal empty strings would not allow; account() also takes a hash that is not NULL for a
        // password. A new address starts out unverified.
        m_database.run("INSERT INTO accounts (uid, email, email_verified, password_hash, phone, created) "
                       "VALUES (?, ?, 0, ?, ?, ?)",
                       {uid, email.isEmpty() ? QVariant() : email,
                        passwordHash.isEmpty() ? QVariant() : passwordHash,
                        phone.isEmpty() ? QVariant() : phone, m_now()});
    });
    return uid;
}

// Finds an address whether or not it has been verified, so a mere claim also keeps others from
// signing up with it.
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

// Gathers the account from two tables. The providers are listed with "password" first, then
// "phone", then the linked ones by name; unlink counts this list to see whether a way in would
// remain.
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
        // The hash decides, not the e-mail: an address by itself is no way to sign in.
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

// Only asks, and returns nothing when the account may be made. noteNewAccount does the counting,
// so each caller must call both, in this order.
std::optional<Outcome> Accounts::refusesNewAccount(const QString& source)
{
    // The app's own server has one user, on loopback: only a shared server counts its newcomers.
    if (!m_localKey.isEmpty())
        return std::nullopt;
    // A request without a source has no counter of its own and falls under the total for the
    // server. Either limit is switched off by a value of zero or less.
    if ((!source.isEmpty() &&
         isThrottled("new accounts from " + source, m_limits.signUpsPerAddress, kHour)) ||
        isThrottled("new accounts", m_limits.signUpsPerHour, kHour))
        return Outcome::refused(429, "Too many new accounts; try again later");
    return std::nullopt;
}

// Counts under the same names and window that refusesNewAccount reads. A limit that is switched
// off is not counted at all.
void Accounts::noteNewAccount(const QString& source)
{
    if (!m_localKey.isEmpty())
        return;
    if (!source.isEmpty() && m_limits.signUpsPerAddress > 0)
        noteFailure("new accounts from " + source, kHour);
    if (m_limits.signUpsPerHour > 0)
        noteFailure("new accounts", kHour);
}

// Makes a new account at each call. Until a phone, password or provider is linked, the returned
// token is the only way into it.
Outcome Accounts::signInAnonymously(const QString& source)
{
    if (const auto refused = refusesNewAccount(source))
        return *refused;
    noteNewAccount(source);
    return newSession(createAccount({}, {}, {}));
}

Outcome Accounts::signUp(const QString& email, const QString& password, const QString& source)
{
    const QString address = normalEmail(email);
    if (!looksLikeEmail(address))
        return Outcome::refused(400, "That is not an e-mail address");
    // The form of address and password is checked first, so that a typing mistake does not use up
    // one of the sign-ups allowed per hour.
    if (const QString problem = passwordProblem(password); !problem.isEmpty())
        return Outcome::refused(400, problem);
    if (const auto refused = refusesNewAccount(source))
        return *refused;
    // Counted before the account exists, so a sign-up that ends with a taken address counts as
    // well.
    noteNewAccount(source);
    // Hashed before the address is looked up, so that a known address takes as long as a new one.
    const QString hash = hashPassword(password);
    // An empty hash means that hashing failed. Stored, it would become NULL and leave an account
    // that its password cannot open.
    if (hash.isEmpty())
        return Outcome::refused(503, "The server cannot hash the password now");
    // Answers the usual case of a taken address without an exception. It cannot rule out a sign-up
    // that arrives between this look and the insert, which the catch below handles.
    if (uidOfEmail(address))
        return Outcome::refused(409, "An account with that e-mail exists already");
    try {
        return newSession(createAccount(address, hash, {}));
    } catch (const StoreError&) {
        // Two sign-ups of one address at once: the second meets the unique e-mail.
        if (uidOfEmail(address))
            return Outcome::refused(409, "An account with that e-mail exists already");
        // The address is still free, so the store failed for some other reason, and the caller has
        // to learn of it.
        throw;
    }
}

Outcome Accounts::signIn(const QString& email, const QString& password, const QString& source)
{
    // The counters are named by the normal form, so writing the address in other letter case gives
    // no fresh guesses.
    const QString address = normalEmail(email);
    // A stranger's guesses hold back the guesser, and the owner only briefly.
    const QString fromHere = "sign-in " + address + " from " + sourceName(source);
    const QString fromSource = "sign-in from " + sourceName(source);
    const QString ofAddress = "sign-in " + address;
    const QString everywhere = "sign-in anywhere";
    // Asked before any hashing, so a blocked guess costs only a few lookups. The last two use the
    // one-minute window, the first two the default one.
    if (isThrottled(fromHere) || isThrottled(fromSource, kGuessesPerSource) ||
        isThrottled(ofAddress, kGuessesPerAddress, kAddressWindow) ||
        isThrottled(everywhere, kGuessesEverywhere, kAddressWindow))
        return Outcome::refused(429, "Too many attempts; try again later");
    QString uid;
    QString hash;
    // The read ends before the password is checked, so the database is not held during the slow
    // hashing.
    m_database.read([&] {
        QSqlQuery query =
            m_database.run("SELECT uid, password_hash FROM accounts WHERE email = ?", {address});
        if (query.next()) {
            uid = query.value(0).toString();
            hash = query.value(1).toString();
        }
    });
    // An unknown address is checked against a stand-in, so that it is refused as slowly as a known one.
    const bool matches = passwordMatches(password, uid.isEmpty() || hash.isEmpty() ? standInHash() : hash);
    if (uid.isEmpty() || hash.isEmpty() || !matches) {
        // One wrong guess counts under all four names. A successful sign-in neither counts nor
        // clears earlier failures, which simply run out with their windows.
        noteFailure(fromHere);
        noteFailure(fromSource);
        noteFailure(ofAddress, kAddressWindow);
        noteFailure(everywhere, kAddressWindow);
        // The answer is the same for an unknown address, an account without a password and a wrong
        // password.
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
        // The kind is part of the question, so a mailed code or a verification id does not pass
        // for a session token.
        QSqlQuery query =
            m_database.run("SELECT uid FROM secrets WHERE hash = ? AND kind = 'session' AND expires > ?",
                           {secretDigest(token), m_now()});
        if (query.next())
            uid = query.value(0).toString();
    });
    return uid.isEmpty() ? std::nullopt : account(uid);
}

// Takes the digest, not the token, so a caller that has kept only the digest can ask again later
// whether the session still lives. The uid must match as well.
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

// The prefix gives the unlock a digest of its own, beside the row of the session. isPanelUnlocked
// and signOut must build the same text, or they would not find it. The unlock belongs to this
// session and not to the user's other ones.
void Accounts::unlockPanel(const QString& uid, const QString& sessionToken)
{
    storeSecret("panel", "panel " + sessionToken, uid, {}, kSessionLifetime);
}

// Looks at the panel row alone; whether the session itself still lives is for accountOfToken to
// say.
bool Accounts::isPanelUnlocked(const QString& sessionToken)
{
    bool unlocked = false;
    m_database.read([&] {
        unlocked = m_database
                       .run("SELECT 1 FROM secrets WHERE hash = ? AND kind = 'panel' AND expires > ?",
                            {secretDigest("panel " + sessionToken), m_now()})
                       .next();
    });
    return unlocked;
}

// Ends the session and its panel unlock together. An unknown token deletes nothing and is no
// error.
void Accounts::signOut(const QString& token)
{
    m_database.write([&] {
        m_database.run("DELETE FROM secrets WHERE hash = ? OR hash = ?",
                       {secretDigest(token), secretDigest("panel " + token)});
    });
}

Outcome Accounts::sendVerificationMail(const QString& uid)
{
    const std::optional<Account> found = account(uid);
    if (!found || found->email.isEmpty())
        return Outcome::refused(400, "The account has no e-mail");
    // linkPassword counts under the same name, so both kinds of mail share one allowance per user.
    if (isThrottled("mail " + uid))
        return Outcome::refused(429, "Too many mails; try again later");
    // Counted before sending, so that mails which fail to go out use up the allowance too.
    noteFailure("mail " + uid);
    const QString code = randomToken();
    // The address goes along as the detail, so that the link later verifies this address and not
    // one that the account has taken on since.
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
    // Counted before the lookup, so that an unknown address is held back after as many requests as
    // a known one and the 429 does not tell them apart.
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

// Serves two kinds of code, because both mails link to mode=verifyEmail. A "verify" code marks an
// address that the account has; a "link" code gives the account the address and password that
// linkPassword set aside. Asking for the wrong kind deletes nothing, so the second takeSecret
// still finds its row.
Outcome Accounts::confirmEmail(const QString& code)
{
    QString email;
    if (const std::optional<QString> uid = takeSecret("verify", code, &email)) {
        m_database.write([&] {
            // The e-mail in the condition matters: if the account has changed its address since
            // the mail, no row matches and the new address stays unverified.
            m_database.run("UPDATE accounts SET email_verified = 1 WHERE uid = ? AND email = ?",
                           {*uid, email});
        });
        return {.uid = *uid};
    }
    QString detail;
    const std::optional<QString> uid = takeSecret("link", code, &detail);
    if (!uid)
        return Outcome::refused(400, "The link has expired or was used already");
    const QString address = detail.section(u'\n', 0, 0);
    const QString hash = detail.section(u'\n', 1);
    // Starts as success; the write below replaces it when it has to refuse. The returns in there
    // leave only the lambda.
    Outcome result{.uid = *uid};
    m_database.write([&] {
        QSqlQuery holder =
            m_database.run("SELECT uid, email_verified FROM accounts WHERE email = ?", {address});
        if (holder.next() && holder.value(0).toString() != *uid) {
            if (holder.value(1).toInt() != 0) {
                result = Outcome::refused(409, "Another account has proved that address already");
                return;
            }
            // Whoever proves the address owns it: an account that only claimed it lets go.
            const QString claimant = holder.value(0).toString();
            holder.finish();
            // The address must be released before the update below, as two accounts may not hold
            // it at once. The other account keeps its phone and linked providers, but its sessions
            // end.
            m_database.run("UPDATE accounts SET email = NULL, password_hash = NULL WHERE uid = ?",
                           {claimant});
            m_database.run("DELETE FROM secrets WHERE uid = ? AND kind IN ('session', 'panel')", {claimant});
        }
        holder.finish();
        // linkPassword has asked this already, but a second link for the same account may have
        // been confirmed since the mail went out.
        if (m_database.run("SELECT 1 FROM accounts WHERE uid = ? AND password_hash IS NOT NULL", {*uid})
                .next()) {
            result = Outcome::refused(409, "The account has a password already");
            return;
        }
        m_database.run("UPDATE accounts SET email = ?, password_hash = ?, email_verified = 1 WHERE uid = ?",
                       {address, hash, *uid});
    });
    return result;
}

// Only looks, and leaves the code in place for resetPassword to use up.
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
    // Checked before the code is taken, so that a password that is too short does not use up the
    // link.
    if (const QString problem = passwordProblem(password); !problem.isEmpty())
        return Outcome::refused(400, problem);
    QString email;
    const std::optional<QString> uid = takeSecret("reset", code, &email);
    if (!uid)
        return Outcome::refused(400, "The link has expired or was used already");
    const QString hash = hashPassword(password);
    m_database.write([&] {
        // The link proves the address, so the account is the prover's: it counts as verified and every old
        // session ends. Ways in that were added before the address was proved are not the prover's.
        QSqlQuery current =
            m_database.run("SELECT email_verified FROM accounts WHERE uid = ? AND email = ?", {*uid, email});
        // Must be read before the update below, which sets email_verified to 1 for every case.
        const bool wasProved = current.next() && current.value(0).toInt() != 0;
        current.finish();
        m_database.run(
            "UPDATE accounts SET password_hash = ?, email_verified = 1 WHERE uid = ? AND email = ?",
            {hash, *uid, email});
        if (!wasProved) {
            m_database.run("UPDATE accounts SET phone = NULL WHERE uid = ? AND email = ?", {*uid, email});
            m_database.run("DELETE FROM linked_providers WHERE uid = ?", {*uid});
        }
        // Links still waiting for confirmation go along with the sessions, so that none asked for
        // before the reset takes effect after it.
        m_database.run("DELETE FROM secrets WHERE uid = ? AND kind IN ('session', 'panel', 'link')", {*uid});
    });
    // No token is returned: the user signs in with the new password.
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
    // The id goes back to the caller and the code goes to the phone, so it takes both to sign in.
    // The detail holds the number, a space and a digest over id and code together; the same code
    // under another id gives another digest.
    storeSecret("phone", verificationId, {}, phone + u' ' + secretDigest(verificationId + code),
                kPhoneCodeLifetime);
    if (!m_outbox.send(
            {.kind = "sms", .to = phone, .subject = "Lurova", .text = "Lurova kodun / your code: " + code}))
        return Outcome::refused(502, "The code could not be sent");
    return {.detail = verificationId};
}

// Sets `phone` only on success. The number comes from the stored detail and not from the request,
// so the caller gets the one that the code was sent to.
Outcome Accounts::checkPhoneCode(const QString& verificationId, const QString& code, QString& phone)
{
    // Named by the digest, so that the plain verification id is not written to the attempts table.
    const QString throttle = "code " + secretDigest(verificationId);
    if (isThrottled(throttle))
        return Outcome::refused(429, "Too many wrong codes; ask for a new one");
    QString detail;
    bool found = false;
    // Read and not taken, so that a wrong code leaves the row for another try.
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
    // Used up only now that the code is right; the same id and code do not work a second time.
    takeSecret("phone", verificationId, nullptr);
    phone = detail.section(u' ', 0, 0);
    return {};
}

Outcome Accounts::signInWithPhone(const QString& verificationId, const QString& code, const QString& source)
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
    // A proved number that no account has is a sign-up, so the limits for new accounts apply. The
    // code is used up by now, and a refusal here means asking for another.
    if (uid.isEmpty()) {
        if (const auto refused = refusesNewAccount(source))
            return *refused;
        noteNewAccount(source);
        uid = createAccount({}, {}, phone);
    }
    return newSession(uid);
}

Outcome Accounts::linkPhone(const QString& uid, const QString& verificationId, const QString& code)
{
    QString phone;
    if (Outcome checked = checkPhoneCode(verificationId, code, phone); !checked.ok())
        return checked;
    bool taken = false;
    m_database.write([&] {
        // Check and update share one write, so that no other account takes the number in between.
        // The own uid is left out, so linking the same number again succeeds; a different number
        // replaces the old one.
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
    if (isThrottled("mail " + uid))
        return Outcome::refused(429, "Too many mails; try again later");
    noteFailure("mail " + uid);
    const QString hash = hashPassword(password);
    if (hash.isEmpty())
        return Outcome::refused(503, "The server cannot hash the password now");
    // Nothing changes until the mailed link proves the address: until then it neither signs in nor keeps
    // its owner from signing up.
    const QString code = randomToken();
    // The hash waits in the detail of the secret until confirmEmail moves it to the account, so
    // the password itself is not kept anywhere.
    storeSecret("link", code, uid, address + u'\n' + hash, kVerificationLifetime);
    const bool sent = m_outbox.send(
        {.kind = "mail",
         .to = address,
         .subject = "Lurova: e-posta adresini bağla / link your e-mail",
         .text = QString("Merhaba,\n\nBu adresi Lurova hesabına bağlamak için bu bağlantıyı aç:\n"
                         "To link this address to your Lurova account, open this link:\n\n"
                         "%1/auth/action?mode=verifyEmail&code=%2\n\n"
                         "Bu isteği sen yapmadıysan bu e-postayı yok say.\n"
                         "If you did not ask for this, ignore this mail.\n")
                     .arg(m_publicAddress, code)});
    if (!sent)
        return Outcome::refused(502, "The mail could not be sent");
    // "mailed" tells the caller that the link is still to be confirmed and the account is
    // unchanged.
    return {.uid = uid, .detail = "mailed"};
}

QString Accounts::localProof(const QByteArray& key, const QString& provider, const QString& email)
{
    // The provider is part of the digest, so a proof made for google.com does not serve for
    // apple.com. The line break keeps the two parts apart, and the address is in normal form so
    // that letter case does not matter.
    return keyedDigest(key, provider + u'\n' + normalEmail(email));
}

// An empty key switches the local providers off. The provider and the form of the address are
// checked before the proof is compared.
bool Accounts::isLocalProof(const QString& provider, const QString& email, const QString& proof) const
{
    return !m_localKey.isEmpty() && kLocalProviders.contains(provider) &&
           looksLikeEmail(normalEmail(email)) && sameSecret(proof, localProof(m_localKey, provider, email));
}

Outcome Accounts::signInLocal(const QString& provider, const QString& email, const QString& proof,
                              const QString& source)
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
        if (const auto refused = refusesNewAccount(source))
            return *refused;
        noteNewAccount(source);
        // The account gets no e-mail: the address is kept only as the subject of the provider. It
        // therefore does not take the address from someone who signs up with a password.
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
        // The own uid is left out, so linking the same credential again is no conflict.
        taken = m_database
                    .run("SELECT 1 FROM linked_providers WHERE provider = ? AND subject = ? AND uid <> ?",
                         {provider, normalEmail(email), uid})
                    .next();
        // An account has one subject for each provider: linking a second google.com address
        // replaces the first.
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
    // An account with a password and a phone can drop either, but then not the other, or no one
    // could sign in to it again.
    if (current->providers.size() < 2)
        return Outcome::refused(409, "The only provider of an account cannot be unlinked");
    m_database.write([&] {
        // The e-mail goes with the password, which frees the address for another account. The
        // verified mark is cleared too, so that an address linked later does not inherit it.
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
    // One write, with the account's row last. Deleting the secrets ends its sessions and voids its
    // mailed links; a phone code carries no uid and runs out by itself. An unknown uid deletes
    // nothing and is reported as success.
    m_database.write([&] {
        m_database.run("DELETE FROM secrets WHERE uid = ?", {uid});
        m_database.run("DELETE FROM linked_providers WHERE uid = ?", {uid});
        m_database.run("DELETE FROM accounts WHERE uid = ?", {uid});
    });
    return {.uid = uid};
}

// Joins two answers that may concern different accounts: the providers of the account with this
// e-mail, and those linked under it as subject. If one account has the address with a password and
// another has it through google.com, both names are returned, each once.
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
    // A phone may belong to the account found, but it is not a way to sign in with this address.
    providers.removeAll("phone");
    return providers;
}

} // namespace lurova::server
