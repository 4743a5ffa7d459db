// The app's first frame and its memory in the chat, each against an empty Qt Quick window measured the same
// way in a fresh process of this run; and the panels and games that the chat does not show are not built.
#include "Bench.h"
#include "app/AppTree.h"
#include "app/StateWiring.h"
#include "support/WindowHarness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

namespace lurova::bench {
namespace {

// What the process holds in memory now, in KiB.
double residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    return 0;
}

struct Probe {
    double firstFrameSeconds = 0;
    double residentKiB = 0;
};

Probe emptyWindow()
{
    QElapsedTimer timer;
    timer.start();
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 500; height: 1080; visible: true }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swapped = true; });
    while (!swapped)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    Probe probe{.firstFrameSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9};
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    probe.residentKiB = residentKiB();
    return probe;
}

Probe appInTheChat()
{
    QElapsedTimer timer;
    timer.start();
    test::WindowHarness app;
    if (qEnvironmentVariableIsSet("LUROVA_BENCH_PHASES"))
        std::fprintf(stderr, "window %.3f\n", timer.nsecsElapsed() / 1e9);
    bool swapped = false;
    QObject::connect(&app.window(), &QQuickWindow::frameSwapped, &app.window(), [&] { swapped = true; });
    app.http.route("/health", "ok");
    app.tree();
    if (qEnvironmentVariableIsSet("LUROVA_BENCH_PHASES"))
        std::fprintf(stderr, "tree %.3f\n", timer.nsecsElapsed() / 1e9);
    app.tree().start();
    while (!swapped)
        app.step();
    Probe probe{.firstFrameSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9};
    app.tree().state->playerData()->isMainOnlineDataDownloaded = true;
    app.startInTheChat();
    app.run(3);
    probe.residentKiB = residentKiB();
    return probe;
}

// Runs one probe in a process of its own, so that neither finds the other's caches warm.
Probe measured(const char* kind)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--probe"), QString::fromLatin1(kind)});
    child.waitForFinished(120'000);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    return {.firstFrameSeconds = figures.value(0).toDouble(), .residentKiB = figures.value(1).toDouble()};
}

// The panels and games that are built only when opened.
const char* const kOpenedOnly[] = {"storeMenu",   "speedUpSheet",       "crashPanel",     "quickMenu",
                                   "profileEdit", "profileSummary",     "accountPanel",   "legalDocument",
                                   "tarotPanel",  "cupPanel",           "cardSwipePanel", "blockPuzzleView",
                                   "blockPuzzle", "profilePhotoChooser"};

int builtBeforeOpened()
{
    test::WindowHarness app;
    app.http.route("/health", "ok");
    app.tree().state->playerData()->isMainOnlineDataDownloaded = true;
    app.startInTheChat();
    app.run(2);
    int built = 0;
    for (const QObject* object : app.window().contentItem()->findChildren<QObject*>())
        for (const char* name : kOpenedOnly)
            if (object->objectName() == QLatin1String(name)) {
                std::printf("     built before it was opened: %s\n", name);
                ++built;
            }
    return built;
}

const Benchmark registered("startup", [](Report& report) {
    Probe empty{.firstFrameSeconds = 1e9, .residentKiB = 1e12};
    Probe app{.firstFrameSeconds = 1e9, .residentKiB = 1e12};
    for (int run = 0; run < 3; ++run) {
        const Probe e = measured("empty");
        const Probe a = measured("app");
        empty = {std::min(empty.firstFrameSeconds, e.firstFrameSeconds),
                 std::min(empty.residentKiB, e.residentKiB)};
        app = {std::min(app.firstFrameSeconds, a.firstFrameSeconds),
               std::min(app.residentKiB, a.residentKiB)};
    }
    report.atMost("start-up: the app's first frame ÷ an empty Qt Quick window's",
                  app.firstFrameSeconds / empty.firstFrameSeconds, 2);
    report.atMost("start-up: memory in the chat ÷ an empty Qt Quick window's",
                  app.residentKiB / empty.residentKiB, 2.5);
    report.atMost("start-up: panels and games built in the chat before they are opened", builtBeforeOpened(),
                  0);
});

} // namespace

int runProbe(const QString& kind)
{
    const Probe probe = kind == QLatin1String("app") ? appInTheChat() : emptyWindow();
    std::printf("%.6f %.0f\n", probe.firstFrameSeconds, probe.residentKiB);
    std::fflush(stdout);
    return 0;
}

} // namespace lurova::bench
