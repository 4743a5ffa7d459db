// The app's first frame and its memory in the chat, each against an empty Qt Quick window measured in a fresh
// process of this run; and the panels and games that the chat does not show are not built.
#include "Bench.h"
#include "app/AppTree.h"
#include "app/Application.h"
#include "app/StateWiring.h"
#include "support/WindowHarness.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <algorithm>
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

// The app as it starts for a user: its window's first frame is the sky, and the rest is built behind it.
Probe appFirstFrame()
{
    test::FakePlatform fakes;
    fakes.http.route("/health", "ok");
    const Platform platform = fakes.platform();
    QElapsedTimer timer;
    timer.start();
    Application application(platform);
    auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().value(0));
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swapped = true; });
    while (!swapped)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return {.firstFrameSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9,
            .residentKiB = residentKiB()};
}

// The whole app in the chat, on fakes.
Probe appInTheChat()
{
    test::WindowHarness app;
    app.http.route("/health", "ok");
    app.tree().state->playerData()->isMainOnlineDataDownloaded = true;
    app.startInTheChat();
    app.run(3);
    return {.residentKiB = residentKiB()};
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
const char* const kOpenedOnly[] = {
    "storeMenu",    "speedUpSheet",        "crashPanel", "quickMenu",  "profileEdit",    "profileSummary",
    "accountPanel", "legalDocument",       "tarotPanel", "cupPanel",   "cardSwipePanel", "blockPuzzleView",
    "blockPuzzle",  "profilePhotoChooser", "dotsView",   "runnerView", "numbersView"};

int builtBeforeOpened()
{
    test::WindowHarness app;
    app.http.route("/health", "ok");
    app.tree().state->playerData()->isMainOnlineDataDownloaded = true;
    app.startInTheChat();
    app.run(2);
    int built = 0;
    // The scene hangs from the window by its visual parents, not by object ownership.
    QList<QQuickItem*> objects;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        objects << item;
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(app.window().contentItem());
    // The walk must see what the chat does show, or it proves nothing.
    if (std::none_of(objects.begin(), objects.end(), [](const QObject* object) {
            return object->objectName() == QLatin1String("conversationView");
        })) {
        std::printf("     the walk did not find the chat itself\n");
        return 1;
    }
    for (const QQuickItem* object : objects)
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
        empty = {std::min(empty.firstFrameSeconds, e.firstFrameSeconds),
                 std::min(empty.residentKiB, e.residentKiB)};
        app.firstFrameSeconds = std::min(app.firstFrameSeconds, measured("first-frame").firstFrameSeconds);
        app.residentKiB = std::min(app.residentKiB, measured("chat").residentKiB);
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
    const Probe probe = kind == QLatin1String("first-frame") ? appFirstFrame()
                        : kind == QLatin1String("chat")      ? appInTheChat()
                                                             : emptyWindow();
    std::printf("%.6f %.0f\n", probe.firstFrameSeconds, probe.residentKiB);
    std::fflush(stdout);
    return 0;
}

} // namespace lurova::bench
