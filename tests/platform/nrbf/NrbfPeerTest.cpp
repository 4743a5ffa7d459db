// The standard formatter of the C# runtime, as an independent peer: it reads what we write, and we read what
// it writes. The peer is compiled from peer/Peer.cs when the tests run.
#include "PeerMirror.h"
#include "SampleRecord.h"
#include "model/BilgiEkraniSettings.h"
#include "model/OnlineSohbetData.h"
#include "model/PlayerData.h"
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

constexpr int kPeerMilliseconds = 120'000;

struct ProgramRun {
    bool ok = false;
    QString output;
};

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

// Compiles a peer program into the build folder, named after the library that our streams name; returns its
// path, or "" with the compiler's complaint in `failure`.
QString compilePeer(const QString& name, const QString& source, QString* failure)
{
    const QString folder = QCoreApplication::applicationDirPath() + "/../" + name;
    QDir().mkpath(folder);
    const QString program = folder + "/Lurova.Records.exe";
    const ProgramRun compiled = runProgram("mcs", {"-nologo", "-out:" + program, source});
    *failure = compiled.output;
    return compiled.ok ? program : QString();
}

class NrbfPeerTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (QStandardPaths::findExecutable("mcs").isEmpty() ||
            QStandardPaths::findExecutable("mono").isEmpty())
            return;
        s_peer = compilePeer("nrbf-peer", fixturePath("platform/nrbf/peer/Peer.cs"), &s_failure);

        // Classes of the save record's and the package's shape, made from their record info.
        PeerMirror mirror;
        mirror.add<PlayerData>();
        mirror.add<OnlineSohbetData>();
        mirror.add<BilgiEkraniSettings::AciklamaPopUpData>();
        const QString source = QCoreApplication::applicationDirPath() + "/../nrbf-peer-records/Records.cs";
        if (writeAtomically(source, QByteArray::fromStdString(mirror.source())))
            s_recordsPeer = compilePeer("nrbf-peer-records", source, &s_recordsFailure);
    }

    void SetUp() override
    {
        if (QStandardPaths::findExecutable("mcs").isEmpty() ||
            QStandardPaths::findExecutable("mono").isEmpty())
            GTEST_SKIP() << "mono is not installed";
        ASSERT_FALSE(s_peer.isEmpty()) << s_failure.toStdString();
        ASSERT_TRUE(m_folder.isValid());
    }

    ProgramRun peer(const QStringList& arguments)
    {
        return runProgram("mono", QStringList{s_peer} + arguments);
    }
    QString file(const QString& name) const { return m_folder.filePath(name); }

    // Reads `bytes` with the peer of the real records, writes back what it read, and returns that.
    QByteArray echoedByRecordsPeer(const QByteArray& bytes)
    {
        EXPECT_FALSE(s_recordsPeer.isEmpty()) << s_recordsFailure.toStdString();
        EXPECT_TRUE(writeAtomically(file("ours.bin"), bytes));
        const ProgramRun echoed =
            runProgram("mono", {s_recordsPeer, "echo", file("ours.bin"), file("back.bin")});
        EXPECT_TRUE(echoed.ok) << echoed.output;
        return readFile(file("back.bin")).value_or(QByteArray());
    }

    static inline QString s_peer;
    static inline QString s_failure;
    static inline QString s_recordsPeer;
    static inline QString s_recordsFailure;
    QTemporaryDir m_folder;
};

TEST_F(NrbfPeerTest, ThePeerReadsOurStream)
{
    ASSERT_TRUE(writeAtomically(file("ours.bin"), writeNrbf(sampleValue())));
    const ProgramRun printed = peer({"print", file("ours.bin")});
    ASSERT_TRUE(printed.ok) << printed.output;
    EXPECT_EQ(printed.output, describe(sampleValue()));
}

TEST_F(NrbfPeerTest, WeReadThePeersStream)
{
    const ProgramRun written = peer({"write", file("theirs.bin")});
    ASSERT_TRUE(written.ok) << written.output;
    const auto read = readNrbf<Sample>(readFile(file("theirs.bin")).value_or(QByteArray()));
    ASSERT_TRUE(read.ok()) << read.error().toString();
    EXPECT_EQ(describe(*read), describe(sampleValue()));
}

TEST_F(NrbfPeerTest, WhatThePeerWritesBackOfOursIsUnchanged)
{
    const Package package{std::make_shared<Sample>(sampleValue()), nullptr, std::make_shared<Sample>()};
    ASSERT_TRUE(writeAtomically(file("ours.bin"), writeNrbf(package)));
    const ProgramRun echoed = peer({"echo", file("ours.bin"), file("back.bin")});
    ASSERT_TRUE(echoed.ok) << echoed.output;

    const auto back = readNrbf<Package>(readFile(file("back.bin")).value_or(QByteArray()));
    ASSERT_TRUE(back.ok()) << back.error().toString();
    ASSERT_EQ(back->size(), 3u);
    EXPECT_EQ(describe(*back->at(0)), describe(sampleValue()));
    EXPECT_EQ(back->at(1), nullptr);
    EXPECT_EQ(describe(*back->at(2)), describe(Sample{}));
}

// The real save record, a real package and the explanation pop-up's state, through the peer and back: it
// reads every class and member that we write, and we read its layout of them.
TEST_F(NrbfPeerTest, TheStoredRecordsSurviveThePeer)
{
    PlayerData player;
    player.chatDegiskenleri = {{"isim", "İpek"}};
    player.tanismaTarihi = PlayerData::Date(2026, 12, 29, 3, 4, 5);
    player.profilePhotoLink = "uid.jpg";
    player.konsantrasyon = 2.5f;
    player.counterModDatas = {PlayerData::CounterModData("tarot", 3)};
    player.clenderSave.emplace();
    auto entry = std::make_shared<RenderedText::Text>();
    entry->text = "Fincanında bir kuş var.";
    entry->gptFortuneType = FortuneType::dertles;
    player.renderedTexts.emplace_back("son5Metin").renderedTexts = {entry, nullptr};
    const QByteArray save = writeNrbf(player);
    const auto playerBack = readNrbf<PlayerData>(echoedByRecordsPeer(save));
    ASSERT_TRUE(playerBack.ok()) << playerBack.error().toString();
    EXPECT_EQ(writeNrbf(*playerBack), save);

    auto chat = std::make_shared<OnlineSohbetData>();
    chat->ID = "ilk";
    chat->oncelik = Sohbet::SohbetOnceligi::ilk_2;
    chat->additionalImages = {"a", "b"};
    chat->aciklamalar = {"Merhaba {{isim}}"};
    chat->cevaplar.emplace_back().uIEnerjiKonsOverwrite = CevapSohbet::EnerjiKonsantrasyon{1, 2};
    chat->gerekliDegiskenler = {{"mod", "kahve"}};
    const lurova::Array<SharedChat> package{chat, nullptr, std::make_shared<OnlineSohbetData>(), chat};
    const QByteArray bytes = writeNrbf(package);
    const auto packageBack = readNrbf<lurova::Array<SharedChat>>(echoedByRecordsPeer(bytes));
    ASSERT_TRUE(packageBack.ok()) << packageBack.error().toString();
    EXPECT_EQ(writeNrbf(*packageBack), bytes);
    EXPECT_EQ(packageBack->at(0), packageBack->at(3));

    BilgiEkraniSettings::AciklamaPopUpData explanations;
    explanations.burc = {{{"Yay burcusun."}, {"You are a Sagittarius."}, {"burc", "yay"}}, {}};
    const QByteArray state = writeNrbf(explanations);
    const auto stateBack = readNrbf<BilgiEkraniSettings::AciklamaPopUpData>(echoedByRecordsPeer(state));
    ASSERT_TRUE(stateBack.ok()) << stateBack.error().toString();
    EXPECT_EQ(writeNrbf(*stateBack), state);
}

} // namespace
} // namespace lurova::test
