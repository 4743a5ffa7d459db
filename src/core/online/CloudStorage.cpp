/*
 * Moves whole files between the server and memory or disk through the shared session. read() and
 * download() share one request builder, and uploadFile() hands its bytes to upload(). Each content
 * is held in memory in full, so its size is bounded by what the device can spare.
 */
#include "core/online/CloudStorage.h"

#include "core/online/ServerSession.h"
#include "platform/Files.h"

#include <QTimer>

namespace lurova {

CloudStorage::CloudStorage(ServerSession& session) : m_session(session) {}

HttpRequest CloudStorage::downloadRequest(const QString& path) const
{
    HttpRequest request = m_session.request("GET", ServerSession::route("/files/", path));
    // Replaces the session's own timeout, as a large file may take far longer than a small JSON
    // answer.
    request.timeoutSeconds = kTimeoutSeconds;
    return request;
}

void CloudStorage::read(const QString& path, QObject* owner, Bytes done)
{
    m_session.send(downloadRequest(path), owner, [done = std::move(done)](const HttpResponse& response) {
        if (response.ok())
            done(response.body, {});
        else
            done(std::nullopt, ServerSession::describe(response));
    });
}

void CloudStorage::download(const QString& path, const QString& localPath, QObject* owner, Progress progress,
                            Done done)
{
    read(path, owner,
         [localPath, progress = std::move(progress),
          done = std::move(done)](const std::optional<QByteArray>& content, const QString& error) {
             if (!content)
                 return done(error);
             // Reached only with the complete content, so a failed transfer leaves an existing
             // local file untouched.
             if (!writeAtomically(localPath, *content))
                 return done("Cannot write " + localPath);
             // The file comes in one reply: its bytes are all there at once.
             if (progress)
                 progress(content->size(), content->size());
             done({});
         });
}

void CloudStorage::upload(const QString& path, const QByteArray& content, QObject* owner, Done done)
{
    HttpRequest request = m_session.request("PUT", ServerSession::route("/files/", path), content);
    request.timeoutSeconds = kTimeoutSeconds;
    m_session.send(request, owner, [done = std::move(done)](const HttpResponse& response) {
        done(response.ok() ? QString() : ServerSession::describe(response));
    });
}

void CloudStorage::uploadFile(const QString& path, const QString& localPath, QObject* owner, Done done)
{
    const std::optional<QByteArray> content = readFile(localPath);
    if (!content) {
        // Deferred to the event loop, so done does not run before uploadFile() returns, and is
        // dropped if the owner is destroyed first.
        QTimer::singleShot(0, owner, [done, localPath] { done("Cannot read " + localPath); });
        return;
    }
    upload(path, *content, owner, std::move(done));
}

} // namespace lurova
