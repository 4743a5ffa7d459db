// The AI service as the server passes it on: signed-in users send their chat-completion requests here with
// a token that is good for nothing else, each within a daily limit, and only the server holds the
// provider's key.
#pragma once

#include "server/Api.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace lurova::server {

class Accounts;
class TreeStore;

struct AiRelayOptions {
    // The provider, without the "/v1/..." path; empty turns the relay off.
    QString address;
    QString key;
    // Requests allowed to one user in one day (UTC), and to one address whichever accounts it uses.
    int dailyLimit = 60;
    int addressDailyLimit = 240;
    // The whole request, from sending to the last byte of the answer.
    double timeoutSeconds = 60;
};

class AiRelay {
public:
    struct Reply {
        // 0 when the provider could not be reached in time.
        int status = 0;
        QByteArray body;
    };
    // Sends one request to the provider: address, its key, the body, the time allowed.
    using Forward = std::function<Reply(const QString& url, const QString& key, const QByteArray& body,
                                        double timeoutSeconds)>;

    AiRelay(TreeStore& tree, Accounts& accounts, AiRelayOptions options, std::function<qint64()> now,
            Forward forward = {});

    bool isOn() const { return !m_options.address.isEmpty(); }
    // The token that a user presents to the relay, made for the session that reads it: it ends with that
    // session. Empty when the relay is off.
    QString tokenFor(const QString& uid, const QString& sessionToken) const;
    ApiResponse handle(const ApiRequest& request);

    // Requests waiting on the provider give up at once while stopped.
    void stopWaiting() { m_stopping->store(true); }
    void startWaiting() { m_stopping->store(false); }

    // The model names that the app asks for, and the only ones passed on.
    static bool isKnownModel(const std::string& model);
    // Over Qt's network stack, on the calling thread, until the deadline or until `stopping`.
    static Reply forwardOverHttp(const QString& url, const QString& key, const QByteArray& body,
                                 double timeoutSeconds, const std::atomic<bool>& stopping);

private:
    std::optional<QString> userOfToken(const QString& token) const;
    QString digestFor(const QString& uid, qint64 day, const QString& session) const;
    // Counts one request today under `path`; false when `limit` is reached.
    bool takeOne(const NodePath& path, int limit);
    // The messages to pass on, or none when the request is not of the app's shape.
    std::optional<Json> messagesToPass(const Json& body);
    qint64 today() const;

    TreeStore& m_tree;
    Accounts& m_accounts;
    AiRelayOptions m_options;
    std::function<qint64()> m_now;
    std::shared_ptr<std::atomic<bool>> m_stopping = std::make_shared<std::atomic<bool>>(false);
    Forward m_forward;
};

} // namespace lurova::server
