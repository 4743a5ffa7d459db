/*
 * Turns one request into one answer: handle picks a branch by path, finds out who is calling,
 * passes the work to the stores and services built in the constructor, and maps their results to
 * HTTP statuses. Paths that need no session, or that bring a token of their own kind, branch off
 * before callerOf; the database, file and account routes come after it and are given the Caller
 * that the access rules judge. laneOf and bodyLimit look at the same paths separately from handle,
 * so a new path has to be fitted into all three. Exceptions from the branches end in handle, where
 * they become 503 or 500.
 */
#include "server/Api.h"

#include "server/AccessRules.h"
#include "server/Accounts.h"
#include "server/AiRelay.h"
#include "server/Database.h"
#include "server/FileStore.h"
#include "server/Outbox.h"
#include "server/Secrets.h"
#include "server/TreeStore.h"
#include "server/astrology/AstrologyService.h"
#include "server/classification/ClassifierStandIn.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace lurova::server {
namespace {

// The base of the JSON answers here, successes and failures alike; the content type is left at
// ApiResponse's default, application/json.
ApiResponse json(int status, const Json& value)
{
    return {.status = status, .body = QByteArray::fromStdString(value.dump())};
}

// The message goes into the JSON as an "error" string, so the client is shown it as written: keep
// internal details out of it, as handle does by logging the exception's text and answering with a
// fixed sentence.
ApiResponse failure(int status, const QString& message)
{
    return json(status, {{"error", message.toStdString()}});
}

// Chooses between "who are you" (401) and "not you" (403). The unknown token is tested first,
// because callerOf returns such a caller without a uid and the last line would tell it to sign in
// first, hiding that its session has ended.
ApiResponse refused(const Caller& caller)
{
    if (caller.presentedUnknownToken)
        return failure(401, "The token is not valid or has expired");
    return caller.isUser() ? failure(403, "Permission denied") : failure(401, "Sign in first");
}

// Turns an account operation's result into an answer. On failure the prepared `answer` is dropped,
// so callers may fill it before they know whether the operation worked. On success uid and token
// are added where they are set: a sign-in that yields both gives {"uid": ..., "token": ...}, and
// an operation that yields neither gives {} or just what the caller prepared.
ApiResponse outcome(const Outcome& result, Json answer = Json::object())
{
    if (!result.ok())
        return failure(result.status, result.error);
    if (!result.uid.isEmpty())
        answer["uid"] = result.uid.toStdString();
    if (!result.token.isEmpty())
        answer["token"] = result.token.toStdString();
    return json(200, answer);
}

// The title is escaped here, but `content` goes in as markup, so whoever builds it must escape the
// parts that come from a request or an error. Both are filled in by one arg call, which replaces
// the markers in a single pass: a "%1" that happens to stand inside the content is not replaced
// again.
ApiResponse page(int status, const QString& title, const QString& content)
{
    const QString html =
        QString("<!doctype html><html lang=\"tr\"><head><meta charset=\"utf-8\">"
                "<meta name=\"viewport\" content=\"width=device-width\"><title>%1</title>"
                "<style>body{background:#0E0A1F;color:#F4EFFF;font-family:Inter,sans-serif;"
                "max-width:28em;margin:3em auto;padding:0 20px}h1{color:#E8C170;font-family:"
                "'EB Garamond',serif;font-weight:normal}input,button{font:inherit;padding:.6em;"
                "border-radius:12px;border:1px solid #9B7BFF;margin:.3em 0;width:100%%}"
                "button{background:#E8C170;color:#0E0A1F}</style></head><body><h1>%1</h1>%2"
                "</body></html>")
            .arg(title.toHtmlEscaped(), content);
    return {.status = status, .contentType = "text/html; charset=utf-8", .body = html.toUtf8()};
}

// For "/db/Users/abc?x=1" this gives "/db/Users/abc" and afterQuery gives "x=1". Percent-encoding
// stays as sent, so an encoded question mark (%3F) does not end the path.
QByteArray beforeQuery(const QByteArray& target)
{
    const qsizetype at = target.indexOf('?');
    return at < 0 ? target : target.left(at);
}

QByteArray afterQuery(const QByteArray& target)
{
    const qsizetype at = target.indexOf('?');
    return at < 0 ? QByteArray() : target.mid(at + 1);
}

// A missing field, a field of another type and a body that is no object all read as an empty
// string. The routes in auth can therefore pass fields straight on, and it is left to the account
// operations to turn down empty ones.
QString text(const Json& body, const char* name)
{
    return body.is_object() && body.contains(name) && body[name].is_string()
               ? QString::fromStdString(body[name].get<std::string>())
               : QString();
}

} // namespace

// The order of the members matters. The options are moved into m_options first and read from there
// afterwards, since the parameter is empty by then; the accounts need the outbox, and the relay
// needs the tree and the accounts. Members are destroyed in reverse, so the relay goes before what
// it refers to. The relay's settings come from two places: address, key and daily limit from `ai`,
// the limit per address and the timeout from `limits`.
Api::Api(Database& database, ServiceOptions options)
    : m_options(std::move(options)),
      m_outbox(std::make_unique<Outbox>(m_options.outboxFolder, m_options.outboxCommand)),
      m_tree(std::make_unique<TreeStore>(database)), m_files(std::make_unique<FileStore>(database)),
      m_accounts(std::make_unique<Accounts>(database, *m_outbox, m_options.publicAddress, m_options.localKey,
                                            m_options.now, m_options.limits)),
      m_astrology(std::make_unique<astrology::AstrologyService>(m_options.publicAddress)),
      m_classifier(std::make_unique<classification::ClassifierStandIn>()),
      m_relay(std::make_unique<AiRelay>(*m_tree, *m_accounts,
                                        AiRelayOptions{.address = m_options.ai.address,
                                                       .key = m_options.ai.key,
                                                       .dailyLimit = m_options.ai.dailyLimit,
                                                       .addressDailyLimit = m_options.limits.aiPerAddress,
                                                       .timeoutSeconds = m_options.limits.aiSeconds},
                                        m_options.now))
{}

// Defined here rather than in the header because the members are unique_ptrs to types that the
// header only declares; deleting them needs the full types included above.
Api::~Api() = default;

// Needs no Api object and no body, so a lane can be chosen from the request line alone. The query
// is cut off first: POST "/auth/signin?x=1" is Heavy, while GET "/auth/user" is Quick. The account
// paths count as heavy for POST alone; the classification and astrology paths do so for whatever
// method.
Lane Api::laneOf(const QByteArray& method, const QByteArray& target)
{
    const QByteArray path = beforeQuery(target);
    if (path == "/v1/chat/completions")
        return Lane::Ai;
    // Each of these hashes a password, or decodes or draws a picture.
    static const QByteArrayList kHeavy = {"/auth/signup", "/auth/signin", "/auth/link",
                                          "/auth/administrator"};
    if ((method == "POST" && (kHeavy.contains(path) || path == "/auth/action")) ||
        path.startsWith("/classification/") || path.startsWith("/astrology/"))
        return Lane::Heavy;
    return Lane::Quick;
}

// Starts from the small limit and raises it for particular paths: 256 KiB for the relay, 2 MiB for
// a classification call with the classifier's own token, 4 MiB for the database and 8 MiB for
// files with a valid session. Everything else, sign-in forms included, stays at 64 KiB. The
// session token and the classifier's token are looked up in different places, so the
// classification branch has to come before the general test of paths.
qint64 Api::bodyLimit(const QByteArray& method, const QByteArray& target, const QByteArray& authorization)
{
    const QByteArray path = beforeQuery(target);
    if (method == "GET" || method == "DELETE" || method == "HEAD")
        return kLargestAnonymousBody;
    if (path == "/v1/chat/completions")
        return kLargestRelayBody;
    if (path.startsWith("/classification/v1/functions/"))
        return authorization.startsWith("Bearer ") && m_classifier->isToken(authorization.mid(7))
                   ? kLargestImageBody
                   : kLargestAnonymousBody;
    if (!path.startsWith("/db/") && !path.startsWith("/files/"))
        return kLargestAnonymousBody;
    // mid(7) cuts off "Bearer ", which is seven characters long. The test of the prefix comes
    // first, so that another scheme's header is never cut and looked up as a token.
    if (!authorization.startsWith("Bearer ") ||
        !m_accounts->accountOfToken(QString::fromLatin1(authorization.mid(7))))
        return kLargestAnonymousBody;
    return path.startsWith("/files/") ? kLargestFileBody : kLargestJsonBody;
}

void Api::stopWaiting()
{
    m_relay->stopWaiting();
}

void Api::startWaiting()
{
    m_relay->startWaiting();
}

// The accounts and the astrology service were each given the address when they were built, so
// changing m_options alone would leave them with the earlier one.
void Api::setPublicAddress(const QString& address)
{
    m_options.publicAddress = address;
    m_accounts->setPublicAddress(address);
    m_astrology->setPublicAddress(address);
}

// There are three outcomes: no authorization header gives a plain anonymous caller; a header of
// another scheme or a token without an account gives an anonymous caller marked
// presentedUnknownToken, which refused reports differently; a known token gives the uid. The
// request is not turned away here, which leaves that to the route.
Caller Api::callerOf(const ApiRequest& request)
{
    const QByteArray authorization = request.headers.value("authorization");
    if (!authorization.startsWith("Bearer "))
        return {.presentedUnknownToken = !authorization.isEmpty()};
    const std::optional<Account> account =
        m_accounts->accountOfToken(QString::fromLatin1(authorization.mid(7)));
    if (!account)
        return {.presentedUnknownToken = true};
    Caller caller{.uid = account->uid};
    // Without a verified address verifiedEmail stays empty and both administrator flags stay
    // unset, so an account that merely claims an administrator's address gains nothing from it.
    if (account->emailVerified && !account->email.isEmpty()) {
        caller.verifiedEmail = account->email;
        // The server alone decides who administers: the record under the key must name exactly this address.
        const Json record = m_tree->read({{"Admins", administratorKey(account->email)}});
        caller.isAdministrator =
            record.is_object() && textAt(record, "email") == account->email.toStdString();
        // The unlocking is looked up by token, not by account: an administrator's second session
        // has to unlock the panel for itself.
        caller.panelUnlocked =
            caller.isAdministrator && m_accounts->isPanelUnlocked(QString::fromLatin1(authorization.mid(7)));
    }
    return caller;
}

ApiResponse Api::handle(const ApiRequest& request)
{
    try {
        // The made-up host just completes the address so that QUrl can judge its syntax strictly;
        // the URL is not used after the check. Routing works on the raw bytes instead, still
        // percent-encoded, and leaves decoding to the handlers.
        const QUrl url(QString::fromUtf8("http://host" + request.target), QUrl::StrictMode);
        const QByteArray rawPath = beforeQuery(request.target);
        if (!url.isValid() || !rawPath.startsWith('/'))
            return failure(400, "The address is not valid");
        if (rawPath == "/health")
            return json(200, {{"status", "ok"}, {"time", m_options.now()}});
        // Must stand before the general "/auth/" branch below, which expects JSON and mostly a
        // session. This one is opened from a mailed link and answers with an HTML page.
        if (rawPath.startsWith("/auth/action"))
            return action(request);
        // The cut is one short of the prefix's length, so the service's path keeps its slash:
        // "/astrology/x" becomes "/x". The classification branch does the same with 15. The
        // database, file, account and media branches cut the slash off too.
        if (rawPath.startsWith("/astrology/"))
            return m_astrology->handle(request, rawPath.mid(10));
        // The scratch quizzes' animated pictures are art for everyone: a picture element sends no token.
        if (rawPath.startsWith("/media/"))
            return animatedPicture(request, rawPath.mid(7));
        // Its token is good for this alone, and no other token opens it.
        if (rawPath == "/v1/chat/completions")
            return m_relay->handle(request);

        // A stale token does not stand in the way of signing in again.
        const Caller caller = callerOf(request);
        if (rawPath.startsWith("/classification/"))
            return m_classifier->handle(request, rawPath.mid(15), caller.isUser());
        // "/db" without a slash is accepted as well; cutting four characters from its three leaves
        // an empty path.
        if (rawPath.startsWith("/db/") || rawPath == "/db")
            return database(request, QString::fromUtf8(rawPath.mid(4)), caller);
        if (rawPath.startsWith("/files/"))
            return files(request, QString::fromUtf8(rawPath.mid(7)), caller);
        if (rawPath.startsWith("/auth/"))
            return auth(request, QString::fromUtf8(rawPath.mid(6)), caller);
        return failure(404, "There is nothing at this address");
    } catch (const StoreError& error) {
        // Handlers are tried in order, so this one stands before the general one: a failing
        // database is told to the client as 503, which may pass, and not as 500.
        qWarning().noquote() << "The database failed:" << error.what();
        return failure(503, "The database is not available; nothing was changed");
    } catch (const std::exception& error) {
        // A request must never take the server down; a transaction that was open has rolled back.
        qWarning().noquote() << "A request failed:" << error.what();
        return failure(500, "The server could not answer this request");
    }
}

// Both directions ask the access rules first, but use a condition differently: a read fetches the
// node and tests it here, a write hands the condition to the tree.
ApiResponse Api::database(const ApiRequest& request, const QString& rawPath, const Caller& caller)
{
    const ParsedPath parsed = parseDatabasePath(rawPath);
    if (!parsed.path)
        return failure(400, parsed.error);
    const NodePath& path = *parsed.path;

    if (request.method == "GET") {
        const Decision decision = decideDatabaseRead(caller, path);
        if (decision.verdict == Verdict::Refuse)
            return refused(caller);
        // Answered as if nothing were stored, without reading the tree, so the caller cannot tell
        // this from an empty place.
        if (decision.verdict == Verdict::ReadsNull)
            return json(200, nullptr);
        Json node = m_tree->read(path);
        if (decision.verdict == Verdict::AllowIf && !decision.condition(node))
            return refused(caller);
        // The filter runs before the token is put in, so it judges the node as stored. For a
        // request without an authorization header, mid(7) of the empty value is empty too.
        return json(200, withRelayToken(decision.filter ? decision.filter(node) : node, path, caller,
                                        QString::fromLatin1(request.headers.value("authorization").mid(7))));
    }

    // A DELETE leaves this value null and then takes the same way as a PUT, through the same rules
    // and the same write.
    Json value;
    if (request.method == "PUT") {
        if (request.body.size() > kLargestJsonBody)
            return failure(413, "The body is too large");
        ParsedJson body = parseJson(request.body);
        if (!body.value)
            return failure(400, body.error);
        value = std::move(*body.value);
    } else if (request.method != "DELETE") {
        return failure(405, "Use GET, PUT or DELETE");
    }
    // No caller may replace or delete the whole tree at once, whatever the write rules would say;
    // they are not even asked.
    if (path.isRoot())
        return refused(caller);
    const Decision decision = decideDatabaseWrite(caller, path, value);
    if (decision.verdict != Verdict::Allow && decision.verdict != Verdict::AllowIf)
        return refused(caller);
    // The condition travels into the write, and a false result is answered as a refusal.
    // RecordTooLarge is caught here because in handle it would become a 500, although the request
    // is at fault and not the server.
    try {
        if (!m_tree->write(path, value, m_options.now(), decision.condition, m_options.limits.recordBytes))
            return refused(caller);
    } catch (const RecordTooLarge&) {
        return failure(413, QString("A record holds at most %1 bytes").arg(m_options.limits.recordBytes));
    }
    return json(200, nullptr);
}

// Called on each database read that gets an answer from the tree; nodes outside
// chatGpt/onlineVariables come back unchanged. Reading the configuration itself replaces its
// "apiKey" field, and reading chatGpt/onlineVariables/apiKey replaces the whole answer, even when
// nothing is stored there. Other fields below the configuration are left alone.
Json Api::withRelayToken(Json node, const NodePath& path, const Caller& caller, const QString& session)
{
    // The AI configuration carries, in place of any key stored there, the caller's own relay token.
    static const QStringList kConfiguration = {"chatGpt", "onlineVariables"};
    if (path.keys.mid(0, 2) != kConfiguration)
        return node;
    const std::string token = m_relay->tokenFor(caller.uid, session).toStdString();
    if (path.depth() == 2 && node.is_object())
        node["apiKey"] = token;
    else if (path.depth() == 3 && path.keys[2] == "apiKey")
        node = token;
    return node;
}

// The public path differs from the stored name: "/media/abc/giphy.gif" reads the file "abc.gif"
// under "Gifs". The pattern allows letters, digits, "_" and "-" in the name, so neither a slash
// nor a dot can lead the read out of that folder.
ApiResponse Api::animatedPicture(const ApiRequest& request, const QByteArray& rawPath)
{
    static const QRegularExpression kPath(R"(^([A-Za-z0-9_-]{1,64})/giphy\.gif$)");
    const QRegularExpressionMatch match = kPath.match(QString::fromLatin1(rawPath));
    if (!match.hasMatch())
        return failure(404, "There is no such picture");
    if (request.method != "GET")
        return failure(405, "Use GET");
    const std::optional<QByteArray> content = m_files->read({{"Gifs", match.captured(1) + ".gif"}});
    if (!content)
        return failure(404, "There is no such picture");
    return {.contentType = "image/gif", .body = *content};
}

// The rules are asked before the store is, so a caller who may not read a file is not told whether
// it exists.
ApiResponse Api::files(const ApiRequest& request, const QString& rawPath, const Caller& caller)
{
    const ParsedPath parsed = parseFilePath(rawPath);
    if (!parsed.path)
        return failure(400, parsed.error);
    const NodePath& path = *parsed.path;
    if (request.method == "GET") {
        if (!mayReadFile(caller, path))
            return refused(caller);
        const std::optional<QByteArray> content = m_files->read(path);
        if (!content)
            return failure(404, "There is no such file");
        return {.contentType = "application/octet-stream", .body = *content};
    }
    if (request.method != "PUT" && request.method != "DELETE")
        return failure(405, "Use GET, PUT or DELETE");
    // mayWriteFile says just yes or no, so the likely reason is worked out again from the size: a
    // signed-in caller whose body has reached kLargestProfilePhoto is told about the size, the
    // rest get the usual refusal.
    if (!mayWriteFile(caller, path, request.body.size()))
        return request.body.size() >= kLargestProfilePhoto && caller.isUser()
                   ? failure(413, "The file is too large")
                   : refused(caller);
    if (request.method == "DELETE") {
        m_files->remove(path);
        return json(200, nullptr);
    }
    // A user's files count together, wherever the rules let them lie.
    const QStringList own = {"OnlineFallar/" + caller.uid + u'/', "UserImages/" + caller.uid + u'.'};
    // The entries of `own` end in a slash or a dot so that one uid cannot match the start of a
    // longer one: the files of "ab" do not take in "OnlineFallar/abc/...".
    if (!m_files->writeWithin(path, request.body, m_options.now(), own, m_options.limits.userFileBytes,
                              m_options.limits.userFiles))
        return failure(413, "Your stored files have reached their limit");
    return json(200, nullptr);
}

// The hash is read from the same record that callerOf consulted, since Caller does not carry it.
// Because isAdministrator is tested first, no password is hashed for anyone else.
bool Api::checksAdministratorPassword(const Caller& caller, const QString& password)
{
    const Json record = m_tree->read({{"Admins", administratorKey(caller.verifiedEmail)}});
    const std::string hash = record.is_object() ? textAt(record, "passwordHash") : "";
    return caller.isAdministrator && passwordMatches(password, QString::fromStdString(hash));
}

// Routes are tried from top to bottom, and the test for a signed-in caller in the middle divides
// them: those above it work without a session, those below may rely on caller.uid. Place a new
// route accordingly.
ApiResponse Api::auth(const ApiRequest& request, const QString& route, const Caller& caller)
{
    const QString query = QString::fromUtf8(afterQuery(request.target));
    const QString routeOnly = route.section(u'?', 0, 0);
    Json body = Json::object();
    // An empty POST body counts as {}, so routes without fields, such as "anonymous" or "signout",
    // need not send one.
    if (request.method == "POST" && !request.body.isEmpty()) {
        if (request.body.size() > kLargestJsonBody)
            return failure(413, "The body is too large");
        ParsedJson parsed = parseJson(request.body);
        if (!parsed.value || !parsed.value->is_object())
            return failure(400, parsed.value ? "The body must be a JSON object" : parsed.error);
        body = std::move(*parsed.value);
    }
    // Method and name must both match. GET "signin" therefore matches nothing and falls through: a
    // caller without a session gets the refusal, a signed-in one the 404 at the end.
    const auto is = [&](const char* method, const char* name) {
        return request.method == method && routeOnly == name;
    };

    const QString& source = request.source;
    if (is("POST", "anonymous"))
        return outcome(m_accounts->signInAnonymously(source));
    if (is("POST", "signup"))
        return outcome(m_accounts->signUp(text(body, "email"), text(body, "password"), source));
    if (is("POST", "signin"))
        return outcome(m_accounts->signIn(text(body, "email"), text(body, "password"), source));
    if (is("POST", "reset"))
        return outcome(m_accounts->sendPasswordReset(text(body, "email")));
    // The id comes back in the outcome's detail. The client sends it again together with the
    // texted code, either to "phone/signin" or to "link".
    if (is("POST", "phone")) {
        const Outcome sent = m_accounts->sendPhoneCode(text(body, "phoneNumber"));
        return outcome(sent, {{"verificationId", sent.detail.toStdString()}});
    }
    if (is("POST", "phone/signin"))
        return outcome(m_accounts->signInWithPhone(text(body, "verificationId"), text(body, "code"), source));
    if (is("POST", "local"))
        return outcome(m_accounts->signInLocal(text(body, "provider"), text(body, "email"),
                                               text(body, "proof"), source));

    if (!caller.isUser())
        return refused(caller);
    // The account is looked up afresh by uid and may have been deleted since callerOf found it,
    // hence the 401.
    if (is("GET", "user")) {
        const std::optional<Account> account = m_accounts->account(caller.uid);
        if (!account)
            return failure(401, "The account is gone");
        Json providers = Json::array();
        for (const QString& provider : account->providers)
            providers.push_back(provider.toStdString());
        return json(200, {{"uid", account->uid.toStdString()},
                          {"email", account->email.toStdString()},
                          {"emailVerified", account->emailVerified},
                          {"phoneNumber", account->phone.toStdString()},
                          {"isAnonymous", account->isAnonymous()},
                          {"isAdministrator", caller.isAdministrator},
                          {"providers", providers}});
    }
    if (is("DELETE", "user"))
        return outcome(m_accounts->deleteAccount(caller.uid));
    // The prefix can be cut off unchecked here, because callerOf sets a uid only after it has seen
    // "Bearer ".
    if (is("POST", "signout")) {
        m_accounts->signOut(QString::fromLatin1(request.headers.value("authorization").mid(7)));
        return json(200, Json::object());
    }
    if (is("GET", "providers")) {
        // Only the caller's own address is told, so that this cannot be asked of strangers.
        const QString email = QUrlQuery(query).queryItemValue("email", QUrl::FullyDecoded);
        const std::optional<Account> account = m_accounts->account(caller.uid);
        Json providers = Json::array();
        if (account && !email.isEmpty() && email.trimmed().toLower() == account->email) {
            for (const QString& provider : m_accounts->providersOfEmail(email))
                providers.push_back(provider.toStdString());
        }
        return json(200, {{"providers", providers}});
    }
    if (is("POST", "verify-email"))
        return outcome(m_accounts->sendVerificationMail(caller.uid));
    if (is("POST", "link")) {
        const QString provider = text(body, "provider");
        // The address is mailed a link; it is linked once that is opened.
        if (provider == "password") {
            const Outcome mailed =
                m_accounts->linkPassword(caller.uid, text(body, "email"), text(body, "password"));
            return outcome(mailed, {{"mailed", mailed.ok()}});
        }
        if (provider == "phone")
            return outcome(
                m_accounts->linkPhone(caller.uid, text(body, "verificationId"), text(body, "code")));
        // Any other provider name ends up here, an empty one too; linkLocal has to turn down those
        // it does not know.
        return outcome(m_accounts->linkLocal(caller.uid, provider, text(body, "email"), text(body, "proof")));
    }
    if (is("POST", "unlink"))
        return outcome(m_accounts->unlink(caller.uid, text(body, "provider")));
    if (is("POST", "administrator")) {
        const QString throttle = "panel " + caller.uid;
        // Asked before the password is checked, so while the throttle holds even the right
        // password gets 429. The key is made from the uid, so changing address does not start a
        // new count, and its "panel " prefix sets it apart from a bare uid.
        if (m_accounts->isThrottled(throttle))
            return failure(429, "Too many attempts; try again later");
        if (!checksAdministratorPassword(caller, text(body, "password"))) {
            m_accounts->noteFailure(throttle);
            return failure(403, "The password is wrong");
        }
        // The panel's writes are this session's from now on.
        m_accounts->unlockPanel(caller.uid,
                                QString::fromLatin1(request.headers.value("authorization").mid(7)));
        return json(200, Json::object());
    }
    return failure(404, "There is no such account operation");
}

// Serves the mailed links and the form that one of them opens. A GET carries its fields in the
// query, the form's POST in its body, and both are read the same way.
ApiResponse Api::action(const ApiRequest& request)
{
    const QString query = request.method == "POST" ? QString::fromUtf8(request.body)
                                                   : QString::fromUtf8(afterQuery(request.target));
    // QUrlQuery leaves "+" as it is, while forms send a space that way, so it is replaced before
    // decoding. A real plus arrives as %2B and is decoded only afterwards: "a+b%2Bc" becomes "a
    // b+c". Replacing after decoding would turn both into spaces.
    QUrlQuery fields(QString(query).replace(u'+', u' '));
    const QString mode = fields.queryItemValue("mode", QUrl::FullyDecoded);
    const QString code = fields.queryItemValue("code", QUrl::FullyDecoded);

    if (mode == "verifyEmail") {
        const Outcome done = m_accounts->confirmEmail(code);
        return done.ok()
                   ? page(200, "E-posta adresin doğrulandı",
                          "<p>Uygulamaya dönebilirsin.</p><p>Your e-mail is verified; you can go back to the "
                          "app.</p>")
                   : page(400, "Bağlantı geçersiz", "<p>" + done.error.toHtmlEscaped() + "</p>");
    }
    if (mode == "resetPassword") {
        if (request.method == "POST") {
            const Outcome done =
                m_accounts->resetPassword(code, fields.queryItemValue("password", QUrl::FullyDecoded));
            return done.ok()
                       ? page(
                             200, "Şifren değişti",
                             "<p>Yeni şifrenle giriş yapabilirsin.</p><p>Sign in with your new password.</p>")
                       : page(400, "Şifre değişmedi", "<p>" + done.error.toHtmlEscaped() + "</p>");
        }
        // This check has to leave the code usable, because the form below sends the same code back
        // in a hidden field and resetPassword needs it then.
        if (!m_accounts->isResetCode(code))
            return page(400, "Bağlantı geçersiz", "<p>The link has expired or was used already.</p>");
        return page(200, "Yeni şifre",
                    QString("<form method=\"post\" action=\"/auth/action\">"
                            "<input type=\"hidden\" name=\"mode\" value=\"resetPassword\">"
                            "<input type=\"hidden\" name=\"code\" value=\"%1\">"
                            "<label>Yeni şifre / new password<input type=\"password\" name=\"password\" "
                            "minlength=\"6\" required></label><button>Kaydet</button></form>")
                        .arg(code.toHtmlEscaped()));
    }
    return page(400, "Bağlantı geçersiz", "<p>This link does nothing.</p>");
}

} // namespace lurova::server
