#include "app/Application.h"

#include "app/AppTree.h"
#include "platform/Desktop.h"
#include "platform/FrameLoop.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QQuickWindow>

namespace lurova {
namespace {

constexpr int kFrameMilliseconds = 16;
// After a stall, or a suspended machine, the rules go on from where they were instead of leaping.
constexpr double kLongestFrameSeconds = 0.1;

} // namespace

Application::Application(const Platform& platform)
    : m_platform(platform), m_window(platform.shipped, platform.desktop)
{
    connect(&platform.desktop, &Desktop::restartRequested, this, &Application::rebuild, Qt::QueuedConnection);
    connect(
        &platform.desktop, &Desktop::readyToExit, this, [] { QCoreApplication::exit(); },
        Qt::QueuedConnection);
    connect(&m_frames, &QTimer::timeout, this, &Application::stepFrame);
    m_frames.setTimerType(Qt::PreciseTimer);
    m_window.prepareScene();

    // The sky is drawn first; the rest is built while the user looks at it.
    connect(
        &m_window.window(), &QQuickWindow::frameSwapped, this,
        [this] {
            if (!m_tree)
                rebuild();
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

Application::~Application() = default;

void Application::rebuild()
{
    if (m_platform.desktop.isQuitting())
        return;
    m_window.dropScene();
    m_tree.reset();
    m_platform.loop.setTimeScale(1);

    // The tree starts at once and its routines run while the scene is built around them: the connectivity
    // probe's wait and the scene's building take the same time instead of one after the other.
    m_tree = std::make_unique<AppTree>(m_platform);
    m_tree->start();
    m_sinceLastFrame.start();
    m_frames.start(kFrameMilliseconds);
    m_window.showSceneGradually(*m_tree);
}

void Application::stepFrame()
{
    const double elapsed = static_cast<double>(m_sinceLastFrame.nsecsElapsed()) / 1e9;
    m_sinceLastFrame.start();
    m_platform.loop.step(std::min(elapsed, kLongestFrameSeconds));
}

} // namespace lurova
