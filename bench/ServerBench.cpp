// The backend under load: many clients at once lose nothing, and a record costs the same among many users.
#include "Bench.h"
#include "server/Api.h"
#include "server/Database.h"
#include "server/JsonTree.h"
#include "server/Service.h"
#include "server/TreeStore.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace lurova::bench {
namespace {

using server::Json;

constexpr int kClients = 200;
constexpr int kAddsPerClient = 10;

// One request over its own connection; the status, or 0 when none came.
int send(quint16 port, const QByteArray& method, const QByteArray& target, const QByteArray& body,
         const QByteArray& token, QByteArray* answer = nullptr)
{
    // The blocking waits below need no event loop, so this can run on a plain std::thread.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(10000))
        return 0;
    // Without a token no Authorization line is sent, as in the sign-in request itself.
    const QByteArray authorization =
        token.isEmpty() ? QByteArray() : "Authorization: Bearer " + token + "\r\n";
    socket.write(method + ' ' + target + " HTTP/1.1\r\nHost: bench\r\nConnection: close\r\n" + authorization +
                 "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray received;
    // The request asks the server to close the connection, and that close ends this loop. On a
    // connection left open the loop would go on until ten seconds pass with no new bytes.
    while (socket.waitForReadyRead(10000))
        received += socket.readAll();
    if (answer)
        *answer = received.mid(received.indexOf("\r\n\r\n") + 4);
    // The status is the three characters after the nine of the prefix: "HTTP/1.1 200 OK" gives
    // 200.
    return received.startsWith("HTTP/1.1 ") ? received.mid(9, 3).toInt() : 0;
}

// Each client thread signs in, writes its own user record and then adds to one counter that all of
// them share. The failures are counted from the statuses, the lost adds from the total in the
// tree.
void concurrentClients(Report& report)
{
    QTemporaryDir folder;
    server::Service service({.dataFolder = folder.path(), .threads = 4});
    QString error;
    // Port 0 lets the system pick a free one, which every client then uses.
    const quint16 port = service.listen("127.0.0.1", 0, &error);

    std::atomic<int> failures = 0;
    std::vector<std::thread> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.emplace_back([&] {
            QByteArray answer;
            // A client that cannot sign in counts as one failure and sends nothing more, so its
            // ten adds also show up as lost below.
            if (send(port, "POST", "/auth/anonymous", {}, {}, &answer) != 200) {
                ++failures;
                return;
            }
            const Json session = Json::parse(answer.toStdString(), nullptr, false);
            const QByteArray token = QByteArray::fromStdString(session.value("token", ""));
            const QByteArray uid = QByteArray::fromStdString(session.value("uid", ""));
            if (send(port, "PUT", "/db/Users/" + uid, R"({"energy": 1})", token) != 200)
                ++failures;
            for (int add = 0; add < kAddsPerClient; ++add) {
                // The path decodes to "kahve falı", the key read back below. The increment is left
                // to the server: clients that read the number and wrote it back would overwrite
                // each other's adds.
                if (send(port, "PUT", "/db/ModUsage/1-6-2026/kahve%20fal%C4%B1",
                         R"({".sv": {"increment": 1}})", token) != 200)
                    ++failures;
            }
        });
    }
    // The threads hold references to locals of this function, and the total is complete only once
    // the last of them has ended.
    for (std::thread& client : clients)
        client.join();
    const Json total = service.api().tree().read({{"ModUsage", "1-6-2026", "kahve falı"}});
    // A total that is missing or no integer counts as 0, so all 200 × 10 = 2,000 adds are reported
    // lost.
    const int counted = total.is_number_integer() ? total.get<int>() : 0;
    report.atMost(QString("failed requests of %1 concurrent clients").arg(kClients), failures, 0);
    report.atMost("counter adds lost among them", kClients * kAddsPerClient - counted, 0);
}

QByteArray recordOf(int bytes)
{
    Json record = {{"energy", 12.5}, {"konsantrasyon", 3}};
    // Adds one variable at a time until the JSON text has at least the wanted bytes, so the record
    // overshoots by less than one entry.
    for (int index = 0; record.dump().size() < std::size_t(bytes); ++index)
        record["degiskenler"][std::to_string(index)] = {{"isim", "değişken " + std::to_string(index)},
                                                        {"deger", "bir değer"}};
    return QByteArray::fromStdString(record.dump());
}

// A server whose database holds `users` users, one of them with a 20 KB record.
struct RecordAmong {
    explicit RecordAmong(int users) : service({.dataFolder = folder.path()})
    {
        const QByteArray filler = recordOf(200);
        service.database().write([&] {
            for (int user = 0; user < users; ++user)
                service.database().run("INSERT INTO nodes (path, value) VALUES (?, ?)",
                                       {QString("Users/user%1").arg(user, 6, 10, QChar(u'0')), filler});
        });
        // The user in the middle of those just inserted: user000050 of 100, user050000 of 100,000.
        // The padding to six digits must match the insert above.
        path = {{"Users", QString("user%1").arg(users / 2, 6, 10, QChar(u'0'))}};
        service.api().tree().write(path, Json::parse(recordOf(20 * 1024).toStdString()), 0);
        // The first reads warm the caches.
        secondsToRead(300);
    }

    // Reads the same path straight from the tree, without HTTP, so connections and parsing of
    // requests stay out of the figure.
    double secondsToRead(int reads)
    {
        QElapsedTimer timer;
        timer.start();
        for (int read = 0; read < reads; ++read)
            service.api().tree().read(path);
        return static_cast<double>(timer.nsecsElapsed()) / 1e9;
    }

    // Declared before the service, which takes its path on construction and must be destroyed
    // before the folder is removed.
    QTemporaryDir folder;
    server::Service service;
    server::NodePath path;
};

void recordAmongMany(Report& report)
{
    // Rounds of many reads, the two servers in turns so that a busy moment falls on both; the median ratio.
    RecordAmong few(100);
    RecordAmong many(100'000);
    std::vector<double> ratios;
    for (int round = 0; round < 9; ++round) {
        const double small = few.secondsToRead(2000);
        // Each ratio compares two neighbouring measurements, and the median is the fifth of the
        // nine, so a few disturbed rounds do not decide the result.
        ratios.push_back(many.secondsToRead(2000) / small);
    }
    report.atMost("reading a 20 KB record among 100,000 users, against among 100", median(ratios), 1.5);
}

const Benchmark clients("server", [](Report& report) {
    concurrentClients(report);
    recordAmongMany(report);
});

} // namespace
} // namespace lurova::bench
