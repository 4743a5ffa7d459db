/*
 * Sends web requests with Qt Network and hands each outcome to a callback from the event loop, not
 * from within send. A request that fails the first test is answered by a zero-delay timer; the
 * others start a reply, which is aborted when it takes too long or grows too large. Either way the
 * reply ends in its finished signal, where responseOf sorts it into a cancellation, a failed
 * connection or an HTTP answer.
 */
#include "platform/linux/QtHttp.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>

namespace lurova {
namespace {

bool isSendable(const HttpRequest& request)
{
    // A line break inside a name or value would start another header line.
    const auto breaksLine = [](const auto& header) {
        const QByteArray line = header.first + header.second;
        return line.contains('\r') || line.contains('\n');
    };
    return (request.url.scheme() == "http" || request.url.scheme() == "https") &&
           std::ranges::none_of(request.headers, breaksLine);
}

HttpResponse responseOf(QNetworkReply& reply)
{
    // Qt numbers the failures of the connection below those that only mirror an HTTP status.
    const QNetworkReply::NetworkError error = reply.error();
    // Without a status line the attribute is empty and this gives 0.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Both the timer and the size limit end in abort, which yields this one error, so the message
    // names both.
    if (error == QNetworkReply::OperationCanceledError)
        return {.error = "The reply took too long or was too large"};
    // A 404 is reported as ContentNotFoundError, above this bound, so it goes on as an HTTP answer
    // and keeps its body.
    if (status == 0 || (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied))
        return {.error = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error)};

    HttpResponse response{.status = status, .body = reply.readAll()};
    if (!response.ok())
        response.error = QString("HTTP %1").arg(status);
    return response;
}

} // namespace

// Defined here because the unique_ptr needs the complete QNetworkAccessManager, which the header
// only declares.
QtHttp::QtHttp() = default;
QtHttp::~QtHttp() = default;

void QtHttp::send(const HttpRequest& request, QObject* owner, Done done)
{
    if (!isSendable(request)) {
        // With owner as the context, the callback is dropped if the owner is destroyed first.
        QTimer::singleShot(0, owner, [done] { done({.error = "Not a valid web request"}); });
        return;
    }
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest outgoing(request.url);
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(name, value);
    // A credential must not follow a redirect to another host.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::SameOriginRedirectPolicy);

    QNetworkReply* reply = m_network->sendCustomRequest(outgoing, request.method, request.body);
    // The reply is the context, so the timer lapses once the reply is deleted.
    QTimer::singleShot(qRound(request.timeoutSeconds * 1000), reply, &QNetworkReply::abort);
    // Nothing reads the body before the end, so bytesAvailable is all that has arrived so far.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, limit = request.maxReplyBytes] {
        if (reply->bytesAvailable() > limit)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, owner, [reply, done] { done(responseOf(*reply)); });
    // Tied to the reply and not to the owner, so the reply is deleted even when the owner is gone.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

} // namespace lurova
