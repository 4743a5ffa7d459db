// The whole object tree, headless, on the fake platform.
#pragma once

#include "app/AppTree.h"
#include "support/FakePlatform.h"

#include <functional>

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
    // Starts the tree and, once the start-up sequence has taken its road, shows the home screen as a
    // returning user's start would, without an account. The saves are loaded by then, so `prepare` may
    // set up the player before the home screen reads it.
    void startAtHome(const std::function<void()>& prepare = {});
    // The same, then on into the chat.
    void startInTheChat();
    // Answers the first-run interview page by page, as a user born in Ankara would, once it is up; true when
    // it has ended. Replies from a server in this process are taken in between the frames.
    [[nodiscard]] bool answerInterview();

    // Past the start: no panel of the start-up is up and its intro is over, so the home screen or the chat
    // is.
    bool inside();
    // Starts the tree, signs in by `how` once the sign-in panel is up, answers the interview where a new
    // account meets it, and gives true once past the start. For a tree on a real server.
    [[nodiscard]] bool signIn(const std::function<void()>& how);
    [[nodiscard]] bool signInAnonymously();
    // True once no upload of the record is in flight.
    [[nodiscard]] bool uploaded();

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
