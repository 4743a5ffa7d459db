/*
 * Turns account operations into JSON requests on the shared ServerSession and keeps the signed-in
 * user in step with the answers. Most operations go through post(), which checks the reply and,
 * for a sign-in, stores the account in the session before the user here. reload() then fills in
 * the details, and linking or unlinking ends with it too. The session and the user are set and
 * cleared together, session first, so that listeners of stateChanged() find both in agreement.
 * Refusals reach the caller as an AuthResult, not as an exception.
 */
#include "core/online/AuthClient.h"

#include "core/online/ServerSession.h"
#include "platform/Async.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <nlohmann/json.hpp>

namespace lurova {
namespace {

using Json = nlohmann::json;

QByteArray body(const Json& value)
{
    return QByteArray::fromStdString(value.dump());
}

std::string text(const QString& value)
{
    return value.toStdString();
}

// Members of the server's answers, read without trusting their types.
QString textOf(const Json& answer, const char* name)
{
    // A missing member and one of the wrong type both read as a null string: {"uid": 7} gives the
    // same as {}. Callers therefore need only test for emptiness.
    const auto found = answer.is_object() ? answer.find(name) : answer.end();
    return answer.is_object() && found != answer.end() && found->is_string()
               ? QString::fromStdString(found->get<std::string>())
               : QString();
}

// Only a JSON true counts; the string "true", the number 1 and a missing member all give false, so
// no odd answer can grant a flag such as isAdministrator.
bool flagOf(const Json& answer, const char* name)
{
    const auto found = answer.is_object() ? answer.find(name) : answer.end();
    return answer.is_object() && found != answer.end() && found->is_boolean() && found->get<bool>();
}

AuthUser userOf(const Json& answer)
{
    AuthUser user{.uid = textOf(answer, "uid"),
                  .email = textOf(answer, "email"),
                  .emailVerified = flagOf(answer, "emailVerified"),
                  .phoneNumber = textOf(answer, "phoneNumber"),
                  .isAnonymous = flagOf(answer, "isAnonymous"),
                  .isAdministrator = flagOf(answer, "isAdministrator")};
    // The contains() test must come first: on a const Json, operator[] with a missing key is
    // undefined. Entries that are not strings are passed over and the rest kept.
    if (answer.contains("providers") && answer["providers"].is_array()) {
        for (const Json& provider : answer["providers"]) {
            if (provider.is_string())
                user.providers << QString::fromStdString(provider.get<std::string>());
        }
    }
    return user;
}

// The last argument turns exceptions off: malformed or empty text gives a discarded value, for
// which is_object() is false. Callers test that instead of catching.
Json parsed(const QByteArray& text)
{
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

// The reason stays empty unless the body is a JSON object with a string under "error", as with a
// proxy's HTML page or no reply; the error and the status are filled from the response regardless.
AuthResult refused(const HttpResponse& response)
{
    return {.error = ServerSession::describe(response),
            .status = response.status,
            .reason = textOf(parsed(response.body), "error")};
}

} // namespace

AuthClient::AuthClient(ServerSession& session) : m_session(session)
{
    // The session keeps only the uid, so the other fields hold their defaults here until a
    // reload() succeeds.
    if (m_session.isSignedIn())
        m_user = AuthUser{.uid = m_session.uid()};
}

bool AuthClient::offersLocalProviders() const
{
    return m_session.link().isOwn && !m_session.link().localKey.isEmpty();
}

QString AuthClient::outboxFolder() const
{
    return m_session.link().outboxFolder;
}

void AuthClient::setUser(std::optional<AuthUser> user)
{
    // Only presence and uid count as a change. When reload() replaces {uid} with the full account
    // of the same uid, stateChanged() stays quiet and detailsRead() tells of the new fields. The
    // user is stored before the signal, since listeners read currentUser().
    const bool changed = user.has_value() != m_user.has_value() || (user && user->uid != m_user->uid);
    m_user = std::move(user);
    if (changed)
        emit stateChanged();
}

// With signsIn the answer must carry a uid and a token, and the account changes; without it the
// account is left alone. The handler uses this client, whose life is separate from the owner's,
// hence whileAlive().
void AuthClient::post(const QString& route, const QByteArray& content, QObject* owner, Done done,
                      bool signsIn)
{
    m_session.send(
        m_session.request("POST", route, content), owner,
        whileAlive(this, std::function<void(const HttpResponse&)>(
                             [this, done = std::move(done), signsIn](const HttpResponse& response) {
                                 const Json answer = parsed(response.body);
                                 // A good status is not enough: a reply such as null or a web page
                                 // is no JSON object and ends as a failure, with that good status
                                 // in the result.
                                 if (!response.ok() || !answer.is_object())
                                     return done(refused(response));
                                 AuthResult result{.ok = true};
                                 // Filled for requestPhoneCode(), to be handed back to
                                 // signInWithPhoneCode() or linkPhoneCode(); answers without the
                                 // member leave it null.
                                 result.detail = textOf(answer, "verificationId");
                                 if (!signsIn)
                                     return done(result);
                                 const QString uid = textOf(answer, "uid");
                                 const QString token = textOf(answer, "token");
                                 // An answer without an account came from something else on the way:
                                 // signing in as nobody would leave the user stuck outside.
                                 if (uid.isEmpty() || token.isEmpty())
                                     return done({.error = QStringLiteral("The answer holds no account")});
                                 // The token goes in before setUser(), because listeners may send
                                 // requests from within stateChanged(), and because reload() below
                                 // gives up when the session is not signed in.
                                 m_session.setAccount(uid, token);
                                 // The full account follows; the sign-in is reported at once.
                                 setUser(AuthUser{.uid = uid});
                                 // The caller's done waits for this read, so the details are
                                 // normally there when it runs. It gets the sign-in's own result:
                                 // a failed read does not turn the sign-in into a failure.
                                 reload(this, [done, result](const AuthResult&) { done(result); });
                             })));
}

void AuthClient::signInWithEmail(const QString& email, const QString& password, QObject* owner, Done done)
{
    post("/auth/signin", body({{"email", text(email)}, {"password", text(password)}}), owner, std::move(done),
         true);
}

void AuthClient::signInAnonymously(QObject* owner, Done done)
{
    post("/auth/anonymous", {}, owner, std::move(done), true);
}

void AuthClient::createUserWithEmail(const QString& email, const QString& password, QObject* owner, Done done)
{
    post("/auth/signup", body({{"email", text(email)}, {"password", text(password)}}), owner, std::move(done),
         true);
}

void AuthClient::requestPhoneCode(const QString& phoneNumber, QObject* owner, Done done)
{
    // Asking for a code signs nobody in, so signsIn is false and the current account, if there is
    // one, stays.
    post("/auth/phone", body({{"phoneNumber", text(phoneNumber)}}), owner, std::move(done), false);
}

void AuthClient::signInWithPhoneCode(const QString& verificationId, const QString& code, QObject* owner,
                                     Done done)
{
    post("/auth/phone/signin", body({{"verificationId", text(verificationId)}, {"code", text(code)}}), owner,
         std::move(done), true);
}

QString AuthClient::localProof(const QString& provider, const QString& email) const
{
    // The same keyed digest as the server's: the key lives only in this process.
    const QByteArray key =
        QCryptographicHash::hash(m_session.link().localKey, QCryptographicHash::Blake2b_256);
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash((provider + u'\n' + email.trimmed().toLower()).toUtf8(), key,
                                         QCryptographicHash::Sha256)
            .toHex());
}

void AuthClient::signInWithLocalProvider(const QString& provider, const QString& email, QObject* owner,
                                         Done done)
{
    post("/auth/local",
         body({{"provider", text(provider)},
               {"email", text(email)},
               {"proof", text(localProof(provider, email))}}),
         owner, std::move(done), true);
}

void AuthClient::linkPassword(const QString& email, const QString& password, QObject* owner, Done done)
{
    // The account is read again whether or not the link succeeded, so currentUser() has the
    // server's list of providers before done runs. What done receives is the outcome of the link,
    // not of the read.
    post(
        "/auth/link", body({{"provider", "password"}, {"email", text(email)}, {"password", text(password)}}),
        owner,
        [this, done = std::move(done)](const AuthResult& result) {
            reload(this, [done, result](auto&) { done(result); });
        },
        false);
}

void AuthClient::linkPhoneCode(const QString& verificationId, const QString& code, QObject* owner, Done done)
{
    // Takes the verification id from requestPhoneCode(), like the sign-in by code, but adds the
    // phone to the account already signed in, so no new token is expected.
    post(
        "/auth/link",
        body({{"provider", "phone"}, {"verificationId", text(verificationId)}, {"code", text(code)}}), owner,
        [this, done = std::move(done)](const AuthResult& result) {
            reload(this, [done, result](auto&) { done(result); });
        },
        false);
}

void AuthClient::linkLocalProvider(const QString& provider, const QString& email, QObject* owner, Done done)
{
    post(
        "/auth/link",
        body({{"provider", text(provider)},
              {"email", text(email)},
              {"proof", text(localProof(provider, email))}}),
        owner,
        [this, done = std::move(done)](const AuthResult& result) {
            reload(this, [done, result](auto&) { done(result); });
        },
        false);
}

// The provider is not struck from the local list; the reload() brings the list as the server now
// holds it.
void AuthClient::unlink(const QString& provider, QObject* owner, Done done)
{
    post(
        "/auth/unlink", body({{"provider", text(provider)}}), owner,
        [this, done = std::move(done)](const AuthResult& result) {
            reload(this, [done, result](auto&) { done(result); });
        },
        false);
}

void AuthClient::fetchProvidersForEmail(const QString& email, QObject* owner, Providers done)
{
    const QString route = "/auth/providers?email=" + QString::fromLatin1(QUrl::toPercentEncoding(email));
    m_session.send(m_session.request("GET", route), owner,
                   [done = std::move(done)](const HttpResponse& response) {
                       const Json answer = parsed(response.body);
                       // A failure gives nullopt, while an empty list means that the server
                       // answered and named no provider. The caller must keep the two apart.
                       if (!response.ok() || !answer.is_object() || !answer.contains("providers"))
                           return done(std::nullopt, ServerSession::describe(response));
                       QStringList providers;
                       for (const Json& provider : answer["providers"]) {
                           if (provider.is_string())
                               providers << QString::fromStdString(provider.get<std::string>());
                       }
                       done(providers, {});
                   });
}

void AuthClient::sendEmailVerification(QObject* owner, Done done)
{
    post("/auth/verify-email", {}, owner, std::move(done), false);
}

void AuthClient::sendPasswordResetEmail(const QString& email, QObject* owner, Done done)
{
    post("/auth/reset", body({{"email", text(email)}}), owner, std::move(done), false);
}

void AuthClient::reload(QObject* owner, Done done)
{
    if (!m_session.isSignedIn()) {
        // Queued, so that done runs after reload() has returned, as it does when a request is
        // sent; callers need not expect a call from within their own.
        QMetaObject::invokeMethod(
            owner, [done] { done({.error = "Nobody is signed in"}); }, Qt::QueuedConnection);
        return;
    }
    m_session.send(
        m_session.request("GET", "/auth/user"), owner,
        whileAlive(this, std::function<void(const HttpResponse&)>([this, done](const HttpResponse& response) {
                       const Json answer = parsed(response.body);
                       // Only a 401 ends the sign-in. Other failures, such as status 0 when
                       // offline, leave the kept account in place, so starting without a network
                       // signs nobody out. The 401 is still reported as refused below.
                       if (response.status == 401) {
                           // The server forgot the token (expired, or the account was deleted elsewhere).
                           m_session.setAccount({}, {});
                           setUser(std::nullopt);
                       }
                       if (!response.ok() || !answer.is_object())
                           return done(refused(response));
                       // The user must be stored before detailsRead(), whose listeners look up the
                       // e-mail address in currentUser().
                       setUser(userOf(answer));
                       emit detailsRead();
                       done({.ok = true});
                   })));
}

void AuthClient::deleteUser(QObject* owner, Done done)
{
    m_session.send(
        m_session.request("DELETE", "/auth/user"), owner,
        whileAlive(this, std::function<void(const HttpResponse&)>([this, done](const HttpResponse& response) {
                       // The account is forgotten here only once the server has confirmed; after a
                       // refusal the user is still signed in and can try again.
                       if (!response.ok())
                           return done(refused(response));
                       m_session.setAccount({}, {});
                       setUser(std::nullopt);
                       done({.ok = true});
                   })));
}

void AuthClient::signOut()
{
    // The request is built before the account is cleared, while the session still has the token to
    // end. Its answer is ignored: signing out here neither waits for the server nor depends on it.
    if (m_session.isSignedIn())
        m_session.send(m_session.request("POST", "/auth/signout"), this, [](const HttpResponse&) {});
    m_session.setAccount({}, {});
    setUser(std::nullopt);
}

} // namespace lurova
