// A process killed at a random moment while it writes, then its files opened again: nothing that it
// acknowledged is lost, and nothing half-written is taken for a record.
#include "Mutator.h"
#include "core/SaveData.h"
#include "support/RawHttp.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

namespace lurova::test {
namespace {

// Environment variable that carries the save folder to the child. In an ordinary run it is unset,
// and SavingChild skips itself.
constexpr const char* kChildFolder = "LUROVA_SAVING_CHILD";

// What the child writes in its round `index`: the save grows with it, so that a torn file cannot pass.
PlayerData recordOf(int index)
{
    // The index can be read back from the energy, and the number of variables follows from it:
    // round 7 has energy 7 and 8 variables, round 50 has energy 50 and a single one.
    PlayerData data;
    data.energy = float(index);
    for (int entry = 0; entry <= index % 50; ++entry)
        data.chatDegiskenleri.emplace_back(QString("kayit %1").arg(entry), QString::number(index));
    return data;
}

// Runs only as the child of the test below: saves both files round after round and says which it has
// saved, until it is killed.
TEST(SavingChild, SavesUntilKilled)
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    if (folder.isEmpty())
        GTEST_SKIP() << "started by KilledWhileSaving";
    const DataFolder data(folder);
    const SaveData saves(data);
    // Kept across the rounds, so after round n the device file lists n chats and its length tells
    // which round wrote it.
    LocalPlayerData device;
    for (int index = 1;; ++index) {
        device.dahaOnceGelenSohbetler.push_back(QString("sohbet-%1").arg(index));
        // Both files must be saved before the line below is printed, because the parent takes that
        // line as a promise for both.
        if (!saves.Save(recordOf(index)) || !saves.SaveLocalData(device))
            FAIL() << "a save failed";
        std::printf("acknowledged %d\n", index);
        // Output to a pipe is buffered, and SIGKILL would discard the buffer; without the flush
        // the parent would learn of a save late or not at all.
        std::fflush(stdout);
    }
}

TEST(KilledWhileSaving, NothingAcknowledgedIsLostAndNoTornFileIsRead)
{
    // The fixed seed repeats the drawn numbers from run to run; the exact point at which the kill
    // strikes still depends on timing.
    std::mt19937 random(14);
    for (int round = 0, rounds = faultRounds(6); round < rounds; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir folder;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kChildFolder, folder.path());
        child.setProcessEnvironment(environment);
        // The child is this same test program, limited by the filter to the saving test.
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SavingChild.*"});
        ASSERT_TRUE(child.waitForStarted());

        // Killed after a random number of saves, at a random point in the next.
        const int killAfter = 1 + int(random() % 200);
        int acknowledged = 0;
        QByteArray output;
        // If the child stays silent for 30 seconds the loop ends early, and the check against
        // killAfter below fails the round.
        while (acknowledged < killAfter && child.waitForReadyRead(30000)) {
            output += child.readAllStandardOutput();
            // Only whole lines are taken; an unfinished one stays in output for the next read.
            // Lines that gtest itself prints are dropped.
            for (qsizetype line = output.indexOf('\n'); line >= 0; line = output.indexOf('\n')) {
                if (output.startsWith("acknowledged "))
                    acknowledged = output.mid(13, line - 13).toInt();
                output.remove(0, line + 1);
            }
        }
        // Up to 2999 microseconds, so that the kill can fall at different stages of a save.
        QThread::usleep(random() % 3000);
        ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(10000));
        // The child went on saving during the pause. Its last acknowledgements have to count, or
        // the upper bounds below would be too low.
        output += child.readAllStandardOutput();
        for (const QByteArray& line : output.split('\n')) {
            if (line.startsWith("acknowledged "))
                acknowledged = line.mid(13).toInt();
        }
        ASSERT_GE(acknowledged, killAfter);

        const DataFolder data(folder.path());
        const SaveData saves(data);
        const PlayerData saved = saves.LoadPlayerData();
        EXPECT_GE(saved.energy, acknowledged);
        // One more round is allowed, since the child may have finished a save and died before
        // printing it. After "acknowledged 120" the energy must be 120 or 121.
        EXPECT_LE(saved.energy, acknowledged + 1);
        // The energy and the list must belong to the same round; a mixture of two saves would show
        // here.
        EXPECT_EQ(saved.chatDegiskenleri.size(), recordOf(int(saved.energy)).chatDegiskenleri.size());
        LocalPlayerData device;
        ASSERT_EQ(saves.LoadLocalData(device), SaveData::LocalFile::read);
        EXPECT_GE(qsizetype(device.dahaOnceGelenSohbetler.size()), acknowledged);
        // The device file is written second, so it may still be at round n when the save is
        // already at n + 1. Each file is therefore held to the bounds by itself.
        EXPECT_LE(qsizetype(device.dahaOnceGelenSohbetler.size()), acknowledged + 1);
    }
}

// lurova-server under writers and counter adds, killed at a random moment and started again on its files.
TEST(KilledWhileWriting, TheServerKeepsEveryAcknowledgedWriteAndAdd)
{
    using Json = nlohmann::json;
    std::mt19937 random(41);
    for (int round = 0, rounds = faultRounds(3); round < rounds; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir folder;
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        // The system picks a free port, and the probe is closed to release it. Both servers of the
        // round are started on this same port.
        const quint16 port = probe.serverPort();
        probe.close();
        const auto start = [&](QProcess& process) {
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(programPath("lurova-server"), {"serve", "--data-dir", folder.path(), "--listen",
                                                         QString("127.0.0.1:%1").arg(port)});
            // The first output on stdout is taken as the sign that the server is up. Its stderr is
            // forwarded and does not count.
            return process.waitForStarted() && process.waitForReadyRead(20000);
        };

        QProcess first;
        ASSERT_TRUE(start(first));
        // With these arguments a broken reply gives a discarded value instead of an exception, and
        // is_object() then fails the check.
        const Json session = Json::parse(
            exchange(port, rawRequest("POST", "/auth/anonymous")).body.toStdString(), nullptr, false);
        ASSERT_TRUE(session.is_object() && session.contains("uid"));
        const QByteArray user = "/db/Users/" + QByteArray::fromStdString(session["uid"].get<std::string>());
        const QString token = QString::fromStdString(session["token"].get<std::string>());

        constexpr int kWriters = 4;
        std::atomic<int> total = 0;
        // Each writer touches only its own slot, so the lists need no lock; they are read after
        // the threads have been joined. Only total is shared while they run, and it is atomic.
        std::vector<QStringList> acknowledged(kWriters);
        std::vector<int> addsAcknowledged(kWriters, 0);
        std::vector<std::thread> writers;
        for (int writer = 0; writer < kWriters; ++writer) {
            writers.emplace_back([&, writer] {
                for (int index = 0; index < 5000; ++index) {
                    // Even indexes write a key of their own, odd ones add 1 to the shared counter:
                    // writer 2 writes w2-6 and then adds at index 7.
                    const bool add = index % 2 == 1;
                    const QString key = QString("w%1-%2").arg(writer).arg(index);
                    const QByteArray target = add ? user + "/adds" : user + "/writes/" + key.toUtf8();
                    const QByteArray body = add ? R"({".sv": {"increment": 1}})" : R"({"yazildi": true})";
                    // A failed exchange is how a writer notices the kill. It leaves before
                    // recording the request, so only answered ones are counted.
                    if (exchange(port, rawRequest("PUT", target, body, token), 3000).status != 200)
                        return;
                    if (add)
                        ++addsAcknowledged[writer];
                    else
                        acknowledged[writer] << key;
                    ++total;
                }
            });
        }
        // Between 20 and 419 acknowledged requests, counted over all writers.
        const int killAt = 20 + int(random() % 400);
        while (total < killAt)
            QThread::usleep(200);
        first.kill();
        for (std::thread& writer : writers)
            writer.join();
        first.waitForFinished();

        QProcess second;
        ASSERT_TRUE(start(second)) << "the server opens its files again";
        const Json stored = Json::parse(exchange(port, rawRequest("GET", user, {}, token)).body.toStdString(),
                                        nullptr, false);
        ASSERT_TRUE(stored.is_object());
        int adds = 0;
        for (int writer = 0; writer < kWriters; ++writer) {
            adds += addsAcknowledged[writer];
            for (const QString& key : acknowledged[writer])
                EXPECT_TRUE(stored["writes"].contains(key.toStdString())) << key.toStdString();
        }
        // An add in flight when the server died may have landed or not; none lands twice.
        const int counted = stored.value("adds", 0);
        EXPECT_GE(counted, adds);
        // Each writer waits for its answer before it sends again, so at most one add per writer is
        // open at the kill. With 90 acknowledged, 90 to 94 may be stored.
        EXPECT_LE(counted, adds + kWriters);
        // Unlike the kill above, this asks the server to stop, and it has to end by itself with
        // exit code 0.
        second.terminate();
        EXPECT_TRUE(second.waitForFinished(10000));
        EXPECT_EQ(second.exitCode(), 0);
    }
}

} // namespace
} // namespace lurova::test
