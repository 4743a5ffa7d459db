// The server's sockets: HTTP/1.1 over TCP, a few threads, and limits so that no client holds up another.
#pragma once

#include <QString>

#include <memory>

namespace lurova::server {

class Api;
class Database;

class HttpServer {
public:
    HttpServer(Api& api, Database& database);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();

    // Listens; port 0 takes a free one. Gives the port, or 0 with the reason in `error`.
    quint16 bind(const QString& host, quint16 port, QString* error = nullptr);
    // Answers on threads of its own.
    void serve(int threads);
    // Closes the sockets and waits for the threads.
    void stop();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace lurova::server
