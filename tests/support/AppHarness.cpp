#include "support/AppHarness.h"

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

} // namespace lurova::test
