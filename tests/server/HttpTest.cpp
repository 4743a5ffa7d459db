// Over real sockets: bad input gets a clear 4xx and changes nothing, a stalled client holds up no one, and
// a killed server keeps everything it acknowledged.
#include "ServerFixture.h"
#include "server/TreeStore.h"
#include "support/RawHttp.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <thread>

namespace lurova::test {
namespace {

using server::Json;

using Reply = RawReply;

QByteArray request(const QByteArray& method, const QByteArray& target, const QByteArray& body = {},
                   const QString& token = {})
{
    return rawRequest(method, target, body, token);
}

// Each test gets a running service on a free port and one anonymous user whose record is
// {"energy": 5}, the state that later checks compare against.
struct HttpTest : testing::Test, ServerFixture {
    void SetUp() override
    {
        startBackend(Backend::SQLite);
        QString error;
        port = service->listen("127.0.0.1", 0, &error);
        ASSERT_NE(port, 0) << error.toStdString();
        user = signInAnonymously();
        expect(200, "PUT", "/db/Users/" + user.uid.toUtf8(), R"({"energy": 5})", user.token);
    }

    quint16 port = 0;
    Session user;
};

struct BadInput {
    const char* name;
    QByteArray raw;
    int status;
    // A piece of text that the reply's body must contain, so that a refusal for some other reason
    // with the same status does not pass.
    const char* message;
};

TEST_F(HttpTest, BadInputGetsAClearRefusalAndChangesNothing)
{
    const QByteArray record = "/db/Users/" + user.uid.toUtf8();
    // The brackets balance, so the depth is what gets refused and not the syntax.
    QByteArray deep = QByteArray(40, '[') + QByteArray(40, ']');
    // Each entry is a complete request sent over its own connection. "%2E%2E" is ".." in percent
    // encoding, so that case fails only if keys are checked after decoding. The oversized body is
    // 5242880 spaces sent with a good token, so a session does not lift the bound on this path.
    const BadInput cases[] = {
        {"malformed JSON", request("PUT", record, "{\"energy\": ", user.token), 400, "not valid JSON"},
        {"deep nesting", request("PUT", record, deep, user.token), 400, "nests deeper"},
        {"a key of two dots", request("PUT", record + "/%2E%2E/x", "1", user.token), 400, "may not hold"},
        {"an empty key", request("PUT", "/db/Users//" + user.uid.toUtf8(), "1", user.token), 400,
         "empty key"},
        {"a bad key in the body", request("PUT", record, R"({"a.b": 1})", user.token), 400,
         "not a valid key"},
        {"another user's id", request("PUT", "/db/Users/someone-else", "{}", user.token), 403, "Permission"},
        {"a wrong token", request("GET", record, {}, "forged"), 401, "not valid"},
        {"an oversized body", request("PUT", record, QByteArray(5 << 20, ' '), user.token), 413, "too large"},
        {"an oversized header",
         "GET /health HTTP/1.1\r\nHost: test\r\nX-Padding: " + QByteArray(20000, 'x') + "\r\n\r\n", 431,
         "too large"},
        {"no HTTP at all", "hello\r\n\r\n", 400, "not valid HTTP"},
    };
    for (const BadInput& bad : cases) {
        const Reply reply = exchange(port, bad.raw);
        EXPECT_EQ(reply.status, bad.status) << bad.name << ": " << reply.body.constData();
        EXPECT_TRUE(reply.body.contains(bad.message)) << bad.name << ": " << reply.body.constData();
    }
    // Read straight from the store, and the whole of Users at once, so a write that slipped
    // through under another id would show as well.
    EXPECT_EQ(service->api().tree().read({{"Users"}}).dump(),
              "{\"" + user.uid.toStdString() + R"(":{"energy":5}})");
    // A trailing slash is the one empty key allowed.
    EXPECT_EQ(exchange(port, request("GET", record + '/', {}, user.token)).body, R"({"energy":5})");
}

TEST_F(HttpTest, AStalledClientHoldsUpNoOne)
{
    std::vector<std::unique_ptr<QTcpSocket>> stalled;
    for (int index = 0; index < 8; ++index) {
        stalled.push_back(std::make_unique<QTcpSocket>());
        stalled.back()->connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(stalled.back()->waitForConnected(2000));
        // Announces 100 bytes of body and sends one, which leaves the server waiting for the other
        // 99.
        stalled.back()->write("PUT /db/Users/" + user.uid.toUtf8() +
                              " HTTP/1.1\r\nContent-Length: 100\r\n\r\n{");
        // No event loop runs here, so without this wait the bytes could stay in the socket's
        // buffer and the client would merely be idle.
        stalled.back()->waitForBytesWritten(2000);
    }
    // The stalled sockets are still open at this point, and the read has two seconds to get past
    // them.
    const Reply reply =
        exchange(port, request("GET", "/db/Users/" + user.uid.toUtf8(), {}, user.token), 2000);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, R"({"energy":5})");
}

// A stop asked for the moment the server says that it serves is a clean stop, not a death by the signal.
TEST(ServerProcessTest, AStopRightAfterTheStartIsClean)
{
    QTemporaryDir folder;
    // The gap between the first output and being ready for a signal is tiny, so one round could
    // miss it. The rounds share a data folder, so each start also opens what the last stop left.
    for (int round = 0; round < 20; ++round) {
        QProcess server;
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(programPath("lurova-server"),
                     {"serve", "--data-dir", folder.path(), "--listen", "127.0.0.1:0"});
        // Standard error is forwarded, so the wait ends at the first output on standard output.
        ASSERT_TRUE(server.waitForStarted() && server.waitForReadyRead(10000));
        server.terminate();
        ASSERT_TRUE(server.waitForFinished(10000));
        // Qt reports a process ended by an unhandled signal as CrashExit, which is how a stop that
        // came too early would show.
        EXPECT_EQ(server.exitStatus(), QProcess::NormalExit) << round;
        EXPECT_EQ(server.exitCode(), 0) << round;
    }
}

TEST(ServerProcessTest, AKilledServerKeepsEveryAcknowledgedWrite)
{
    QTemporaryDir folder;
    // Starts a server on the shared data folder and returns once it has written its first output,
    // so a request may follow at once.
    const auto start = [&](QProcess& process, quint16 port) {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(programPath("lurova-server"),
                      {"serve", "--data-dir", folder.path(), "--listen", QString("127.0.0.1:%1").arg(port)});
        return process.waitForStarted() && process.waitForReadyRead(10000);
    };
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();

    QProcess first;
    ASSERT_TRUE(start(first, port));
    const Json session = Json::parse(exchange(port, request("POST", "/auth/anonymous")).body.toStdString());
    const QByteArray uid = QByteArray::fromStdString(session["uid"].get<std::string>());
    // Used again after the restart without a new sign-in, so the session has to survive the kill
    // along with the data.
    const QString token = QString::fromStdString(session["token"].get<std::string>());

    // Writers keep going while the server is killed under them; each notes what was acknowledged.
    constexpr int kWriters = 4;
    std::atomic<int> total = 0;
    // One list for each writer, so the threads need no lock; the lists are read after the threads
    // are joined.
    std::vector<QStringList> acknowledged(kWriters);
    std::vector<std::thread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.emplace_back([&, writer] {
            for (int index = 0; index < 1000; ++index) {
                const QString key = QString("w%1-%2").arg(writer).arg(index);
                const QByteArray target = "/db/Users/" + uid + "/writes/" + key.toUtf8();
                // Any failure ends the writer, which is how the threads stop once the server is
                // gone.
                if (exchange(port, request("PUT", target, R"({"yazildi": true})", token), 2000).status != 200)
                    return;
                // Noted only after the 200. A write cut off by the kill is not in the list, and
                // may or may not be in the store.
                acknowledged[writer] << key;
                ++total;
            }
        });
    }
    // The writers could make 4000 writes, so at 200 the kill lands while they are still busy.
    while (total < 200)
        QThread::msleep(1);
    // kill() cannot be caught, so the server has no chance to flush or close anything.
    first.kill();
    for (std::thread& writer : writers)
        writer.join();
    // The old process must be gone before the second one takes over its port and folder.
    first.waitForFinished();

    QProcess second;
    ASSERT_TRUE(start(second, port));
    const Json writes = Json::parse(
        exchange(port, request("GET", "/db/Users/" + uid + "/writes", {}, token)).body.toStdString());
    // Checks one way only: what was acknowledged must be there, while extra keys are allowed.
    for (const QStringList& keys : acknowledged) {
        for (const QString& key : keys)
            EXPECT_TRUE(writes.contains(key.toStdString())) << key.toStdString();
    }
    second.terminate();
    EXPECT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
}

} // namespace
} // namespace lurova::test
