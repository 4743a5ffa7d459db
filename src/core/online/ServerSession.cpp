/*
 * Keeps the signed-in account in memory and in a small JSON file, and builds and sends the
 * requests that carry its token. The constructor restores the stored account if it belongs to the
 * current server, setAccount replaces or removes it, and request reads whatever token is held at
 * that moment. A request built before a change of account therefore keeps the old token.
 */
#include "core/online/ServerSession.h"

#include "platform/Files.h"

#include <QFile>

#include <nlohmann/json.hpp>

namespace lurova {

ServerSession::ServerSession(Http& http, const ServerLink& link, const DataFolder& dataFolder)
    : m_http(http), m_link(link), m_file(dataFolder.path(kFileName))
{
    // A file that cannot be read counts as an empty object, and broken JSON parses to a discarded
    // value instead of throwing. Either way the session starts signed out.
    const QByteArray text = readFile(m_file).value_or("{}");
    const auto stored = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    // An account of another server means nothing to this one.
    const auto member = [&](const char* name) {
        const auto found = stored.find(name);
        return found != stored.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                           : QString();
    };
    if (stored.is_object() && member("server") == serverName()) {
        m_uid = member("uid");
        m_token = member("token");
    }
}

// The app's own server listens on another port at each start; its accounts are the device's all the same.
QString ServerSession::serverName() const
{
    return m_link.isOwn ? QStringLiteral("own") : m_link.address.toString();
}

void ServerSession::setAccount(const QString& uid, const QString& token)
{
    if (uid == m_uid && token == m_token)
        return;
    m_uid = uid;
    m_token = token;
    // The token alone decides: a uid without a token still removes the file.
    if (token.isEmpty()) {
        QFile::remove(m_file);
    } else {
        const nlohmann::json stored = {{"server", serverName().toStdString()},
                                       {"uid", uid.toStdString()},
                                       {"token", token.toStdString()}};
        // If the write fails, the account still holds for this run and the signal still goes out.
        if (writeAtomically(m_file, QByteArray::fromStdString(stored.dump())))
            QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
    }
    emit accountChanged();
}

HttpRequest ServerSession::request(const QByteArray& method, const QString& route,
                                   const QByteArray& body) const
{
    HttpRequest request{.method = method,
                        .url = QUrl(m_link.address.toString() + route, QUrl::StrictMode),
                        .body = body,
                        .timeoutSeconds = kTimeoutSeconds};
    // Bodies sent to "/files/" are not labelled as JSON.
    if (!body.isEmpty() && !route.startsWith("/files/"))
        request.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
    if (!m_token.isEmpty())
        request.headers.append(
            std::pair<QByteArray, QByteArray>("Authorization", "Bearer " + m_token.toLatin1()));
    return request;
}

void ServerSession::send(const HttpRequest& request, QObject* owner, Http::Done done)
{
    if (m_link.address.isEmpty()) {
        // Queued, so that the failure arrives after send has returned, as a network answer would,
        // and is dropped if the owner dies first.
        QMetaObject::invokeMethod(
            owner, [done] { done({.error = "No server is configured, and the app's own could not start"}); },
            Qt::QueuedConnection);
        return;
    }
    m_http.send(request, owner, std::move(done));
}

QString ServerSession::route(const QString& prefix, const QString& path)
{
    // Split before encoding, or the slashes between keys would be encoded too. Empty keys drop
    // out: "a//b c" becomes "a/b%20c" after the prefix.
    QStringList keys = path.split(u'/', Qt::SkipEmptyParts);
    for (QString& key : keys)
        key = QString::fromLatin1(QUrl::toPercentEncoding(key));
    return prefix + keys.join(u'/');
}

QString ServerSession::describe(const HttpResponse& response)
{
    const auto body = nlohmann::json::parse(response.body.begin(), response.body.end(), nullptr, false);
    if (body.is_object() && body.contains("error") && body["error"].is_string())
        return QString("%1 (HTTP %2)")
            .arg(QString::fromStdString(body["error"].get<std::string>()))
            .arg(response.status);
    return response.error.isEmpty() ? QString("HTTP %1").arg(response.status) : response.error;
}

} // namespace lurova
