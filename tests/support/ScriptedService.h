// A chat-completion service on loopback for the tests that go over real HTTP.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace lurova::test {

// What a chat-completion service answers: one choice, whose message is the assistant's `content`.
inline QByteArray completion(const char* content)
{
    // The extra braces around the choice make `choices` an array of one object.
    return QByteArray::fromStdString(nlohmann::ordered_json{
        {"choices", {{{"index", 0}, {"message", {{"role", "assistant"}, {"content", content}}}}}}}
                                         .dump());
}

// A chat-completion service on loopback that answers each request with the next scripted reply and keeps
// what it was sent.
class ScriptedService {
public:
    // Listens on a port that the system picks. The sockets are served by the event loop of the
    // thread that made this object, so a test must let that loop run, as runInRealTimeUntil()
    // does.
    ScriptedService()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            // One signal may stand for several waiting connections, so all are taken.
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { read(socket); });
        });
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // Replies are used up in the order given, one for each request, whatever its path.
    void reply(int status, QByteArray body) { m_replies.push_back({status, std::move(body)}); }

    struct Received {
        QByteArray path;
        QByteArray authorization;
        nlohmann::ordered_json body;
    };
    std::vector<Received> received;

private:
    // A request may arrive in pieces. Each call adds to the socket's buffer and returns until head
    // and body are both complete; only then is the request recorded and answered, and the
    // connection closed.
    void read(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QByteArray head = buffer.left(headerEnd);
        qsizetype length = 0;
        QByteArray authorization;
        for (const QByteArray& line : head.split('\n')) {
            // Header names are compared in lower case, as HTTP ignores their case, but the
            // authorization value is taken from the line as sent, because its case matters.
            const QByteArray lower = line.trimmed().toLower();
            if (lower.startsWith("content-length:"))
                length = lower.mid(15).trimmed().toLongLong();
            if (lower.startsWith("authorization:"))
                authorization = line.trimmed().mid(14).trimmed();
        }
        // The 4 is the blank line after the head: a head of 100 bytes with a Content-Length of 20
        // is whole at 124. Without that header the body counts as empty.
        if (buffer.size() < headerEnd + 4 + length)
            return;
        const QByteArray body = buffer.mid(headerEnd + 4, length);
        // The path is the second word of the request line. A body that is not JSON is kept as a
        // discarded value instead of throwing.
        received.push_back({head.split(' ').value(1), authorization,
                            nlohmann::ordered_json::parse(body.toStdString(), nullptr, false)});
        // With no reply left, the request gets a 500 and an empty object. A scripted reply is
        // copied here, before its entry is erased.
        const auto [status, replyBody] =
            m_replies.empty() ? std::pair<int, QByteArray>{500, "{}"} : m_replies.front();
        if (!m_replies.empty())
            m_replies.erase(m_replies.begin());
        socket->write("HTTP/1.1 " + QByteArray::number(status) + " OK\r\nContent-Type: application/json\r\n" +
                      "Content-Length: " + QByteArray::number(replyBody.size()) +
                      "\r\nConnection: close\r\n\r\n" + replyBody);
        // Qt closes the socket only once the written reply has gone out.
        socket->disconnectFromHost();
        // Drops the buffer last, as `buffer` refers into the hash; a later socket at the same
        // address then starts empty.
        m_buffers.remove(socket);
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    std::vector<std::pair<int, QByteArray>> m_replies;
};

} // namespace lurova::test
