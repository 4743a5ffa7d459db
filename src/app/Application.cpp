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

Application::Application(const Platform& platform) : m_platform(platform)
{
    connect(&platform.desktop, &Desktop::restartRequested, this, &Application::rebuild, Qt::QueuedConnection);
    connect(
        &platform.desktop, &Desktop::readyToExit, this, [] { QCoreApplication::exit(); },
        Qt::QueuedConnection);
    connect(&m_frames, &QTimer::timeout, this, &Application::stepFrame);
    m_frames.setTimerType(Qt::PreciseTimer);

    // The tree starts before the window opens: the connectivity probe's wait then takes the time that the
    // window and its scene take to come up, instead of following them.
    buildTree();
    m_window = std::make_unique<AppWindow>(platform.shipped, platform.desktop);
    m_window->showSceneGradually(*m_tree);
}

Application::~Application() = default;

void Application::rebuild()
{
    if (m_platform.desktop.isQuitting())
        return;
    m_window->dropScene();
    m_tree.reset();
    buildTree();
    m_window->showSceneGradually(*m_tree);
}

void Application::buildTree()
{
    m_platform.loop.setTimeScale(1);
    m_tree = std::make_unique<AppTree>(m_platform);
    m_tree->start();
    // Its first frame at once, so that its routines begin now.
    m_platform.loop.step(0);
    m_sinceLastFrame.start();
    m_frames.start(kFrameMilliseconds);
}

void Application::stepFrame()
{
    const double elapsed = static_cast<double>(m_sinceLastFrame.nsecsElapsed()) / 1e9;
    m_sinceLastFrame.start();
    m_platform.loop.step(std::min(elapsed, kLongestFrameSeconds));
}

} // namespace lurova
