// How long a user waits for the app, and what it holds in memory, against an empty Qt Quick window measured
// in fresh processes of this run: until the sign-in panel of a first start takes a tap, and until a returning
// user's home screen does. And the panels and games that the chat does not show are not built.
#include "Bench.h"
#include "app/AppTree.h"
#include "app/Application.h"
#include "app/StateWiring.h"
#include "platform/Files.h"
#include "platform/StoredSettings.h"
#include "platform/linux/QtHttp.h"
#include "support/LoopbackServer.h"
#include "support/WindowHarness.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace lurova::bench {
namespace {

// How long a start may take before its probe gives up.
constexpr qint64 kUsableWithinMilliseconds = 60'000;

// Copies the files of one folder into another, as they are.
bool copyFolder(const QString& from, const QString& to)
{
    QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + file.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return QDir().mkpath(to);
}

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
    // The probe ran to its end and printed its figures.
    bool ran = true;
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

// A screen that fades in can be tapped before its fade ends: once it shows at half strength a user sees it.
constexpr double kSeenOpacity = 0.5;

// The visible item of that name drawn in front, if it and all that holds it show at least half strength.
QQuickItem* shownItem(QQuickWindow& window, const QString& objectName)
{
    QQuickItem* found = nullptr;
    const std::function<void(QQuickItem*, double)> walk = [&](QQuickItem* item, double opacity) {
        opacity *= item->opacity();
        if (!item->isVisible() || opacity < kSeenOpacity)
            return;
        if (item->objectName() == objectName)
            found = item;
        QList<QQuickItem*> children = item->childItems();
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
        for (QQuickItem* child : std::as_const(children))
            walk(child, opacity);
    };
    walk(window.contentItem(), 1);
    return found;
}

// True when a press on the middle of the button reaches it: nothing covers it and it is enabled. The press
// is let go off the button, so that it does nothing.
bool takesATap(QQuickWindow& window, QQuickItem* button)
{
    if (!button || !button->isEnabled())
        return false;
    const QPoint middle = button->mapToScene(button->boundingRect().center()).toPoint();
    QTest::mousePress(&window, Qt::LeftButton, {}, middle);
    const bool pressed = button->property("pressed").toBool();
    QTest::mouseMove(&window, QPoint(-100, -100));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(-100, -100));
    return pressed;
}

// What a start waits for: the first frame after which the button takes a tap, and `ready` holds too.
struct Usable {
    QString button;
    std::function<bool(QQuickWindow&)> ready = [](QQuickWindow&) { return true; };
};

// The app as a user starts it, on fakes with the given saves and server: seconds until it can be used.
Probe appUsable(const Usable& usable, const QString& saves, const QString& serverAddress,
                const QByteArray& serverKey = {})
{
    test::FakePlatform fakes;
    fakes.http.route("/health", "ok");
    QtHttp network;
    if (!serverAddress.isEmpty()) {
        fakes.server = {.address = QUrl(serverAddress), .isOwn = true, .localKey = serverKey};
        fakes.http.network = &network;
    }
    // A returning user's saves, taken in before anything reads the folder.
    const QString folder = fakes.temporary.filePath("returning");
    if (!saves.isEmpty() && !copyFolder(saves, folder))
        return {.ran = false};
    const DataFolder data(saves.isEmpty() ? fakes.dataFolder.root() : folder);
    StoredSettings stored(data.path("stored-settings.json"));
    Platform platform = fakes.platform();
    const Platform withSaves{.loop = platform.loop,
                             .clock = platform.clock,
                             .random = platform.random,
                             .dataFolder = data,
                             .shipped = platform.shipped,
                             .settings = platform.settings,
                             .storedSettings = stored,
                             .http = platform.http,
                             .audio = platform.audio,
                             .desktop = platform.desktop,
                             .adverts = platform.adverts,
                             .server = platform.server};

    QElapsedTimer timer;
    timer.start();
    const Application application(withSaves);
    auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().value(0));
    double usableAfter = -1;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (usableAfter >= 0)
            return;
        const double now = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        if (usable.ready(*window) && takesATap(*window, shownItem(*window, usable.button)))
            usableAfter = now;
    });
    while (usableAfter < 0 && timer.elapsed() < kUsableWithinMilliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return {.firstFrameSeconds = usableAfter, .residentKiB = residentKiB(), .ran = usableAfter >= 0};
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

// Runs one probe in a process of its own, so that neither finds the other's caches warm. A probe that fails,
// or prints no figures, did not run.
Probe measured(const QStringList& probe)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--probe")} + probe);
    const bool finished = child.waitForFinished(120'000);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    bool timed = false;
    bool counted = false;
    const Probe result{.firstFrameSeconds = figures.value(0).toDouble(&timed),
                       .residentKiB = figures.value(1).toDouble(&counted)};
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 || !timed ||
        !counted || result.firstFrameSeconds < 0) {
        std::printf("     the probe '%s' failed (exit code %d)\n", qUtf8Printable(probe.join(' ')),
                    child.exitCode());
        return {.ran = false};
    }
    return result;
}

// The median of a figure over several fresh processes; infinite when any of them failed.
double medianOf(int runs, const QStringList& probe, double Probe::*figure)
{
    std::vector<double> figures;
    for (int run = 0; run < runs; ++run) {
        const Probe one = measured(probe);
        if (!one.ran)
            return std::numeric_limits<double>::infinity();
        figures.push_back(one.*figure);
    }
    return median(std::move(figures));
}

// A guest who has been through the interview, on a server of this process that stays up for the probes.
struct ReturningUser {
    ReturningUser() : server(device)
    {
        ready = device.signInAnonymously() && device.uploaded() &&
                device.tree().state->playerData()->SavePlayerData();
        device.dropTree();
    }

    QStringList probe() const
    {
        return {QStringLiteral("home"), device.dataFolder.root(), device.server.address.toString(),
                QString::fromLatin1(device.server.localKey)};
    }

    test::AppHarness device;
    test::LoopbackServer server;
    bool ready = false;
};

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
    constexpr int kRuns = 5;
    const double emptyFrame = medianOf(kRuns, {"empty"}, &Probe::firstFrameSeconds);
    const double emptyMemory = medianOf(kRuns, {"empty"}, &Probe::residentKiB);
    const double signIn = medianOf(kRuns, {"sign-in"}, &Probe::firstFrameSeconds);
    const ReturningUser returning;
    if (!returning.ready)
        std::printf("     the returning user could not be prepared\n");
    const double home = returning.ready ? medianOf(kRuns, returning.probe(), &Probe::firstFrameSeconds)
                                        : std::numeric_limits<double>::infinity();
    const double chatMemory = medianOf(kRuns, {"chat"}, &Probe::residentKiB);
    std::printf("     an empty window's first frame %.3f s; the sign-in panel takes a tap after %.3f s, a "
                "returning user's home screen after %.3f s\n",
                emptyFrame, signIn, home);
    report.atMost("start-up: the sign-in panel takes a tap ÷ an empty Qt Quick window's first frame",
                  signIn / emptyFrame, 3);
    report.atMost("start-up: a returning user's home takes a tap ÷ an empty window's first frame",
                  home / emptyFrame, 3);
    report.atMost("start-up: memory in the chat ÷ an empty Qt Quick window's", chatMemory / emptyMemory, 2.5);
    report.atMost("start-up: panels and games built in the chat before they are opened", builtBeforeOpened(),
                  0);
});

} // namespace

int runProbe(const QString& kind)
{
    const QStringList arguments = QCoreApplication::arguments().mid(3);
    // The returning user's home is up once it shows her sign.
    const Usable home{.button = QStringLiteral("talkButton"), .ready = [](QQuickWindow& window) {
                          const QQuickItem* sign = shownItem(window, QStringLiteral("signName"));
                          return sign && !sign->property("text").toString().isEmpty();
                      }};
    const Probe probe =
        kind == QLatin1String("sign-in")
            ? appUsable({.button = QStringLiteral("signInAnonymousButton")}, {}, {})
        : kind == QLatin1String("home")
            ? appUsable(home, arguments.value(0), arguments.value(1), arguments.value(2).toLatin1())
        : kind == QLatin1String("chat") ? appInTheChat()
                                        : emptyWindow();
    if (!probe.ran)
        return 1;
    std::printf("%.6f %.0f\n", probe.firstFrameSeconds, probe.residentKiB);
    std::fflush(stdout);
    return 0;
}

} // namespace lurova::bench
