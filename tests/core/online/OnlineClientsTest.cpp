// The app's database, storage and account clients against a real server, and the start-up probe.
#include "core/online/AuthClient.h"
#include "core/online/CloudStorage.h"
#include "core/online/InternetConnectionChecker.h"
#include "core/online/RealtimeDatabaseManager.h"
#include "core/online/ServerReachability.h"
#include "core/online/ServerSession.h"
#include "platform/Async.h"
#include "platform/Files.h"
#include "server/Api.h"
#include "server/Service.h"
#include "support/FakePlatform.h"
#include "support/LoopbackServer.h"

#include <QSignalSpy>

namespace lurova::test {
namespace {

// A fake platform whose server is a real one in this process, reached over loopback.
struct OnlineClientsTest : testing::Test, FakePlatform {
    // Waits in real time, since the server answers over real sockets. On a timeout the check fails
    // and a default T comes back, so an empty Pending is never dereferenced. For an optional that
    // default equals "absent", and the failed check is then what tells the two apart.
    template <class T>
    T await(Pending<T>& pending)
    {
        EXPECT_TRUE(runInRealTimeUntil(pending.arrival(), 20));
        return pending.arrived() ? *pending : T{};
    }

    AuthResult signInAnonymously()
    {
        Pending<AuthResult> result;
        accounts.signInAnonymously(&owner, result.receiver());
        return await(result);
    }

    // Members are built in this order and destroyed in reverse. The service gets the platform
    // before the session takes http and server from it, and the session must outlive the database
    // and account clients that are built on it.
    LoopbackServer service{*this, {.seeded = false}};
    QObject owner;
    ServerSession session{http, server, dataFolder};
    RealtimeDatabaseManager database{session};
    AuthClient accounts{session};
};

// GetData has two forms. With a failure callback it hands over an optional, so an empty node is
// nullopt; without one it hands over plain text, and the same node reads as "Null".
TEST_F(OnlineClientsTest, ReadsGiveAbsentOrNullForAnEmptyNodeAndWritesReplaceIt)
{
    ASSERT_TRUE(signInAnonymously().ok);
    const QString record = "Users/" + session.uid();

    Pending<std::optional<QString>> empty;
    database.GetData(record, &owner, empty.receiver(), [](const QString&) { FAIL(); });
    EXPECT_EQ(await(empty), std::nullopt);
    Pending<QString> emptyText;
    database.GetData(record, &owner, emptyText.receiver());
    EXPECT_EQ(await(emptyText), "Null");

    Pending<bool> written;
    // Success and failure have separate callbacks. Both feed the same Pending, so a refused write
    // ends the wait with false instead of running into the timeout.
    database.SetData(
        record, R"({"isim": "Ayşe", "energy": 3})", &owner, [&] { written.receiver()(true); },
        [&](const QString&) { written.receiver()(false); });
    EXPECT_TRUE(await(written));
    Pending<std::optional<QString>> full;
    database.GetData(record + "/isim", &owner, full.receiver(), [](const QString&) { FAIL(); });
    // The text is the node's raw JSON, so a string arrives with its quotation marks.
    EXPECT_EQ(await(full), QString(R"("Ayşe")"));
}

TEST_F(OnlineClientsTest, AFailedReadReportsTheServersReason)
{
    ASSERT_TRUE(signInAnonymously().ok);
    Pending<QString> reason;
    // A signed-in user may read the record under their own uid, as the test above does, but not
    // the whole "Users" node.
    database.GetData(
        "Users", &owner, [](const std::optional<QString>&) { FAIL(); }, reason.receiver());
    EXPECT_EQ(await(reason), "Permission denied (HTTP 403)");

    bool called = false;
    database.GetData("Users", &owner, [&](const QString&) { called = true; });
    // Without a failure callback the error goes to the log and the receiver is not called. The log
    // line is thus the one sign that the reply has arrived, and waiting for it keeps the check on
    // called from passing too early.
    EXPECT_TRUE(runInRealTimeUntil([&] { return log.contains("failed: Permission denied"); }, 20));
    EXPECT_FALSE(called);
}

TEST_F(OnlineClientsTest, TheServerClockIsWrittenThenReadBack)
{
    Pending<qint64> time;
    database.setServerTimeReceiver(time.receiver());
    // The server runs in this process and shares its clock, so the stamp must lie between a
    // reading taken before the post and one taken after the answer.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    database.PostTimeStampToDatebase();
    const qint64 stamp = await(time);
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, QDateTime::currentMSecsSinceEpoch());
}

TEST_F(OnlineClientsTest, AnUnreadableServerTimeLeavesTheDeviceClock)
{
    // The canned reply is valid JSON but a string instead of a number. Being canned, it arrives on
    // the simulated loop, so run() is enough here.
    http.route("/db/Time/TimeStamp", R"("not a time")");
    bool told = false;
    database.setServerTimeReceiver([&](qint64) { told = true; });
    database.GetTime();
    run(0.1);
    EXPECT_FALSE(told);
    EXPECT_TRUE(log.contains("device's clock stands"));
}

TEST_F(OnlineClientsTest, ASignInIsKeptAcrossARestartAndFilesGoUpAndDown)
{
    QSignalSpy changes(&accounts, &AuthClient::stateChanged);
    ASSERT_TRUE(signInAnonymously().ok);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(accounts.currentUser()->isAnonymous);

    // A second session on the same data folder stands for the next start of the app: it finds the
    // stored sign-in without a new request to sign in.
    ServerSession restarted(http, server, dataFolder);
    AuthClient again(restarted);
    ASSERT_TRUE(again.currentUser());
    EXPECT_EQ(again.currentUser()->uid, session.uid());
    Pending<AuthResult> reloaded;
    again.reload(&owner, reloaded.receiver());
    EXPECT_TRUE(await(reloaded).ok);
    // The own server listens on a new port at each start and keeps its accounts; a shared one at that
    // address is another server.
    ServerLink moved = server;
    // A copy of the link differs in its address alone. The question is answered from the folder,
    // so nothing has to listen at that port.
    moved.address = QUrl("http://127.0.0.1:1");
    EXPECT_TRUE(ServerSession(http, moved, dataFolder).isSignedIn());
    // With just the address given, the link's other fields keep their defaults and no longer mark
    // the app's own server. The stored sign-in is then not used, although folder and address are
    // the same.
    const ServerLink shared{.address = server.address};
    EXPECT_FALSE(ServerSession(http, shared, dataFolder).isSignedIn());

    CloudStorage storage(restarted);
    Pending<QString> uploaded;
    storage.upload("UserImages/" + session.uid() + ".jpg", "photo bytes", &owner, uploaded.receiver());
    EXPECT_EQ(await(uploaded), "");
    Pending<QString> downloaded;
    QList<std::pair<qint64, qint64>> progress;
    const QString local = dataFolder.path("UserImages/" + session.uid() + ".jpg");
    storage.download(
        "UserImages/" + session.uid() + ".jpg", local, &owner,
        [&](qint64 transferred, qint64 total) {
            progress.append({transferred, total});
        },
        downloaded.receiver());
    EXPECT_EQ(await(downloaded), "");
    EXPECT_EQ(readFile(local), "photo bytes");
    // "photo bytes" is 11 bytes long, and such a small file is reported in a single step: 11 of
    // 11.
    EXPECT_EQ(progress, (QList<std::pair<qint64, qint64>>{{11, 11}}));

    again.signOut();
    EXPECT_FALSE(again.currentUser());
    // Signing out also clears what the folder holds, so a session built afterwards starts signed
    // out.
    EXPECT_FALSE(ServerSession(http, server, dataFolder).isSignedIn());
}

TEST_F(OnlineClientsTest, TheOwnServersStandInProvidersSignIn)
{
    EXPECT_TRUE(accounts.offersLocalProviders());
    Pending<AuthResult> result;
    accounts.signInWithLocalProvider("google.com", "deniz@gmail.com", &owner, result.receiver());
    EXPECT_TRUE(await(result).ok) << result->error.toStdString();
    EXPECT_EQ(accounts.currentUser()->providers, QStringList{"google.com"});

    ServerLink shared{.address = server.address};
    ServerSession elsewhere(http, shared, dataFolder);
    EXPECT_FALSE(AuthClient(elsewhere).offersLocalProviders());
}

struct ProbeCase {
    double latency;
    bool online;
};

struct ProbeTest : testing::TestWithParam<ProbeCase>, FakePlatform {};

TEST_P(ProbeTest, CountsTheDeviceOnlineOnlyWhenThePingAnswersInTime)
{
    http.route("/health", R"({"status": "ok"})");
    // Route and latency are set before the checker exists, because it sends its ping without being
    // asked. The limit lies between the two cases: an answer after 0.15 counts, one after 0.25
    // comes too late.
    http.latency = GetParam().latency;
    ServerSession session(http, server, dataFolder);
    InternetConnectionChecker checker(loop, session);
    QSignalSpy connected(&checker, &InternetConnectionChecker::OnInternetConnected);
    EXPECT_FALSE(checker.IsChecked());
    ASSERT_TRUE(runUntil([&] { return checker.IsChecked(); }, 1));
    EXPECT_EQ(checker.IsConnected(), GetParam().online);
    // Leaves time for the late answer to arrive. It must not turn the result round or raise the
    // signal, and no second ping may follow.
    run(1);
    EXPECT_EQ(connected.count(), GetParam().online ? 1 : 0);
    EXPECT_EQ(http.requests.size(), 1);
}

// Starts out as reachable and changes on evidence. The first wait covers one check interval plus
// the full timeout, as nothing is routed at /health yet. The second needs just the interval, since
// the answer now comes; the extra 0.5 is slack for frames.
TEST(ReachabilityTest, FollowsTheServerAsItGoesAndComes)
{
    FakePlatform platform;
    ServerSession session(platform.http, platform.server, platform.dataFolder);
    ServerReachability reachability(platform.loop, session);
    EXPECT_TRUE(reachability.reachable());
    platform.run(ServerReachability::kCheckSeconds + ServerReachability::kTimeoutSeconds + 0.5);
    EXPECT_FALSE(reachability.reachable());
    platform.http.route("/health", R"({"status": "ok"})");
    platform.run(ServerReachability::kCheckSeconds + 0.5);
    EXPECT_TRUE(reachability.reachable());
}

INSTANTIATE_TEST_SUITE_P(, ProbeTest, testing::Values(ProbeCase{0.15, true}, ProbeCase{0.25, false}));

} // namespace
} // namespace lurova::test
