// The whole object tree, headless, on the fake platform.
#pragma once

#include "app/AppTree.h"
#include "support/FakePlatform.h"

namespace lurova::test {

// The tree is built at its first use, so the fakes can be set up before; nothing boots until
// `tree().start()`.
class AppHarness : public FakePlatform {
public:
    AppHarness();

    AppTree& tree();
    // Ends this run as a crash would; the next `tree()` begins another on the same files and fakes.
    virtual void dropTree();
    // Also carries out a restart that the app asked for.
    void step(double seconds = kFrame) override;

    int restarts() const { return m_restarts; }
    // Starts the tree and, once the start-up sequence has taken its road, hands over to the chat as a
    // signed-in start would, without an account.
    void startInTheChat();

protected:
    // What the tree is built on. A test that wants a real service in place of a fake overrides this.
    virtual Platform treePlatform() { return platform(); }
    virtual void treeBuilt(AppTree&) {}

private:
    std::optional<Platform> m_platform;
    std::unique_ptr<AppTree> m_tree;
    bool m_restartWanted = false;
    int m_restarts = 0;
};

} // namespace lurova::test
