// The server's requests and answers, apart from the sockets that carry them: the database, the files and
// the accounts, behind the access rules.
#pragma once

#include "server/JsonTree.h"
#include "server/Limits.h"
#include "server/NodePath.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace lurova::server {

namespace astrology {
class AstrologyService;
}
namespace classification {
class ClassifierStandIn;
}

class Accounts;
class AiRelay;
class Database;
class FileStore;
class TreeStore;
struct Caller;

struct ApiRequest {
    QByteArray method;
    // The path with its query, as sent: "/db/Users/abc?x=1".
    QByteArray target;
    // Lower-case names.
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
    // The address that the request came from, for the throttles; empty for the server's own calls.
    QString source;
};

struct ApiResponse {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
};

struct ServiceOptions {
    // Where mailed links lead, as http://host:port.
    QString publicAddress;
    // The folder of the mails and texts, or a command that sends them.
    QString outboxFolder;
    QString outboxCommand;
    // Set only in the app's own server: the stand-in providers accept credentials made with it.
    QByteArray localKey;
    std::function<qint64()> now;
    // The chat-completion service passed on to signed-in users; off without an address.
    struct Ai {
        QString address;
        QString key;
        int dailyLimit = 60;
    } ai;
    Limits limits;
};

constexpr qint64 kLargestJsonBody = 4 << 20;
constexpr qint64 kLargestFileBody = 8 << 20;
// What a caller without a session may send: the sign-in forms, the astrology questions, the AI relay.
constexpr qint64 kLargestAnonymousBody = 64 << 10;
// One AI request: the prompts and one message.
constexpr qint64 kLargestRelayBody = 256 << 10;
// A photo to classify.
constexpr qint64 kLargestImageBody = 2 << 20;

// Where a request is answered: quick ones beside each other, and the slow kinds (password hashing, image
// work, waiting on the AI service) on threads of their own, so that they never hold up the quick ones.
enum class Lane { Quick, Heavy, Ai };

class Api {
public:
    Api(Database& database, ServiceOptions options);
    ~Api();

    ApiResponse handle(const ApiRequest& request);
    static Lane laneOf(const QByteArray& method, const QByteArray& target);
    // The largest body that this request may carry, known from its header alone: only a signed-in caller
    // may send a large one.
    qint64 bodyLimit(const QByteArray& method, const QByteArray& target, const QByteArray& authorization);
    // Before it serves.
    void setPublicAddress(const QString& address);
    // While stopped, requests that wait on an outside service give up at once.
    void stopWaiting();
    void startWaiting();

    TreeStore& tree() { return *m_tree; }
    AiRelay& relay() { return *m_relay; }
    FileStore& files() { return *m_files; }
    Accounts& accounts() { return *m_accounts; }
    const ServiceOptions& options() const { return m_options; }

private:
    Caller callerOf(const ApiRequest& request);
    ApiResponse database(const ApiRequest& request, const QString& rawPath, const Caller& caller);
    ApiResponse files(const ApiRequest& request, const QString& rawPath, const Caller& caller);
    ApiResponse animatedPicture(const ApiRequest& request, const QByteArray& rawPath);
    Json withRelayToken(Json node, const NodePath& path, const Caller& caller, const QString& session);
    ApiResponse auth(const ApiRequest& request, const QString& route, const Caller& caller);
    ApiResponse action(const ApiRequest& request);
    bool checksAdministratorPassword(const Caller& caller, const QString& password);

    ServiceOptions m_options;
    std::unique_ptr<class Outbox> m_outbox;
    std::unique_ptr<TreeStore> m_tree;
    std::unique_ptr<FileStore> m_files;
    std::unique_ptr<Accounts> m_accounts;
    std::unique_ptr<astrology::AstrologyService> m_astrology;
    std::unique_ptr<classification::ClassifierStandIn> m_classifier;
    std::unique_ptr<AiRelay> m_relay;
};

} // namespace lurova::server
