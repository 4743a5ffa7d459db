#include "server/HttpServer.h"

#include "server/Api.h"
#include "server/Database.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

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
constexpr auto kDrainTime = std::chrono::seconds(2);
constexpr std::uint32_t kLargestHeader = 16 * 1024;

// One connection: reads a request, answers it, and waits for the next, each within its time.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, Api& api) : m_stream(std::move(socket)), m_api(api) {}

    void start() { readHeader(kIdleTime); }

private:
    void readHeader(std::chrono::seconds wait)
    {
        m_parser.emplace();
        m_parser->header_limit(kLargestHeader);
        // The largest of all; once the address is known, the body gets the limit of its kind.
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
        const auto target = m_parser->get().target();
        const std::uint64_t limit = static_cast<std::uint64_t>(
            target.starts_with("/files/") || target.starts_with("/classification/") ? kLargestFileBody
                                                                                    : kLargestJsonBody);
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
        ApiRequest request{.method = QByteArray::fromStdString(std::string(incoming.method_string())),
                           .target = QByteArray::fromStdString(std::string(incoming.target())),
                           .body = QByteArray::fromStdString(incoming.body())};
        for (const auto& field : incoming)
            request.headers.insert(QByteArray::fromStdString(std::string(field.name_string())).toLower(),
                                   QByteArray::fromStdString(std::string(field.value())));
        const ApiResponse answer = m_api.handle(request);
        send(answer.status, answer.contentType, answer.body, incoming.keep_alive());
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
    std::vector<char> m_drain;
    Api& m_api;
};

} // namespace

struct HttpServer::State {
    State(Api& api, Database& database) : api(api), database(database) {}

    void accept()
    {
        acceptor.async_accept(asio::make_strand(context),
                              [this](beast::error_code error, tcp::socket socket) {
                                  if (!acceptor.is_open())
                                      return;
                                  if (!error)
                                      std::make_shared<Session>(std::move(socket), api)->start();
                                  accept();
                              });
    }

    Api& api;
    Database& database;
    asio::io_context context;
    tcp::acceptor acceptor{context};
    std::vector<std::thread> threads;
};

HttpServer::HttpServer(Api& api, Database& database) : m_state(std::make_unique<State>(api, database)) {}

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

void HttpServer::serve(int threads)
{
    m_state->accept();
    for (int index = 0; index < std::max(1, threads); ++index) {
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
    asio::post(m_state->context, [state = m_state.get()] {
        beast::error_code ignored;
        state->acceptor.close(ignored);
    });
    m_state->context.stop();
    for (std::thread& thread : m_state->threads)
        thread.join();
    m_state->threads.clear();
}

} // namespace lurova::server
