// A scripted stretch of network between the app and its server, on loopback: it passes each request on,
// or, for the one request chosen, loses it, answers it slowly or answers rubbish.
#pragma once

#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <random>

namespace lurova::test {

// Bytes from a client collect in m_pending until read() can cut out a whole request; handle()
// numbers it and picks its fault, and pass() carries a sound one to the server. Everything runs
// from signals and timers of the Qt event loop, so a test has to keep that loop running for
// anything to move.
class FaultyLink : public QObject {
public:
    enum class Fault { None, Lost, Slow, Rubbish, Garbled };
    static constexpr int kSlowMilliseconds = 3000;

    explicit FaultyLink(quint16 serverPort) : m_serverPort(serverPort)
    {
        // No port is given, so the system picks a free one, and port() tells the app where to
        // connect.
        m_listener.listen(QHostAddress::LocalHost);
        QObject::connect(&m_listener, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = m_listener.nextPendingConnection()) {
                // The listener owns the sockets it hands out until they are given another parent.
                client->setParent(this);
                QObject::connect(client, &QTcpSocket::readyRead, this, [this, client] { read(client); });
                QObject::connect(client, &QTcpSocket::disconnected, this, [this, client] {
                    m_pending.remove(client);
                    client->deleteLater();
                });
            }
        });
    }

    quint16 port() const { return m_listener.serverPort(); }

    // The request of that number, counted from 0 from now on, meets the fault; every other passes.
    void faultAt(int request, Fault fault, unsigned seed = 0)
    {
        // Numbering starts again at 0: faultAt(2, Fault::Lost) lets two requests through and loses
        // the third. The seed is set here too, so the same seed brings the same rubbish.
        m_requests = 0;
        m_faultAt = request;
        m_fault = fault;
        m_random.seed(seed);
    }
    // Every request from now on meets the fault (None: the network is back).
    void always(Fault fault)
    {
        // A negative number matches every request in handle(). The count and the random sequence
        // run on from where they were.
        m_faultAt = -1;
        m_fault = fault;
    }
    int requests() const { return m_requests; }
    // The request line of the last request that met a fault, such as "GET /db/Versions/Release HTTP/1.1".
    QByteArray lastFaulted() const { return m_lastFaulted; }

private:
    // Whole requests only: the head, then as many bytes as it announces.
    void read(QTcpSocket* client)
    {
        // The first bytes from a client create its entry. A request may come in several pieces, so
        // what is incomplete waits here for the next readyRead.
        QByteArray& buffer = m_pending[client];
        buffer += client->readAll();
        // One read may also bring several requests, so the loop goes on until what is left is not
        // a whole one.
        for (;;) {
            const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            // A request that announces no length, such as a plain GET, ends with its head.
            qsizetype length = 0;
            for (const QByteArray& line : buffer.left(headEnd).split('\n')) {
                if (line.trimmed().toLower().startsWith("content-length:"))
                    length = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            }
            // The 4 is the blank line's "\r\n\r\n". With headEnd at 50 and a length of 10, the
            // request is whole at 64 bytes.
            if (buffer.size() < headEnd + 4 + length)
                return;
            const QByteArray request = buffer.left(headEnd + 4 + length);
            buffer.remove(0, request.size());
            handle(client, request);
        }
    }

    void handle(QTcpSocket* client, const QByteArray& request)
    {
        const int number = m_requests++;
        const Fault fault = m_faultAt < 0 || number == m_faultAt ? m_fault : Fault::None;
        if (fault != Fault::None)
            m_lastFaulted = request.left(request.indexOf("\r\n"));
        // The client may be gone by the time a slow or passed request is answered; the QPointer is
        // then null and pass() or its handlers leave it alone.
        QPointer<QTcpSocket> target(client);
        switch (fault) {
        case Fault::None:
            pass(target, request);
            return;
        case Fault::Lost:
            client->abort();
            return;
        case Fault::Slow:
            QTimer::singleShot(kSlowMilliseconds, this, [this, target, request] { pass(target, request); });
            return;
        case Fault::Rubbish: {
            // The length is 0 to 399 bytes, so an empty body occurs as well.
            QByteArray body(qsizetype(m_random() % 400), Qt::Uninitialized);
            for (char& byte : body)
                byte = char(m_random());
            // Half of the replies are readable JSON with values of the wrong type, which get past
            // a parser and reach the code behind it.
            if (m_random() % 2)
                body = R"({"token": 5, "uid": [], "energy": "çok", "Release": {"x": null}})";
            const int status = m_random() % 3 == 0 ? 500 : 200;
            // The head is correct and its length fits the body, so only the content is wrong;
            // Garbled breaks the HTTP itself.
            client->write("HTTP/1.1 " + QByteArray::number(status) +
                          " OK\r\nContent-Type: application/json\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\n\r\n" + body);
            return;
        }
        case Fault::Garbled:
            client->write("HTTP/9 \xff\xfe\r\nContent-Length: -7\r\n\r\n\x01\x02");
            client->disconnectFromHost();
            return;
        }
    }

    // On a connection of its own to the server; the reply goes back whole.
    void pass(const QPointer<QTcpSocket>& client, const QByteArray& request)
    {
        if (!client)
            return;
        auto* upstream = new QTcpSocket(this);
        auto* reply = new QByteArray;
        // Connecting is asynchronous, so the request is sent only once the connection stands.
        QObject::connect(upstream, &QTcpSocket::connected, upstream,
                         [upstream, request] { upstream->write(request); });
        const auto forward = [client, upstream, reply] {
            *reply += upstream->readAll();
            const qsizetype headEnd = reply->indexOf("\r\n\r\n");
            if (headEnd < 0)
                return false;
            // -1 means that no length was announced, which must differ from 0: a reply of length 0
            // is whole as soon as its head is.
            qsizetype length = -1;
            for (const QByteArray& line : reply->left(headEnd).split('\n')) {
                if (line.trimmed().toLower().startsWith("content-length:"))
                    length = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            }
            if (length < 0 || reply->size() < headEnd + 4 + length)
                return false;
            if (client)
                client->write(reply->left(headEnd + 4 + length));
            // True also when the client has gone, so that the upstream connection is closed in
            // either case.
            return true;
        };
        QObject::connect(upstream, &QTcpSocket::readyRead, upstream, [upstream, forward] {
            if (forward())
                upstream->disconnectFromHost();
        });
        QObject::connect(upstream, &QTcpSocket::disconnected, upstream, [upstream, reply, client] {
            // A reply that was cut short loses its connection too.
            if (client && reply->indexOf("\r\n\r\n") < 0)
                client->abort();
            delete reply;
            upstream->deleteLater();
        });
        QObject::connect(upstream, &QTcpSocket::errorOccurred, upstream, [upstream, client](auto) {
            if (upstream->state() != QAbstractSocket::ConnectedState && client)
                client->abort();
        });
        upstream->connectToHost(QHostAddress::LocalHost, m_serverPort);
    }

    quint16 m_serverPort;
    QTcpServer m_listener;
    QHash<QTcpSocket*, QByteArray> m_pending;
    int m_requests = 0;
    // Together with Fault::None this makes a new link pass everything until a test asks for a
    // fault.
    int m_faultAt = -1;
    Fault m_fault = Fault::None;
    QByteArray m_lastFaulted;
    std::mt19937 m_random;
};

} // namespace lurova::test
