// The server's sockets: HTTP/1.1 over TCP, a few threads, and limits so that no client holds up another.
// The sockets have threads of their own; requests are answered on the threads of their lane.
#pragma once

#include <QString>

#include <memory>

namespace lurova::server {

class Api;
class Database;

struct HttpOptions {
    // Threads of quick requests.
    int threads = 4;
    // Threads that hash passwords and decode pictures.
    int heavyThreads = 2;
    // Requests waiting on the AI service at once.
    int aiThreads = 16;
    int connections = 1000;
    // A proxy whose X-Forwarded-For is believed; empty: the peer is the client.
    QString trustedProxy;
};

class HttpServer {
public:
    HttpServer(Api& api, Database& database, HttpOptions options = {});
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();

    // Listens; port 0 takes a free one. Gives the port, or 0 with the reason in `error`.
    quint16 bind(const QString& host, quint16 port, QString* error = nullptr);
    // Answers on threads of its own.
    void serve();
    // Closes the sockets and waits for the threads.
    void stop();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace lurova::server
