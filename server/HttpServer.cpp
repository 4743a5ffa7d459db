#include "server/HttpServer.h"

#include "server/Api.h"
#include "server/Database.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace lurova::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

constexpr auto kRequestTime = std::chrono::seconds(20);
constexpr auto kIdleTime = std::chrono::seconds(60);
constexpr std::uint32_t kLargestHeader = 16 * 1024;
// Out of descriptors or memory, accepting again at once would only spin.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
// Requests that may wait for a thread of the slow lanes; more are told to come back. A quick request needs
// no such bound: each connection has one request at a time, and the connections are capped.
constexpr int kHeavyWaiting = 64;
constexpr int kAiWaitingPerThread = 2;

// Threads that answer one lane's requests, each with its own connection to the database.
class Lane {
public:
    // `mostWaiting`: 0 for no bound.
    Lane(Database& database, int threads, int mostWaiting)
        : m_work(asio::make_work_guard(m_context)), m_mostWaiting(mostWaiting)
    {
        for (int index = 0; index < std::max(1, threads); ++index) {
            m_threads.emplace_back([this, &database] {
                m_context.run();
                database.closeThreadConnection();
            });
        }
    }
    ~Lane() { stop(); }

    // False when too many requests wait already.
    bool post(std::function<void()> job)
    {
        if (m_pending.fetch_add(1) >= m_mostWaiting && m_mostWaiting > 0) {
            --m_pending;
            return false;
        }
        asio::post(m_context, [this, job = std::move(job)] {
            job();
            --m_pending;
        });
        return true;
    }

    void stop()
    {
        m_work.reset();
        m_context.stop();
        for (std::thread& thread : m_threads)
            thread.join();
        m_threads.clear();
    }

private:
    asio::io_context m_context;
    asio::executor_work_guard<asio::io_context::executor_type> m_work;
    std::atomic<int> m_pending{0};
    int m_mostWaiting;
    std::vector<std::thread> m_threads;
};

struct Lanes {
    Lanes(Database& database, const HttpOptions& options)
        : quick(database, options.threads, 0), heavy(database, options.heavyThreads, kHeavyWaiting),
          ai(database, options.aiThreads, options.aiThreads * (1 + kAiWaitingPerThread))
    {}

    Lane& of(server::Lane kind)
    {
        switch (kind) {
        case server::Lane::Heavy:
            return heavy;
        case server::Lane::Ai:
            return ai;
        case server::Lane::Quick:
            break;
        }
        return quick;
    }

    Lane quick;
    Lane heavy;
    Lane ai;
};

// One connection: reads a request, answers it, and waits for the next, each within its time.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, Api& api, Lanes& lanes, std::atomic<int>& open, const QString& trustedProxy)
        : m_stream(std::move(socket)), m_api(api), m_lanes(lanes), m_open(open), m_trustedProxy(trustedProxy)
    {
        beast::error_code ignored;
        const tcp::endpoint peer = m_stream.socket().remote_endpoint(ignored);
        if (!ignored)
            m_source = QString::fromStdString(peer.address().to_string());
    }
    ~Session() { --m_open; }

    void start() { readHeader(kIdleTime); }

private:
    void readHeader(std::chrono::seconds wait)
    {
        m_parser.emplace();
        m_parser->header_limit(kLargestHeader);
        // Nothing of the body is read before its limit is known.
        m_parser->body_limit(static_cast<std::uint64_t>(kLargestFileBody));
        m_stream.expires_after(wait);
        http::async_read_header(
            m_stream, m_buffer, *m_parser,
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->onHeader(error); });
    }

    void onHeader(beast::error_code error)
    {
        if (error == http::error::header_limit)
            return answerAndClose(431, "The request's header is too large");
        if (error == http::error::body_limit)
            return answerAndClose(413, "The body is too large");
        if (error.category() == beast::error_code(http::error::end_of_stream).category() &&
            error != http::error::end_of_stream && error != http::error::partial_message)
            return answerAndClose(400, "The request is not valid HTTP");
        if (error)
            return close();
        // The caller is known before a large body is taken in: one without a session sends a small one.
        const auto& header = m_parser->get();
        const auto authorization = header[http::field::authorization];
        const std::uint64_t limit = static_cast<std::uint64_t>(
            m_api.bodyLimit(QByteArray::fromStdString(std::string(header.method_string())),
                            QByteArray::fromStdString(std::string(header.target())),
                            QByteArray::fromStdString(std::string(authorization))));
        if (m_parser->content_length().value_or(0) > limit)
            return answerAndClose(413, "The body is too large");
        m_parser->body_limit(limit);
        m_stream.expires_after(kRequestTime);
        http::async_read(
            m_stream, m_buffer, *m_parser,
            [self = shared_from_this()](beast::error_code error, std::size_t) { self->onBody(error); });
    }

    void onBody(beast::error_code error)
    {
        if (error == http::error::body_limit)
            return answerAndClose(413, "The body is too large");
        if (error == beast::error::timeout)
            return answerAndClose(408, "The request took too long");
        if (error)
            return answerAndClose(400, "The request is not valid HTTP");
        const auto& incoming = m_parser->get();
        auto request = std::make_shared<ApiRequest>(
            ApiRequest{.method = QByteArray::fromStdString(std::string(incoming.method_string())),
                       .target = QByteArray::fromStdString(std::string(incoming.target())),
                       .body = QByteArray::fromStdString(incoming.body()),
                       .source = m_source});
        for (const auto& field : incoming)
            request->headers.insert(QByteArray::fromStdString(std::string(field.name_string())).toLower(),
                                    QByteArray::fromStdString(std::string(field.value())));
        // Behind the operator's proxy, the client is the last address that the proxy added.
        if (!m_trustedProxy.isEmpty() && m_source == m_trustedProxy &&
            request->headers.contains("x-forwarded-for"))
            request->source =
                QString::fromLatin1(request->headers.value("x-forwarded-for").split(',').last().trimmed());
        const bool keepAlive = incoming.keep_alive();
        // No deadline runs while the lane answers: the lane has its own.
        m_stream.expires_never();
        const bool queued =
            m_lanes.of(Api::laneOf(request->method, request->target))
                .post([self = shared_from_this(), request, keepAlive] {
                    auto answer = std::make_shared<ApiResponse>(self->m_api.handle(*request));
                    asio::post(self->m_stream.get_executor(), [self, answer, keepAlive] {
                        self->send(answer->status, answer->contentType, answer->body, keepAlive);
                    });
                });
        if (!queued)
            send(503, "application/json", "{\"error\":\"The server is busy; try again shortly\"}", false);
    }

    void answerAndClose(int status, const char* message)
    {
        send(status, "application/json", QByteArray("{\"error\":\"") + message + "\"}", false);
    }

    void send(int status, const QByteArray& contentType, const QByteArray& body, bool keepAlive)
    {
        auto response = std::make_shared<http::response<http::string_body>>();
        response->version(11);
        response->result(static_cast<unsigned>(status));
        response->set(http::field::server, "lurova-server");
        response->set(http::field::content_type, contentType.toStdString());
        response->set(http::field::cache_control, "no-store");
        response->keep_alive(keepAlive);
        response->body() = body.toStdString();
        response->prepare_payload();
        m_stream.expires_after(kRequestTime);
        http::async_write(
            m_stream, *response,
            [self = shared_from_this(), response, keepAlive](beast::error_code error, std::size_t) {
                if (error || !keepAlive)
                    return self->close();
                self->readHeader(kIdleTime);
            });
    }

    void close()
    {
        beast::error_code ignored;
        m_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        m_stream.close();
    }

    beast::tcp_stream m_stream;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    Api& m_api;
    Lanes& m_lanes;
    std::atomic<int>& m_open;
    QString m_trustedProxy;
    QString m_source;
};

} // namespace

struct HttpServer::State {
    State(Api& api, Database& database, HttpOptions options) : api(api), database(database), options(options)
    {}

    void accept()
    {
        acceptor.async_accept(
            asio::make_strand(context), [this](beast::error_code error, tcp::socket socket) {
                if (!acceptor.is_open())
                    return;
                if (error) {
                    // Most often the process is out of descriptors: wait for some to close.
                    pause.expires_after(kAcceptPause);
                    pause.async_wait([this](beast::error_code) {
                        if (acceptor.is_open())
                            accept();
                    });
                    return;
                }
                if (open.fetch_add(1) >= options.connections) {
                    --open;
                    beast::error_code ignored;
                    socket.close(ignored);
                } else {
                    std::make_shared<Session>(std::move(socket), api, *lanes, open, options.trustedProxy)
                        ->start();
                }
                accept();
            });
    }

    Api& api;
    Database& database;
    HttpOptions options;
    std::atomic<int> open{0};
    asio::io_context context;
    tcp::acceptor acceptor{context};
    asio::steady_timer pause{context};
    std::unique_ptr<Lanes> lanes;
    std::vector<std::thread> threads;
};

HttpServer::HttpServer(Api& api, Database& database, HttpOptions options)
    : m_state(std::make_unique<State>(api, database, options))
{}

HttpServer::~HttpServer()
{
    stop();
}

quint16 HttpServer::bind(const QString& host, quint16 port, QString* error)
{
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(host.toStdString()), port);
        m_state->acceptor.open(endpoint.protocol());
        m_state->acceptor.set_option(asio::socket_base::reuse_address(true));
        m_state->acceptor.bind(endpoint);
        m_state->acceptor.listen(asio::socket_base::max_listen_connections);
    } catch (const std::exception& failure) {
        if (error)
            *error = QString("Cannot listen on %1:%2: %3").arg(host).arg(port).arg(failure.what());
        return 0;
    }
    return m_state->acceptor.local_endpoint().port();
}

void HttpServer::serve()
{
    m_state->api.startWaiting();
    m_state->lanes = std::make_unique<Lanes>(m_state->database, m_state->options);
    m_state->accept();
    // The sockets need few threads: they only read and write.
    constexpr int kSocketThreads = 2;
    for (int index = 0; index < kSocketThreads; ++index) {
        m_state->threads.emplace_back([state = m_state.get()] {
            state->context.run();
            state->database.closeThreadConnection();
        });
    }
}

void HttpServer::stop()
{
    if (m_state->threads.empty())
        return;
    // A request waiting on the AI service gives up now rather than at its deadline.
    m_state->api.stopWaiting();
    asio::post(m_state->context, [state = m_state.get()] {
        beast::error_code ignored;
        state->acceptor.close(ignored);
        state->pause.cancel();
    });
    // The lanes first, so that no answer is posted to sockets that are gone.
    m_state->lanes->quick.stop();
    m_state->lanes->heavy.stop();
    m_state->lanes->ai.stop();
    m_state->context.stop();
    for (std::thread& thread : m_state->threads)
        thread.join();
    m_state->threads.clear();
    m_state->lanes.reset();
}

} // namespace lurova::server
