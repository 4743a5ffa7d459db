// The AI service as the server passes it on: signed-in users send their chat-completion requests here with
// a token that is good for nothing else, each within a daily limit, and only the server holds the
// provider's key.
#pragma once

#include "server/Api.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace lurova::server {

class TreeStore;

struct AiRelayOptions {
    // The provider, without the "/v1/..." path; empty turns the relay off.
    QString address;
    QString key;
    // Requests allowed to one user in one day (UTC).
    int dailyLimit = 60;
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

    AiRelay(TreeStore& tree, AiRelayOptions options, std::function<qint64()> now, Forward forward = {});

    bool isOn() const { return !m_options.address.isEmpty(); }
    // The token that a user presents to the relay; empty when the relay is off.
    QString tokenFor(const QString& uid) const;
    ApiResponse handle(const ApiRequest& request);

    // The model names that the app asks for, and the only ones passed on.
    static bool isKnownModel(const std::string& model);
    // Over Qt's network stack, on the calling thread.
    static Reply forwardOverHttp(const QString& url, const QString& key, const QByteArray& body,
                                 double timeoutSeconds);

private:
    std::optional<QString> userOfToken(const QString& token) const;
    QString digestFor(const QString& uid, qint64 day) const;
    // Counts one request of the user today; false when the limit is reached.
    bool takeOne(const QString& uid);
    qint64 today() const;

    TreeStore& m_tree;
    AiRelayOptions m_options;
    std::function<qint64()> m_now;
    Forward m_forward;
};

} // namespace lurova::server
