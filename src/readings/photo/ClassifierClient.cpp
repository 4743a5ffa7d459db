/*
 * Gets a label for a photo with two requests in a row: classify first fetches an access token with
 * the client's credentials, then posts the JPEG under that token and passes the reply's
 * "labelName" to `done`. A failed token request, an unfit token, a false `reachable` or an
 * unreadable label gives `done` nothing instead. The callbacks hold the address, id and encoded
 * photo by value, because classify has returned by the time they run.
 */
#include "readings/photo/ClassifierClient.h"

#include "platform/Http.h"
#include "platform/OutsideJson.h"
#include "platform/ServerLink.h"
#include "platform/Settings.h"

#include <QBuffer>
#include <QDebug>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

namespace lurova {
namespace {

// Used both in the Content-Type header and in the body, which must agree for the form to be split
// correctly.
constexpr const char* kBoundary = "lurova-photo-boundary-7f3a91";

// The field of a JSON reply, or nothing when the reply is not an object holding that text.
std::optional<QString> textField(const QByteArray& body, const char* field)
{
    const nlohmann::json reply =
        parseOutsideJson(std::string_view(body.constData(), std::size_t(body.size())));
    // Each test guards the next: reading a key of a const object requires that it exists, and
    // taking a string from another type throws.
    if (!reply.is_object() || !reply.contains(field) || !reply[field].is_string())
        return std::nullopt;
    return QString::fromStdString(reply[field].get<std::string>());
}

} // namespace

ClassifierClient::ClassifierClient(Http& http, const Settings& settings, const ServerLink& server)
    : m_http(http), m_settings(settings), m_server(server)
{}

QByteArray ClassifierClient::encode(const QImage& photo)
{
    QByteArray jpeg;
    if (!photo.isNull()) {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "JPEG", kJpegQuality);
    }
    // A null photo or a failed save ends up here, so the form's file part is never empty.
    if (jpeg.isEmpty())
        jpeg = QByteArray(2, '\0');
    return jpeg;
}

QByteArray ClassifierClient::tokenForm(const QString& client, const QString& secret)
{
    // Encoding keeps a value in its own field: "a&b" becomes "a%26b" and does not start a new one.
    const auto encoded = [](const QString& value) { return QUrl::toPercentEncoding(value); };
    return "client_id=" + encoded(client) + "&client_secret=" + encoded(secret) +
           "&grant_type=client_credentials";
}

bool ClassifierClient::isSafeToken(const QByteArray& token)
{
    // The token is placed in the Authorization header, so it must have 1 to 4096 characters from
    // the set below, which leaves out spaces and line breaks.
    if (token.isEmpty() || token.size() > 4096)
        return false;
    for (const char c : token) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '-' || c == '.' || c == '_' || c == '~' || c == '+' || c == '/' || c == '=';
        if (!allowed)
            return false;
    }
    return true;
}

QByteArray ClassifierClient::invokeBody(const QByteArray& jpeg, const QByteArray& boundary)
{
    // The delimiters in the body add dashes to the boundary: for "b" the part opens with "--b" and
    // the form closes with "--b--". The empty line before the JPEG ends the part's headers.
    return "--" + boundary + "\r\n" +
           "Content-Disposition: form-data; name=\"data\"; filename=\".jpg\"\r\n"
           "Content-Type: image/jpeg\r\n\r\n" +
           jpeg + "\r\n--" + boundary + "--\r\n";
}

QString ClassifierClient::functionId(const QString& function) const
{
    // "kahve=ID,yuz=ID,...": a function left out is called by its own name.
    for (const QString& pair : m_settings.value("classification.functions").split(u',', Qt::SkipEmptyParts)) {
        // Trimming allows spaces around the commas and signs. With "kahve=12, yuz=34" the function
        // "yuz" gives "34"; everything after the first equals sign belongs to the ID, and the
        // first matching name wins.
        const QString name = pair.section(u'=', 0, 0).trimmed();
        if (name == function)
            return pair.section(u'=', 1).trimmed();
    }
    return function;
}

QString ClassifierClient::baseAddress() const
{
    QString base = m_settings.value("classification.address");
    if (base.isEmpty())
        base = m_server.address.toString() + "/classification";
    // The paths added later start with a slash, so trailing ones are removed here to avoid
    // doubling them.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

void ClassifierClient::classify(const QString& function, const QImage& photo, QObject* owner, Done done,
                                std::function<void(bool)> busy, std::function<bool()> reachable)
{
    const QString base = baseAddress();
    const QString id = functionId(function);
    HttpRequest token;
    token.method = "POST";
    token.url = QUrl(base + "/connect/token");
    // A reading photo's token waits as long as any request of the client; a face attribute's sets its own.
    const bool readingPhoto = function == u"kahve" || function == u"yuz" || function == u"el";
    if (!readingPhoto)
        token.timeoutSeconds = kTimeoutSeconds;
    token.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    token.body =
        tokenForm(m_settings.value("classification.client"), m_settings.value("classification.secret"));
    // Encoded before the first request, so the caller's image is not needed once classify returns.
    const QByteArray jpeg = encode(photo);
    if (busy)
        busy(true);
    m_http.send(
        token, owner, [this, base, id, jpeg, owner, done, busy, reachable](const HttpResponse& reply) {
            // `busy` goes false after each reply and true again before the second request, so it
            // is told of two separate waits.
            if (busy)
                busy(false);
            const std::optional<QString> accessToken =
                reply.ok() ? textField(reply.body, "access_token") : std::nullopt;
            if (!accessToken || !isSafeToken(accessToken->toLatin1())) {
                // Neither the reply nor the token is logged: either may carry the credentials.
                qWarning().noquote() << "Sınıflandırma servisi belirteç vermedi, durum" << reply.status;
                done(std::nullopt);
                return;
            }
            // Asked between the requests, since the connection may have changed while the token
            // was on its way; without a `reachable` function the second request simply follows.
            if (reachable && !reachable()) {
                done(std::nullopt);
                return;
            }
            HttpRequest invoke;
            invoke.method = "POST";
            // The id is percent-encoded to stay a single path segment: "a/b" becomes "a%2Fb".
            invoke.url = QUrl(base + "/v1/functions/" + QUrl::toPercentEncoding(id) + "/invoke");
            invoke.timeoutSeconds = kTimeoutSeconds;
            invoke.headers = {{"Authorization", "Bearer " + accessToken->toLatin1()},
                              {"Content-Type", QByteArray("multipart/form-data; boundary=") + kBoundary}};
            invoke.body = invokeBody(jpeg, kBoundary);
            qInfo().noquote() << "Classifier server'a istek iletildi.";
            if (busy)
                busy(true);
            m_http.send(invoke, owner, [done, busy](const HttpResponse& answer) {
                if (busy)
                    busy(false);
                // A reply with an error status is not parsed at all, and a good one without a text
                // label counts as no label too.
                const std::optional<QString> label =
                    answer.ok() ? textField(answer.body, "labelName") : std::nullopt;
                if (!label)
                    qWarning().noquote() << "Sınıflandırma yanıtı okunamadı, durum" << answer.status;
                done(label);
            });
        });
}

} // namespace lurova
