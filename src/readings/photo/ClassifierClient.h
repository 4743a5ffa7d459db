// The image-classification service: a token for the configured client, then one photo sent to one trained
// classifier, which names what it sees. Every request pair fetches its own token and is dropped with its
// owner. Without a configured service the requests go to lurova-server's stand-in.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace lurova {

class Http;
class Settings;
struct ServerLink;
class ServerSession;

class ClassifierClient {
public:
    // The label, or nothing when the pair failed for any reason.
    using Done = std::function<void(const std::optional<QString>& label)>;

    static constexpr double kTimeoutSeconds = 20;
    static constexpr int kJpegQuality = 75;

    // With no classification service set, the server's stand-in answers, and only to the signed-in
    // `session`.
    ClassifierClient(Http& http, const Settings& settings, const ServerLink& server,
                     const ServerSession* session = nullptr);

    // `function` is a reading kind ("kahve", "yuz", "el") or a face attribute ("sacRengi", ...); its id is
    // configured, and the stand-in takes the name itself. `busy` is told when each request leaves and when
    // its reply is in. A device that has lost the network once the token is in sends no photo.
    void classify(const QString& function, const QImage& photo, QObject* owner, Done done,
                  std::function<void(bool sending)> busy = {}, std::function<bool()> reachable = {});

    // The photo as the service takes it: a JPEG, or two zero bytes when nothing could be encoded.
    static QByteArray encode(const QImage& photo);
    // The token form, with every value percent-encoded.
    static QByteArray tokenForm(const QString& client, const QString& secret);
    // A token goes into a header only when it is made of the characters a bearer token may hold.
    static bool isSafeToken(const QByteArray& token);
    // The multipart body with the one part "data".
    static QByteArray invokeBody(const QByteArray& jpeg, const QByteArray& boundary);
    // The configured id of a function, or the function's own name.
    QString functionId(const QString& function) const;

private:
    QString baseAddress() const;

    Http& m_http;
    const Settings& m_settings;
    const ServerLink& m_server;
    const ServerSession* m_session;
};

} // namespace lurova
