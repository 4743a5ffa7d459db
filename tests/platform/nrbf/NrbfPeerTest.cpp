// The standard formatter of the C# runtime, as an independent peer: it reads what we write, and we read what
// it writes. The peer is compiled from peer/Peer.cs when the tests run.
#include "SampleRecord.h"
#include "model/RecordNrbf.h"
#include "platform/Files.h"
#include "support/Printers.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace lurova::test {
namespace {

using nrbf::readNrbf;
using nrbf::writeNrbf;
using Package = lurova::Array<std::shared_ptr<Sample>>;

// Limits a single run, whether of the compiler or of the peer.
constexpr int kPeerMilliseconds = 120'000;

// After a success the output is standard output alone, so it can be compared exactly. After a
// failure the error output is appended, to be shown in the test's message.
struct ProgramRun {
    bool ok = false;
    QString output;
};

// Waits for the program to end. One that cannot start, takes too long, crashes or returns another
// code than 0 counts as failed.
ProgramRun runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(kPeerMilliseconds);
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    const bool ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return {ok, ok ? output : output + errors};
}

class NrbfPeerTest : public testing::Test {
protected:
    // Compiles the peer once for all the tests here, since that is slow, and leaves the result in
    // the static members. Nothing is asserted at this point; a failure is kept for SetUp to
    // report.
    static void SetUpTestSuite()
    {
        if (QStandardPaths::findExecutable("mcs").isEmpty() ||
            QStandardPaths::findExecutable("mono").isEmpty())
            return;
        const QString folder = QCoreApplication::applicationDirPath() + "/../nrbf-peer";
        QDir().mkpath(folder);
        // The assembly's name is the library that our streams name.
        s_peer = folder + "/Lurova.Records.exe";
        const ProgramRun compiled =
            runProgram("mcs", {"-nologo", "-out:" + s_peer, fixturePath("platform/nrbf/peer/Peer.cs")});
        if (!compiled.ok) {
            s_failure = compiled.output;
            // An empty path is the sign that there is no peer to run, and SetUp tests for it.
            s_peer.clear();
        }
    }

    void SetUp() override
    {
        // Must come before the assertion: without mono nothing was compiled, and the empty path
        // would count as a failure instead of a skip.
        if (QStandardPaths::findExecutable("mono").isEmpty())
            GTEST_SKIP() << "mono is not installed";
        ASSERT_FALSE(s_peer.isEmpty()) << s_failure.toStdString();
        ASSERT_TRUE(m_folder.isValid());
    }

    ProgramRun peer(const QStringList& arguments)
    {
        return runProgram("mono", QStringList{s_peer} + arguments);
    }
    QString file(const QString& name) const { return m_folder.filePath(name); }

    static inline QString s_peer;
    static inline QString s_failure;
    // A new folder for each test, so files of the same name, such as ours.bin, do not meet.
    QTemporaryDir m_folder;
};

TEST_F(NrbfPeerTest, ThePeerReadsOurStream)
{
    ASSERT_TRUE(writeAtomically(file("ours.bin"), writeNrbf(sampleValue())));
    const ProgramRun printed = peer({"print", file("ours.bin")});
    ASSERT_TRUE(printed.ok) << printed.output;
    // The peer prints the record in the same form as describe, so the two texts must agree
    // character for character.
    EXPECT_EQ(printed.output, describe(sampleValue()));
}

TEST_F(NrbfPeerTest, WeReadThePeersStream)
{
    const ProgramRun written = peer({"write", file("theirs.bin")});
    ASSERT_TRUE(written.ok) << written.output;
    // A file that cannot be read becomes an empty stream. The reader refuses that, so the next
    // line reports it.
    const auto read = readNrbf<Sample>(readFile(file("theirs.bin")).value_or(QByteArray()));
    ASSERT_TRUE(read.ok()) << read.error().toString();
    EXPECT_EQ(describe(*read), describe(sampleValue()));
}

TEST_F(NrbfPeerTest, WhatThePeerWritesBackOfOursIsUnchanged)
{
    // A full record, a null and a record of defaults: the null between two objects shows that the
    // entries keep their places.
    const Package package{std::make_shared<Sample>(sampleValue()), nullptr, std::make_shared<Sample>()};
    ASSERT_TRUE(writeAtomically(file("ours.bin"), writeNrbf(package)));
    const ProgramRun echoed = peer({"echo", file("ours.bin"), file("back.bin")});
    ASSERT_TRUE(echoed.ok) << echoed.output;

    const auto back = readNrbf<Package>(readFile(file("back.bin")).value_or(QByteArray()));
    ASSERT_TRUE(back.ok()) << back.error().toString();
    ASSERT_EQ(back->size(), 3u);
    // Compared by content and not by bytes, because the peer's formatter may lay out the same
    // values differently, for example with spare capacity in its lists.
    EXPECT_EQ(describe(*back->at(0)), describe(sampleValue()));
    EXPECT_EQ(back->at(1), nullptr);
    EXPECT_EQ(describe(*back->at(2)), describe(Sample{}));
}

} // namespace
} // namespace lurova::test
