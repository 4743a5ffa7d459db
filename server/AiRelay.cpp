#include "server/AiRelay.h"

#include "server/Accounts.h"
#include "server/JsonTree.h"
#include "server/Secrets.h"
#include "server/TreeStore.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include <array>

namespace lurova::server {
namespace {

constexpr qint64 kDayMilliseconds = 24LL * 60 * 60 * 1000;
constexpr const char* kTokenPrefix = "ai1";
// A compare-and-set that keeps losing to other copies gives up rather than spin.
constexpr int kCountAttempts = 8;

const NodePath kSecretPath{{"AiRelay", "secret", "value"}};

// The longest message of a user that is passed on, in characters.
constexpr qsizetype kLongestUserMessage = 16000;
constexpr int kDeadlineCheckMilliseconds = 100;

const NodePath kPromptsPath{{"chatGpt", "onlineVariables"}};
const char* const kPromptNames[] = {"prompt",       "promptEng",       "promptDertles", "promptDertlesEng",
                                    "buttonPrompt", "buttonPromptEng", "askGptPrompt",  "askGptPromptEng"};

NodePath countPath(const QString& uid)
{
    return {{"AiRelay", "counts", uid}};
}

NodePath addressCountPath(const QString& address)
{
    return {{"AiRelay", "addresses", QString::fromLatin1(address.toUtf8().toHex())}};
}

ApiResponse answer(int status, const Json& value)
{
    return {.status = status, .body = QByteArray::fromStdString(value.dump())};
}

ApiResponse failure(int status, const char* message)
{
    return answer(status, {{"error", {{"message", message}}}});
}

} // namespace

AiRelay::AiRelay(TreeStore& tree, Accounts& accounts, AiRelayOptions options, std::function<qint64()> now,
                 Forward forward)
    : m_tree(tree), m_accounts(accounts), m_options(std::move(options)), m_now(std::move(now)),
      m_forward(std::move(forward))
{
    while (m_options.address.endsWith(u'/'))
        m_options.address.chop(1);
    if (!m_forward) {
        m_forward = [stopping = m_stopping](const QString& url, const QString& key, const QByteArray& body,
                                            double timeoutSeconds) {
            return forwardOverHttp(url, key, body, timeoutSeconds, *stopping);
        };
    }
}

bool AiRelay::isKnownModel(const std::string& model)
{
    static const std::array<std::string, 3> kModels = {"gpt-3.5-turbo", "gpt-4", "gpt-4o"};
    return std::ranges::find(kModels, model) != kModels.end();
}

qint64 AiRelay::today() const
{
    return m_now() / kDayMilliseconds;
}

QString AiRelay::digestFor(const QString& uid, qint64 day, const QString& session) const
{
    // The key of the tokens lives in the database, so that every copy of the server makes the same ones. It
    // is made once, by whichever copy needs it first.
    Json secret = m_tree.read(kSecretPath);
    if (!secret.is_string()) {
        m_tree.write(kSecretPath, randomToken().toStdString(), m_now(),
                     [](const Json& current) { return current.is_null(); });
        secret = m_tree.read(kSecretPath);
    }
    const QByteArray key = QByteArray::fromStdString(secret.is_string() ? secret.get<std::string>() : "");
    return keyedDigest(key, QString("ai relay %1 %2 %3").arg(uid).arg(day).arg(session));
}

QString AiRelay::tokenFor(const QString& uid, const QString& sessionToken) const
{
    if (!isOn() || uid.isEmpty() || sessionToken.isEmpty())
        return {};
    const qint64 day = today();
    // The session is named by its digest, as the database keeps it: the token never carries the session.
    const QString session = secretDigest(sessionToken);
    return QString("%1.%2.%3.%4.%5")
        .arg(kTokenPrefix)
        .arg(day)
        .arg(uid, session, digestFor(uid, day, session));
}

std::optional<QString> AiRelay::userOfToken(const QString& token) const
{
    const QStringList parts = token.split(u'.');
    if (parts.size() != 5 || parts[0] != kTokenPrefix || parts[2].isEmpty() || parts[3].isEmpty())
        return std::nullopt;
    bool isNumber = false;
    const qint64 day = parts[1].toLongLong(&isNumber);
    // A token read late in the day still serves a request sent just after midnight. The day is written
    // one way only, so that no token has a second spelling.
    if (!isNumber || parts[1] != QString::number(day) || day > today() || day < today() - 1)
        return std::nullopt;
    if (!sameSecret(parts[4], digestFor(parts[2], day, parts[3])))
        return std::nullopt;
    // Signing out or deleting the account ends the session, and its token with it.
    if (!m_accounts.hasSession(parts[2], parts[3]))
        return std::nullopt;
    return parts[2];
}

bool AiRelay::takeOne(const NodePath& path, int limit)
{
    const qint64 day = today();
    for (int attempt = 0; attempt < kCountAttempts; ++attempt) {
        const Json current = m_tree.read(path);
        const bool sameDay = current.is_object() && current.value("day", Json()) == Json(day);
        const Json count = sameDay ? current.value("count", Json(0)) : Json(0);
        const qint64 used = count.is_number_integer() ? count.get<qint64>() : 0;
        if (used >= limit)
            return false;
        const Json next = {{"day", day}, {"count", used + 1}};
        if (m_tree.write(path, next, m_now(), [current](const Json& now) { return now == current; }))
            return true;
    }
    return false;
}

std::optional<Json> AiRelay::messagesToPass(const Json& body)
{
    const auto messages = body.find("messages");
    if (messages == body.end() || !messages->is_array() || messages->empty() || messages->size() > 2)
        return std::nullopt;
    const auto isMessage = [](const Json& message, const char* role) {
        return message.is_object() && message.size() == 2 && message.value("role", Json()) == role &&
               message.contains("content") && message["content"].is_string();
    };
    const Json& user = messages->back();
    if (!isMessage(user, "user") ||
        QString::fromStdString(user["content"].get<std::string>()).size() > kLongestUserMessage)
        return std::nullopt;
    Json passed = Json::array();
    if (messages->size() == 2) {
        const Json& system = messages->front();
        if (!isMessage(system, "system"))
            return std::nullopt;
        // Only a prompt of the server's own configuration, or none.
        const std::string prompt = system["content"].get<std::string>();
        if (!prompt.empty()) {
            const Json configured = m_tree.read(kPromptsPath);
            if (std::ranges::none_of(kPromptNames,
                                     [&](const char* name) { return textAt(configured, name) == prompt; }))
                return std::nullopt;
            passed.push_back({{"role", "system"}, {"content", prompt}});
        }
    }
    passed.push_back({{"role", "user"}, {"content", user["content"]}});
    return passed;
}

ApiResponse AiRelay::handle(const ApiRequest& request)
{
    if (request.method != "POST")
        return failure(405, "Use POST");
    const QByteArray authorization = request.headers.value("authorization");
    const std::optional<QString> uid = authorization.startsWith("Bearer ")
                                           ? userOfToken(QString::fromLatin1(authorization.mid(7)))
                                           : std::nullopt;
    if (!uid)
        return failure(401, "This token does not open the AI service");
    if (!isOn())
        return failure(503, "No AI service is configured on this server");
    if (request.body.size() > kLargestRelayBody)
        return failure(413, "The body is too large");

    // Only what the app sends is passed on: a model of ours, one of the configured prompts and one message.
    const ParsedJson parsed = parseJson(request.body);
    const Json body = parsed.value ? *parsed.value : Json();
    if (!body.is_object() || !body.contains("model") || !body["model"].is_string() ||
        !isKnownModel(body["model"].get<std::string>()))
        return failure(400, "Send a known model and its messages");
    const std::optional<Json> messages = messagesToPass(body);
    if (!messages)
        return failure(400, "Send one of the configured prompts and one message of the user");
    const Json forwarded = {{"model", body["model"]}, {"messages", *messages}};

    if (!takeOne(countPath(*uid), m_options.dailyLimit))
        return failure(429, "Today's AI requests are used up");
    // Fresh accounts are free: the address they come from has a limit of its own.
    if (!request.source.isEmpty() && !takeOne(addressCountPath(request.source), m_options.addressDailyLimit))
        return failure(429, "Today's AI requests from this address are used up");
    const Reply reply = m_forward(m_options.address + "/v1/chat/completions", m_options.key,
                                  QByteArray::fromStdString(forwarded.dump()), m_options.timeoutSeconds);
    // The reply holds the user's details: neither it nor the request is logged.
    if (reply.status == 0)
        return failure(504, "The AI service did not answer in time");
    if (reply.status == 200 && reply.body.isEmpty())
        return failure(502, "The AI service gave an empty answer");
    return {.status = reply.status, .body = reply.body};
}

AiRelay::Reply AiRelay::forwardOverHttp(const QString& url, const QString& key, const QByteArray& body,
                                        double timeoutSeconds, const std::atomic<bool>& stopping)
{
    // Each request on a thread of the relay's own brings its own network stack and waits for it there.
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (!key.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + key.toUtf8());
    QNetworkReply* reply = network.post(request, body);
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    // The deadline holds for the whole request: a provider that trickles its answer is cut off too.
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &wait, [&] {
        if (stopping.load() || elapsed.elapsed() >= qint64(timeoutSeconds * 1000))
            reply->abort();
    });
    check.start(kDeadlineCheckMilliseconds);
    if (!reply->isFinished())
        wait.exec();
    Reply result;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An answer cut short, refused or timed out is no answer, whatever status came before it.
    const bool transportFailed =
        reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied;
    if (status.isValid() && !transportFailed) {
        result.status = status.toInt();
        result.body = reply->readAll();
    }
    reply->deleteLater();
    return result;
}

} // namespace lurova::server
