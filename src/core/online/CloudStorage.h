// The app's stored files on lurova-server: content packages, chat pictures and sounds, profile photos and
// reading photos. Completions run on the main thread, and none after their owner is gone.
#pragma once

#include "platform/Http.h"

#include <QObject>
#include <QString>

#include <functional>

namespace lurova {

class ServerSession;

class CloudStorage : public QObject {
    Q_OBJECT

public:
    // An empty error means success.
    using Done = std::function<void(const QString& error)>;
    // The bytes transferred so far, and the bytes in all.
    using Progress = std::function<void(qint64 transferred, qint64 total)>;
    using Bytes = std::function<void(const std::optional<QByteArray>& content, const QString& error)>;

    static constexpr double kTimeoutSeconds = 120;

    explicit CloudStorage(ServerSession& session);

    // Writes the stored file to `localPath` atomically, reporting progress up to exactly 1.
    void download(const QString& path, const QString& localPath, QObject* owner, Progress progress,
                  Done done);
    void read(const QString& path, QObject* owner, Bytes done);
    void upload(const QString& path, const QByteArray& content, QObject* owner, Done done);
    void uploadFile(const QString& path, const QString& localPath, QObject* owner, Done done);

    // What fetches the file, with its credentials: for the image and sound loaders.
    HttpRequest downloadRequest(const QString& path) const;

private:
    ServerSession& m_session;
};

} // namespace lurova
