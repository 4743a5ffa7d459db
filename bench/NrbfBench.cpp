// Reading a content package: how the time grows with its size, and how it compares with the C# runtime's
// standard formatter reading the same bytes into classes of the same shape.
#include "Bench.h"
#include "model/OnlineSohbetData.h"
#include "model/RecordNrbf.h"
#include "platform/Files.h"
#include "platform/nrbf/PeerMirror.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>
#include <limits>
#include <malloc.h>
#include <map>
#include <set>

namespace lurova::bench {
namespace {

using Package = lurova::Array<SharedChat>;
using namespace nrbf::detail;

constexpr int kSmall = 2'000;
constexpr int kLarge = 20'000;
constexpr int kRuns = 7;
constexpr int kPeerMilliseconds = 300'000;

// A chat of the size that authored chats have: a few message variations, three answers with conditions and
// variables, bottom-button labels. Mode names repeat across chats, as they do in the packages.
SharedChat chat(int number)
{
    static const QString kModes[] = {"kahve", "tarot", "burc", "ana menu", "ruya"};
    const QString id = QStringLiteral("sohbet-%1").arg(number);
    const QString mode = kModes[number % std::size(kModes)];
    auto made = std::make_shared<OnlineSohbetData>();
    made->ID = id;
    made->imageID = QStringLiteral("resim-%1").arg(number % 300);
    made->soundData.id = QStringLiteral("ses-%1").arg(number % 40);
    for (int variation = 0; variation < 3; ++variation)
        made->aciklamalar.push_back(
            QStringLiteral("Fincanın dibinde %1 bir yol görüyorum, {{isim}}; %2. sohbetin %3. hâli bu.")
                .arg(mode)
                .arg(number)
                .arg(variation));
    made->gerekliDegiskenler = {
        {"mod", mode},
        {"yas", QString::number(18 + number % 40), Sohbet::GerekenDegisken::Kontrol::buyukEsit}};
    made->ayarlananDegiskenler = {{"son sohbet", id}};
    for (int answer = 0; answer < 3; ++answer) {
        OnlineCevapSohbetData reply;
        reply.cevapVaryasyonlari = {QStringLiteral("Evet, devam et (%1)").arg(answer),
                                    QStringLiteral("Anlat bakalım %1").arg(number)};
        reply.sonrakiSohbetID = QStringLiteral("sohbet-%1").arg(number + answer + 1);
        reply.gerekenEnerjiKons.enerji = float(answer);
        reply.ayarlananDegiskenler = {{"mod", kModes[(number + answer) % std::size(kModes)]}};
        made->cevaplar.push_back(std::move(reply));
    }
    made->bottomButtonText = QStringLiteral("Gelen kutusu");
    made->bottomButtonTextEng = QStringLiteral("Inbox");
    return made;
}

QByteArray package(int chats)
{
    Package made;
    for (int number = 0; number < chats; ++number)
        made.push_back(chat(number));
    return nrbf::writeNrbf(made);
}

// The fastest of several reads of each package, taken in turns so that a busy moment of the machine does not
// fall on one size only. What was read is freed outside the timing.
std::pair<double, double> secondsToRead(const QByteArray& small, const QByteArray& large)
{
    double fastestSmall = std::numeric_limits<double>::max();
    double fastestLarge = fastestSmall;
    for (int round = 0; round < kRuns; ++round) {
        for (const bool isLarge : {false, true}) {
            std::optional<nrbf::Result<Package>> read;
            const double seconds =
                fastestSeconds(1, [&] { read.emplace(nrbf::readNrbf<Package>(isLarge ? large : small)); });
            if (!read->ok())
                qFatal("the package does not read: %s", qPrintable(read->error().toString()));
            (isLarge ? fastestLarge : fastestSmall) =
                std::min(isLarge ? fastestLarge : fastestSmall, seconds);
        }
    }
    return {fastestSmall, fastestLarge};
}

// The peer's fastest read of the file, or a negative number when the peer cannot run here.
double peerSecondsToRead(const QByteArray& bytes)
{
    if (QStandardPaths::findExecutable("mcs").isEmpty() || QStandardPaths::findExecutable("mono").isEmpty())
        return -1;
    const QString folder = QCoreApplication::applicationDirPath() + "/../nrbf-bench-peer";
    QDir().mkpath(folder);
    test::PeerMirror mirror;
    mirror.add<OnlineSohbetData>();
    const QByteArray source = QByteArray::fromStdString(mirror.source());
    if (!writeAtomically(folder + "/Mirror.cs", source) || !writeAtomically(folder + "/package.bin", bytes))
        return -1;

    const auto run = [](const QString& program, const QStringList& arguments, QByteArray* output) {
        QProcess process;
        process.start(program, arguments);
        const bool ok = process.waitForFinished(kPeerMilliseconds) && process.exitCode() == 0;
        if (output)
            *output = process.readAllStandardOutput();
        if (!ok)
            std::fprintf(stderr, "%s\n", process.readAllStandardError().constData());
        return ok;
    };
    QByteArray seconds;
    if (!run("mcs", {"-nologo", "-out:" + folder + "/Lurova.Records.exe", folder + "/Mirror.cs"}, nullptr) ||
        !run("mono",
             {folder + "/Lurova.Records.exe", "time", folder + "/package.bin", QString::number(kRuns)},
             &seconds))
        return -1;
    return seconds.trimmed().toDouble();
}

void run(Report& report)
{
    // Both sizes are read into memory that the process already holds. Otherwise the allocator hands the large
    // package's blocks back to the system after each read, and it alone pays for fresh pages on the next.
    mallopt(M_MMAP_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());

    const QByteArray small = package(kSmall);
    const QByteArray large = package(kLarge);
    const auto [smallSeconds, largeSeconds] = secondsToRead(small, large);
    report.atMost("package: 20,000 chats take at most 13 times as long as 2,000", largeSeconds / smallSeconds,
                  13);

    // The project installs the peer, so a peer that cannot run is a miss, not a skip.
    const double peerSeconds = peerSecondsToRead(small);
    if (peerSeconds <= 0)
        std::printf("     the peer formatter (mono) did not run: its time reads as 0\n");
    report.atLeast("package: 2,000 chats read this many times faster than the peer formatter",
                   std::max(peerSeconds, 0.0) / smallSeconds, 10);
}

const Benchmark registered("nrbf", run);

} // namespace
} // namespace lurova::bench
