#include "server/AiRelay.h"

#include "server/JsonTree.h"
#include "server/Secrets.h"
#include "server/TreeStore.h"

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

NodePath countPath(const QString& uid)
{
    return {{"AiRelay", "counts", uid}};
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

AiRelay::AiRelay(TreeStore& tree, AiRelayOptions options, std::function<qint64()> now, Forward forward)
    : m_tree(tree), m_options(std::move(options)), m_now(std::move(now)),
      m_forward(forward ? std::move(forward) : Forward(&AiRelay::forwardOverHttp))
{
    while (m_options.address.endsWith(u'/'))
        m_options.address.chop(1);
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

QString AiRelay::digestFor(const QString& uid, qint64 day) const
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
    return keyedDigest(key, QString("ai relay %1 %2").arg(uid).arg(day));
}

QString AiRelay::tokenFor(const QString& uid) const
{
    if (!isOn() || uid.isEmpty())
        return {};
    const qint64 day = today();
    return QString("%1.%2.%3.%4").arg(kTokenPrefix).arg(day).arg(uid, digestFor(uid, day));
}

std::optional<QString> AiRelay::userOfToken(const QString& token) const
{
    const QStringList parts = token.split(u'.');
    if (parts.size() != 4 || parts[0] != kTokenPrefix || parts[2].isEmpty())
        return std::nullopt;
    bool isNumber = false;
    const qint64 day = parts[1].toLongLong(&isNumber);
    // A token read late in the day still serves a request sent just after midnight.
    if (!isNumber || day > today() || day < today() - 1)
        return std::nullopt;
    if (!sameSecret(parts[3], digestFor(parts[2], day)))
        return std::nullopt;
    return parts[2];
}

bool AiRelay::takeOne(const QString& uid)
{
    const qint64 day = today();
    for (int attempt = 0; attempt < kCountAttempts; ++attempt) {
        const Json current = m_tree.read(countPath(uid));
        const bool sameDay = current.is_object() && current.value("day", Json()) == Json(day);
        const qint64 used = sameDay ? current.value("count", Json(0)).get<qint64>() : 0;
        if (used >= m_options.dailyLimit)
            return false;
        const Json next = {{"day", day}, {"count", used + 1}};
        if (m_tree.write(countPath(uid), next, m_now(),
                         [current](const Json& now) { return now == current; }))
            return true;
    }
    return false;
}

ApiResponse AiRelay::handle(const ApiRequest& request)
{
    if (request.method != "POST")
        return failure(405, "Use POST");
    // Without a provider there are no tokens to check: say so, rather than blame the caller's token.
    if (!isOn())
        return failure(503, "No AI service is configured on this server");
    const QByteArray authorization = request.headers.value("authorization");
    const std::optional<QString> uid = authorization.startsWith("Bearer ")
                                           ? userOfToken(QString::fromLatin1(authorization.mid(7)))
                                           : std::nullopt;
    if (!uid)
        return failure(401, "This token does not open the AI service");
    if (request.body.size() > kLargestJsonBody)
        return failure(413, "The body is too large");

    // Only what the app sends is passed on: a model of ours and the messages.
    const Json body = Json::parse(request.body.toStdString(), nullptr, false);
    if (!body.is_object() || !body.contains("model") || !body["model"].is_string() ||
        !isKnownModel(body["model"].get<std::string>()) || !body.contains("messages") ||
        !body["messages"].is_array())
        return failure(400, "Send a known model and its messages");
    const Json forwarded = {{"model", body["model"]}, {"messages", body["messages"]}};

    if (!takeOne(*uid))
        return failure(429, "Today's AI requests are used up");
    const Reply reply = m_forward(m_options.address + "/v1/chat/completions", m_options.key,
                                  QByteArray::fromStdString(forwarded.dump()), m_options.timeoutSeconds);
    // The reply holds the user's details: neither it nor the request is logged.
    if (reply.status == 0)
        return failure(504, "The AI service did not answer in time");
    return {.status = reply.status, .body = reply.body};
}

AiRelay::Reply AiRelay::forwardOverHttp(const QString& url, const QString& key, const QByteArray& body,
                                        double timeoutSeconds)
{
    // Each request on a thread of the server brings its own network stack and waits for it there.
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (!key.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + key.toUtf8());
    request.setTransferTimeout(int(timeoutSeconds * 1000));
    QNetworkReply* reply = network.post(request, body);
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    wait.exec();
    Reply result;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        result.status = status.toInt();
        result.body = reply->readAll();
    }
    reply->deleteLater();
    return result;
}

} // namespace lurova::server
