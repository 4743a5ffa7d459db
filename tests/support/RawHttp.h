// HTTP/1.1 spoken byte by byte over a blocking socket, for the tests that send what no client would.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QRegularExpression>
#include <QString>
#include <QTcpSocket>

namespace lurova::test {

struct RawReply {
    // 0 when no whole reply came.
    int status = 0;
    QByteArray body;
};

// Sends raw bytes and reads one reply, closing after it.
inline RawReply exchange(quint16 port, const QByteArray& raw, int waitMilliseconds = 5000)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(waitMilliseconds))
        return {};
    socket.write(raw);
    socket.waitForBytesWritten(waitMilliseconds);
    QByteArray received;
    while (socket.waitForReadyRead(waitMilliseconds)) {
        received += socket.readAll();
        if (received.contains("\r\n\r\n")) {
            const qsizetype headerEnd = received.indexOf("\r\n\r\n") + 4;
            const qsizetype length =
                QRegularExpression(R"(Content-Length: (\d+))", QRegularExpression::CaseInsensitiveOption)
                    .match(QString::fromLatin1(received.left(headerEnd)))
                    .captured(1)
                    .toLongLong();
            if (received.size() >= headerEnd + length)
                return {received.mid(9, 3).toInt(), received.mid(headerEnd, length)};
        }
    }
    return {};
}

inline QByteArray rawRequest(const QByteArray& method, const QByteArray& target, const QByteArray& body = {},
                             const QString& token = {})
{
    QByteArray raw = method + ' ' + target + " HTTP/1.1\r\nHost: test\r\nConnection: close\r\n";
    if (!token.isEmpty())
        raw += "Authorization: Bearer " + token.toLatin1() + "\r\n";
    return raw + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace lurova::test
