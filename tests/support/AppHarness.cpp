#include "support/AppHarness.h"

#include "app/StartupWiring.h"

#include <gtest/gtest.h>

namespace lurova::test {

AppHarness::AppHarness()
{
    QObject::connect(&desktop, &Desktop::restartRequested, [this] { m_restartWanted = true; });
}

AppTree& AppHarness::tree()
{
    if (!m_tree) {
        m_platform.emplace(treePlatform());
        m_tree = std::make_unique<AppTree>(*m_platform);
        treeBuilt(*m_tree);
    }
    return *m_tree;
}

void AppHarness::dropTree()
{
    m_tree.reset();
    loop.setTimeScale(1);
}

void AppHarness::step(double seconds)
{
    FakePlatform::step(seconds);
    if (std::exchange(m_restartWanted, false)) {
        ++m_restarts;
        dropTree();
        tree().start();
    }
}

void AppHarness::startAtHome(const std::function<void()>& prepare)
{
    tree().start();
    IntroManager& intro = *tree().startup->intro();
    EXPECT_TRUE(runUntil([&] { return intro.panel() != IntroManager::Panel::None; }));
    if (prepare)
        prepare();
    intro.showHome();
}

void AppHarness::startInTheChat()
{
    startAtHome();
    tree().startup->intro()->IntroDoneEvent();
}

} // namespace lurova::test
