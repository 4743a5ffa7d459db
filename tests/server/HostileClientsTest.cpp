// Over real sockets, clients that mean harm: bodies built to crash the parser, a provider that never answers
// or trickles, floods of sign-ins, large bodies without a session, and more connections than the server
// takes. Each is short and stays on loopback; ordinary users must be answered quickly throughout.
#include "ServerFixture.h"
#include "server/AiRelay.h"
#include "server/TreeStore.h"
#include "support/RawHttp.h"
#include "support/ScriptedService.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QThread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace lurova::test {
namespace {

using server::Json;
using server::textAt;

// A chat-completion provider on loopback that answers at once, never, or a byte at a time.
class Provider {
public:
    // Hang takes the request in and then holds the connection open in silence; Trickle promises a
    // full reply and sends it far too slowly.
    enum class Mode { Answer, Hang, Trickle };

    // Listens before it returns, so address() is valid at once and a client that connects early
    // waits in the backlog. The thread starts last because run() needs the listener.
    explicit Provider(Mode mode) : m_mode(mode)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the kernel picks a free one; getsockname() then reads back
        // which.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 64);
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { run(); });
    }
    // The order matters. The flag is set first so that the serving loops end, then the shutdown
    // wakes the thread blocked in accept(). That thread is joined before the list of clients is
    // walked, since it is the one that adds to the list.
    ~Provider()
    {
        m_stop = true;
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        m_thread.join();
        for (std::thread& client : m_clients)
            client.join();
    }

    QString address() const { return QString("http://127.0.0.1:%1").arg(m_port); }
    // Goes up once a request has been read and before any reply is sent, so a test can wait on it
    // to know that calls are pending at the provider.
    std::atomic<int> requests{0};
    // What the last request passed on.
    Json lastBody()
    {
        const std::lock_guard lock(m_mutex);
        // Exceptions are off: a body that is not JSON, or no body yet, gives a discarded value
        // that equals no real request.
        return Json::parse(m_lastBody, nullptr, false);
    }

private:
    // Gives each connection a thread of its own, so that one hanging client does not keep the next
    // from being accepted. Ends when accept() fails, as it does after the destructor's shutdown.
    void run()
    {
        while (!m_stop) {
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0)
                return;
            m_clients.emplace_back([this, client] { serve(client); });
        }
    }

    // Serves one request and closes the connection. Reads until the header and the announced body
    // are in, keeps the body for lastBody(), then replies as the mode says.
    void serve(int client)
    {
        char buffer[4096];
        std::string request;
        for (;;) {
            // When the blank line has not arrived, find() returns npos, which becomes -1 in the
            // signed type.
            const qsizetype headerEnd = qsizetype(request.find("\r\n\r\n"));
            if (headerEnd >= 0) {
                // Header names may come in any case, so the search runs on a lowered copy. The 15
                // below is the length of "content-length:".
                const QByteArray head = QByteArray::fromStdString(request.substr(0, headerEnd)).toLower();
                const qsizetype at = head.indexOf("content-length:");
                const qsizetype length =
                    at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
                // The 4 is the blank line's "\r\n\r\n". With the header ending at 100 and a length
                // of 20, the request is whole at 124 bytes.
                if (qsizetype(request.size()) >= headerEnd + 4 + length) {
                    const std::lock_guard lock(m_mutex);
                    m_lastBody = request.substr(headerEnd + 4, length);
                    break;
                }
            }
            // A request may arrive in several pieces, so each one is appended and the check above
            // runs again. Zero means that the peer has closed, a negative value an error.
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, std::size_t(got));
        }
        ++requests;
        const std::string body = completion("Yolun açık.").toStdString();
        // Content-Length counts bytes, not letters, and so does size() on this UTF-8 text.
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                 std::to_string(body.size()) + "\r\n\r\n";
        if (m_mode == Mode::Answer) {
            const std::string reply = head + body;
            ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        } else if (m_mode == Mode::Trickle) {
            ::send(client, head.data(), head.size(), MSG_NOSIGNAL);
            // The header has already promised the full length. At five bytes a second the
            // connection is never quiet for long, so a timeout on silence alone would not fire; it
            // takes a deadline on the whole request.
            for (std::size_t at = 0; at < body.size() && !m_stop; ++at) {
                // Fails once the server has hung up. MSG_NOSIGNAL makes that an error to test for
                // instead of a signal that would kill the test program.
                if (::send(client, body.data() + at, 1, MSG_NOSIGNAL) < 0)
                    break;
                QThread::msleep(200);
            }
        }
        // A non-blocking recv() gives -1 while the peer is merely quiet and 0 once it has closed,
        // so the loop holds the connection until the server gives up or the test ends. In the
        // other modes it falls straight through.
        while (!m_stop && m_mode == Mode::Hang && ::recv(client, buffer, sizeof buffer, MSG_DONTWAIT) != 0)
            QThread::msleep(20);
        ::close(client);
    }

    Mode m_mode;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    // Touched by the accepting thread while it runs, and by the destructor after joining it, so it
    // needs no lock.
    std::vector<std::thread> m_clients;
    // Guards m_lastBody, which serving threads write and the test thread reads.
    std::mutex m_mutex;
    std::string m_lastBody;
};

// There is no SetUp(): a test first adjusts `limits` and then calls listen() itself, because the
// limits are handed over when the service is built.
struct HostileClientsTest : testing::Test, ServerFixture {
    void listen(const QString& aiAddress = {})
    {
        config = {.dataFolder = folder.filePath("server"), .threads = 4};
        config.aiAddress = aiAddress;
        config.limits = limits;
        service = std::make_unique<server::Service>(config);
        // The relay holds a system message against this stored prompt, so the requests below must
        // repeat it word for word; another prompt gets a 400.
        service->api().tree().write({{"chatGpt", "onlineVariables"}}, Json{{"buttonPrompt", "Falcısın."}}, 0);
        QString error;
        // Port 0 asks for a free port, and the real one comes back; 0 as the result means failure.
        port = service->listen("127.0.0.1", 0, &error);
        ASSERT_NE(port, 0) << error.toStdString();
        user = signInAnonymously();
        // Gives timedRead() a record to fetch.
        expect(200, "PUT", "/db/Users/" + user.uid.toUtf8(), R"({"energy": 5})", user.token);
    }

    // Fetches the token that the relay takes, which is not the session's own. listen() stored
    // nothing but the prompt at this path, so the server supplies apiKey when a session reads it.
    QString relayToken(const Session& session)
    {
        return QString::fromStdString(
            server::textAt(expect(200, "GET", "/db/chatGpt/onlineVariables", {}, session.token), "apiKey"));
    }

    // The smallest request in the app's shape: the stored prompt, then one message from the user.
    static QByteArray relayBody(const char* message)
    {
        return QByteArray::fromStdString(
            Json{{"model", "gpt-4o"},
                 {"messages",
                  {{{"role", "system"}, {"content", "Falcısın."}}, {{"role", "user"}, {"content", message}}}}}
                .dump());
    }

    // How long a read of the user's own record takes over a socket of its own, in milliseconds; -1 on
    // failure.
    qint64 timedRead()
    {
        QElapsedTimer timer;
        timer.start();
        const RawReply reply =
            exchange(port, rawRequest("GET", "/db/Users/" + user.uid.toUtf8(), {}, user.token), 10000);
        return reply.status == 200 ? timer.elapsed() : -1;
    }

    // Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; nine
    // values give the fifth smallest, and an even count gives the upper of the middle two.
    static qint64 median(std::vector<qint64> values)
    {
        std::ranges::sort(values);
        return values[values.size() / 2];
    }

    // A short deadline for AI calls keeps the tests quick; the other limits start at their
    // defaults.
    server::Limits limits{.aiSeconds = 1.5};
    quint16 port = 0;
    Session user;
};

TEST_F(HostileClientsTest, ARelayBodyNestedBeyondTheLimitIsRefusedAndTheServerLives)
{
    Provider provider(Provider::Mode::Answer);
    listen(provider.address());
    const QString token = relayToken(user);
    // Well formed, so that only the depth stands in the way.
    const QByteArray deep =
        "{\"model\":\"gpt-4o\",\"messages\":" + QByteArray(70000, '[') + QByteArray(70000, ']') + "}";
    const RawReply reply = exchange(port, rawRequest("POST", "/v1/chat/completions", deep, token));
    EXPECT_EQ(reply.status, 400) << reply.body.constData();
    // The same service must still answer after the refusal.
    EXPECT_EQ(timedRead() >= 0, true);
    // The refusal came before anything was passed on.
    EXPECT_EQ(provider.requests, 0);
}

TEST_F(HostileClientsTest, AProviderThatHangsOrTricklesHoldsUpNoOtherUser)
{
    // Long enough that a read waiting for the deadline would show.
    limits.aiSeconds = 4;
    for (const Provider::Mode mode : {Provider::Mode::Hang, Provider::Mode::Trickle}) {
        SCOPED_TRACE(mode == Provider::Mode::Hang ? "hanging" : "trickling");
        Provider provider(mode);
        listen(provider.address());
        const QString token = relayToken(user);
        // Twice the four threads that listen() configures, so a server that parked a thread on
        // each pending call would have none left for reads.
        constexpr int kWaiting = 8;
        // Sized before the threads start, and each thread writes to its own slot, so no lock is
        // needed.
        std::vector<RawReply> replies(kWaiting);
        std::vector<qint64> took(kWaiting);
        std::vector<std::thread> askers;
        for (int index = 0; index < kWaiting; ++index) {
            // The index is captured by value because the loop goes on changing it.
            askers.emplace_back([&, index] {
                QElapsedTimer timer;
                timer.start();
                // Ten seconds is well past the server's four, so the reply seen is the server's
                // 504 and not this client giving up.
                replies[index] = exchange(
                    port, rawRequest("POST", "/v1/chat/completions", relayBody("Bak"), token), 10000);
                took[index] = timer.elapsed();
            });
        }
        // Reads are timed only when all eight calls are pending at the provider; sooner, they
        // might meet an idle server.
        while (provider.requests < kWaiting)
            QThread::msleep(10);
        std::vector<qint64> reads;
        for (int index = 0; index < 5; ++index)
            reads.push_back(timedRead());
        for (std::thread& asker : askers)
            asker.join();
        // Two seconds is half the deadline, so a read stuck behind a provider call would go over.
        // The lower bound catches -1, a failed read.
        for (const qint64 read : reads)
            EXPECT_TRUE(read >= 0 && read < 2000) << read << " ms";
        // The deadline counts the whole request, and a request cut off is an error, never an empty answer.
        for (int index = 0; index < kWaiting; ++index) {
            // The trickling provider has already sent a 200 header by then, so the server must not
            // pass that status on before the body is complete.
            EXPECT_EQ(replies[index].status, 504) << replies[index].body.constData();
            // The four-second deadline plus three seconds of slack for a busy machine.
            EXPECT_LT(took[index], 7000);
        }
        // The next round uses the same data folder, and listen() builds the new service before it
        // replaces the old one. Letting go here keeps two from being open on the folder at once,
        // and ends the old one before its provider.
        service.reset();
    }
}

TEST_F(HostileClientsTest, TheRelayPassesOnOnlyTheShapeThatTheAppSends)
{
    Provider provider(Provider::Mode::Answer);
    listen(provider.address());
    const QString token = relayToken(user);
    const auto message = [](const char* role, const std::string& content) {
        return Json{{"role", role}, {"content", content}};
    };
    // The same text that listen() stored as the prompt.
    const Json system = message("system", "Falcısın.");
    const Json question = message("user", "Fincanımda ne var?");
    Json withTools = question;
    // Even an empty list is refused: what counts is that the key is there at all.
    withTools["tool_calls"] = Json::array();
    struct Case {
        const char* name;
        Json body;
        int status;
    };
    // The first entry doubles as the baseline for the check on extra fields below, so it must stay
    // first and stay acceptable.
    const Case cases[] = {
        {"the app's request", {{"model", "gpt-4o"}, {"messages", {system, question}}}, 200},
        {"no system prompt", {{"model", "gpt-4"}, {"messages", {question}}}, 200},
        {"a prompt of its own",
         {{"model", "gpt-4o"}, {"messages", {message("system", "Sen bir korsansın."), question}}},
         400},
        {"tool calls", {{"model", "gpt-4o"}, {"messages", {system, withTools}}}, 400},
        {"a conversation",
         {{"model", "gpt-4o"}, {"messages", {system, question, message("assistant", "x"), question}}},
         400},
        {"two prompts", {{"model", "gpt-4o"}, {"messages", {system, system}}}, 400},
        {"a long message",
         {{"model", "gpt-4o"}, {"messages", {system, message("user", std::string(16001, 'a'))}}},
         400},
        {"an unknown model", {{"model", "gpt-5-large"}, {"messages", {system, question}}}, 400},
    };
    for (const Case& c : cases) {
        const RawReply reply = exchange(port, rawRequest("POST", "/v1/chat/completions",
                                                         QByteArray::fromStdString(c.body.dump()), token));
        EXPECT_EQ(reply.status, c.status) << c.name << ": " << reply.body.constData();
    }
    // Two of the eight cases are accepted; the other six must not have reached the provider.
    EXPECT_EQ(provider.requests, 2);
    // Whatever else the request held stays behind.
    Json extra = cases[0].body;
    // Unknown fields beside the messages are dropped and the request still goes through, whereas
    // an extra field inside a message is refused.
    extra["tools"] = Json::array({"search"});
    extra["max_tokens"] = 100000;
    EXPECT_EQ(exchange(port, rawRequest("POST", "/v1/chat/completions",
                                        QByteArray::fromStdString(extra.dump()), token))
                  .status,
              200);
    // Compared as JSON values, so the order of the keys does not matter.
    EXPECT_EQ(provider.lastBody(), cases[0].body);
}

TEST_F(HostileClientsTest, ARelayTokenEndsWithItsSessionAndTakesOneSpelling)
{
    Provider provider(Provider::Mode::Answer);
    listen(provider.address());
    const auto ask = [&](const QString& token) {
        return exchange(port, rawRequest("POST", "/v1/chat/completions", relayBody("Bak"), token)).status;
    };
    const QString token = relayToken(user);
    EXPECT_EQ(ask(token), 200);
    // The token's parts are joined by dots, and the second holds a number. If that were 123, a
    // lenient parser would also read "+123", "0123" and "123 " as the same number; one token would
    // then have many spellings.
    const QStringList parts = token.split(u'.');
    for (const QString& day : {"+" + parts[1], "0" + parts[1], parts[1] + " "}) {
        QStringList respelled = parts;
        respelled[1] = day;
        EXPECT_EQ(ask(respelled.join(u'.')), 401) << day.toStdString();
    }
    // The token has just been accepted above, so the 401 that follows can come only from the end
    // of the session.
    expect(200, "POST", "/auth/signout", {}, user.token);
    EXPECT_EQ(ask(token), 401);

    // Deleting the account is another way for a session to end, so it gets a session of its own.
    const Session leaving = signInAnonymously();
    const QString leavingToken = relayToken(leaving);
    EXPECT_EQ(ask(leavingToken), 200);
    expect(200, "DELETE", "/auth/user", {}, leaving.token);
    EXPECT_EQ(ask(leavingToken), 401);
}

TEST_F(HostileClientsTest, FreshAccountsFromOneAddressShareItsAiLimit)
{
    limits.aiPerAddress = 3;
    // Each of the five accounts below needs a session before it can ask, so zero here must let all
    // the sign-ups through.
    limits.signUpsPerAddress = 0;
    Provider provider(Provider::Mode::Answer);
    listen(provider.address());
    int answered = 0;
    for (int index = 0; index < 5; ++index) {
        const Json fresh =
            Json::parse(exchange(port, rawRequest("POST", "/auth/anonymous")).body.toStdString());
        const Session session{QString::fromStdString(textAt(fresh, "uid")),
                              QString::fromStdString(textAt(fresh, "token"))};
        // Adds 1 for a 200 and 0 for anything else. Each round asks with a new account, so a limit
        // kept per account would let all five through.
        answered +=
            exchange(port, rawRequest("POST", "/v1/chat/completions", relayBody("Bak"), relayToken(session)))
                .status == 200;
    }
    EXPECT_EQ(answered, 3);
    // The two refused calls cost nothing at the provider.
    EXPECT_EQ(provider.requests, 3);
}

TEST_F(HostileClientsTest, AFloodOfSignInsLeavesReadsQuick)
{
    listen();
    signUp("sel@lurova.test");
    const QByteArray credentials = R"({"email": "sel@lurova.test", "password": "gizli sifre"})";
    std::atomic<int> signedIn = 0;
    std::atomic<bool> flooding = true;
    std::vector<std::thread> flood;
    // Sixteen clients with three sign-ins each make 48, and each one has a password to hash. The
    // long client timeout leaves room for them to queue.
    for (int index = 0; index < 16; ++index) {
        flood.emplace_back([&] {
            for (int round = 0; round < 3; ++round) {
                if (exchange(port, rawRequest("POST", "/auth/signin", credentials), 30000).status == 200)
                    ++signedIn;
            }
        });
    }
    // A head start, so that the reads fall in the middle of the flood.
    QThread::msleep(100);
    std::vector<qint64> reads;
    for (int index = 0; index < 9; ++index)
        reads.push_back(timedRead());
    for (std::thread& thread : flood)
        thread.join();
    // Sign-ins may be slow under the flood, but none may be refused or lost.
    EXPECT_EQ(signedIn, 48);
    // A failed read counts as -1, which would pass the upper bound below unnoticed.
    EXPECT_GE(std::ranges::min(reads), 0);
    // Without lanes of their own, a read waited behind whole rounds of hashing: over a second.
    EXPECT_LT(std::ranges::max(reads), 1000) << "median " << median(reads) << " ms";
}

TEST_F(HostileClientsTest, ALargeBodyIsRefusedBeforeItIsReadUnlessTheCallerHasASession)
{
    // Room for the 5 MB photo that the signed-in user stores at the end.
    limits.userFileBytes = 16 << 20;
    listen();
    struct Case {
        const char* name;
        QByteArray target;
        QString token;
        int status;
    };
    // A forged token counts as none. The answer is 413 and not 401, so the size is judged before
    // the token is reported as wrong.
    const Case cases[] = {
        {"no token", "/files/OnlineFallar/" + user.uid.toUtf8() + "/r1/0.jpg", {}, 413},
        {"a forged token", "/files/OnlineFallar/" + user.uid.toUtf8() + "/r1/0.jpg", "forged", 413},
        {"a photo to classify", "/classification/v1/functions/kahve/invoke", {}, 413},
        {"a sign-in", "/auth/signin", {}, 413},
    };
    for (const Case& c : cases) {
        // Only the header goes: the server must answer without waiting for 6 MB.
        QByteArray header = "PUT " + c.target + " HTTP/1.1\r\nHost: test\r\nContent-Length: 6000000\r\n";
        if (!c.token.isEmpty())
            header += "Authorization: Bearer " + c.token.toLatin1() + "\r\n";
        // The added blank line completes the header, and no body follows. A server that waited for
        // one would run into the three-second limit and fail the check.
        const RawReply reply = exchange(port, header + "\r\n", 3000);
        EXPECT_EQ(reply.status, c.status) << c.name;
    }
    // A signed-in user still stores a photo of a few megabytes.
    const QByteArray photo(5 << 20, 'j');
    const RawReply stored = exchange(
        port, rawRequest("PUT", "/files/OnlineFallar/" + user.uid.toUtf8() + "/r1/0.jpg", photo, user.token));
    EXPECT_EQ(stored.status, 200) << stored.body.constData();
}

TEST_F(HostileClientsTest, ARecordAndAUsersFilesStayWithinTheirBounds)
{
    limits.recordBytes = 64 << 10;
    limits.userFiles = 3;
    limits.userFileBytes = 1 << 20;
    listen();
    const QByteArray record = "/db/Users/" + user.uid.toUtf8();
    const auto put = [&](const QByteArray& target, const QByteArray& body) {
        return exchange(port, rawRequest("PUT", target, body, user.token)).status;
    };
    // A JSON string of 10240 letters and two quotes: 10242 bytes.
    const QByteArray chunk = '"' + QByteArray(10 << 10, 'x') + '"';
    EXPECT_EQ(put(record, "{\"big\": \"" + QByteArray(70 << 10, 'x') + "\"}"), 413);
    // Grown a piece at a time, it stops at the bound and keeps what it had.
    int stored = 0;
    for (int index = 0; index < 10; ++index)
        stored += put(record + "/notes/n" + QByteArray::number(index), chunk) == 200;
    // Six pieces take 61452 bytes and fit in the 65536 allowed; a seventh would bring them to
    // 71694. The four later attempts must be refused too.
    EXPECT_EQ(stored, 6);
    EXPECT_EQ(expect(200, "GET", record + "/notes", {}, user.token).size(), 6u);
    // A record close to its bound still takes a small change.
    EXPECT_EQ(put("/db/Users/" + user.uid.toUtf8() + "/energy", "6"), 200);

    const QByteArray photos = "/files/OnlineFallar/" + user.uid.toUtf8() + "/r1/";
    // Three of these make 900 KB, inside the 1024 KB allowed, so the fourth file below fails on
    // the count and not on its few bytes.
    const QByteArray photo(300 << 10, 'j');
    EXPECT_EQ(put(photos + "0.jpg", photo), 200);
    EXPECT_EQ(put(photos + "0.jpg", photo), 200) << "replacing a file adds nothing";
    EXPECT_EQ(put(photos + "1.jpg", photo), 200);
    EXPECT_EQ(put(photos + "2.jpg", photo), 200);
    EXPECT_EQ(put(photos + "3.jpg", "small"), 413) << "the fourth file";
    EXPECT_EQ(put("/files/UserImages/" + user.uid.toUtf8() + ".png", "small"), 413) << "photos count too";
    // Replacing a file keeps the count at three, but 300 + 300 + 500 = 1100 KB is over the total.
    EXPECT_EQ(put(photos + "2.jpg", QByteArray(500 << 10, 'j')), 413) << "past the bytes";
    // The user is already at the file limit, yet the answer is 403: a path of the wrong shape is
    // turned away as such.
    EXPECT_EQ(put(photos + "deeper/x.jpg", "small"), 403);
}

TEST_F(HostileClientsTest, ManyOrdinaryClientsAtOnceAreAllAnswered)
{
    listen();
    std::atomic<int> answered = 0;
    std::vector<std::thread> clients;
    // timedRead() opens its own socket and only reads the fixture's fields, so the threads can
    // share it. The service has four threads for these 150 clients.
    for (int index = 0; index < 150; ++index)
        clients.emplace_back([&] { answered += timedRead() >= 0; });
    for (std::thread& client : clients)
        client.join();
    EXPECT_EQ(answered, 150);
}

TEST_F(HostileClientsTest, ConnectionsBeyondTheCapAreClosedAndServedAgainOnceFree)
{
    limits.connections = 8;
    listen();
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int index = 0; index < limits.connections; ++index) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(idle.back()->waitForConnected(2000));
    }
    // The kernel completes a connection before the server has accepted it, so the server gets a
    // moment to take all eight.
    QThread::msleep(100);
    // Status 0 means that no HTTP reply came back: the extra connection is closed without an
    // answer.
    EXPECT_EQ(exchange(port, rawRequest("GET", "/health"), 2000).status, 0);
    // Destroying the sockets closes them; the pause after it lets the server notice and free their
    // places.
    idle.clear();
    QThread::msleep(200);
    EXPECT_EQ(exchange(port, rawRequest("GET", "/health"), 2000).status, 200);
}

// The CPU time that a process has used, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // The process name stands in parentheses and may hold spaces, so the fields are counted after
    // the closing one. State, field 3, is then index 0, which puts 14 and 15 at 11 and 12.
    const QList<QByteArray> fields = stat.readAll().split(')').value(1).trimmed().split(' ');
    // After the name: state is field 3, utime 14 and stime 15.
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// Runs the server as a process of its own, because the limit on descriptors applies to a whole
// process and would starve the test as well.
TEST(ServerOutOfDescriptors, ItWaitsRatherThanSpinsAndAnswersOnceSomeClose)
{
    QTemporaryDir folder;
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // The probe finds a free port and gives it up again, so that the number is known before the
    // server starts.
    const quint16 port = probe.serverPort();
    probe.close();
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Few descriptors, so that the clients below use them all up.
    server.start("prlimit", {"--nofile=64", programPath("lurova-server"), "serve", "--data-dir",
                             folder.path(), "--listen", QString("127.0.0.1:%1").arg(port)});
    ASSERT_TRUE(server.waitForStarted() && server.waitForReadyRead(10000));
    ASSERT_EQ(exchange(port, rawRequest("GET", "/health")).status, 200);

    std::vector<std::unique_ptr<QTcpSocket>> clients;
    // More connections than the server has descriptors. Some may never be accepted, so the result
    // of the wait is not checked.
    for (int index = 0; index < 100; ++index) {
        clients.push_back(std::make_unique<QTcpSocket>());
        clients.back()->connectToHost(QHostAddress::LocalHost, port);
        clients.back()->waitForConnected(1000);
    }
    QThread::msleep(300);
    // prlimit replaces itself with the program it starts, so this process id is the server's.
    const qint64 before = cpuTicks(server.processId());
    QThread::msleep(1000);
    const qint64 used = cpuTicks(server.processId()) - before;
    // With 100 ticks to the second, fewer than 25 may be used. A loop that retried a failing
    // accept() without pause would use close to 100.
    EXPECT_LT(used, sysconf(_SC_CLK_TCK) / 4) << "ticks in one second";
    clients.clear();
    QThread::msleep(500);
    EXPECT_EQ(exchange(port, rawRequest("GET", "/health"), 5000).status, 200);
    server.terminate();
    EXPECT_TRUE(server.waitForFinished(10000));
}

} // namespace
} // namespace lurova::test
