/*
 * Drives the whole app in a test, on a fake platform and frame by frame. tree() builds the app at
 * first use, step() advances it by a frame and carries out a restart the app asked for, and the
 * start and sign-in methods bring it to a known screen. Waits on a server run in real time with a
 * limit, while the interview is answered by stepping frames. References into the tree end with
 * dropTree(), and so with a restart.
 */
#include "support/AppHarness.h"

#include "app/HomeWiring.h"
#include "app/StartupWiring.h"
#include "app/StateWiring.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

// Seconds of the real clock for each step of a sign-in and for an upload; a slow link can take a few.
constexpr double kSignInLimit = 30;
constexpr double kUploadLimit = 20;

} // namespace

AppHarness::AppHarness()
{
    // Only noted here and carried out in step(): dropping the tree inside the signal could destroy
    // objects that are still running.
    QObject::connect(&desktop, &Desktop::restartRequested, [this] { m_restartWanted = true; });
}

AppTree& AppHarness::tree()
{
    if (!m_tree) {
        m_platform.emplace(treePlatform());
        m_tree = std::make_unique<AppTree>(*m_platform);
        // Called once the tree is stored, so a hook that asks for tree() gets this one instead of
        // building another.
        treeBuilt(*m_tree);
    }
    return *m_tree;
}

void AppHarness::dropTree()
{
    m_tree.reset();
    // The loop outlives the tree, so a speed set during one run would otherwise carry over to the
    // next.
    loop.setTimeScale(1);
}

void AppHarness::step(double seconds)
{
    FakePlatform::step(seconds);
    // Cleared before the new tree starts, so a restart requested during that start is kept for the
    // next step.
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
    // prepare runs when the intro has put up its first panel and before home is shown.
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

bool AppHarness::inside()
{
    const IntroManager& intro = *tree().startup->intro();
    return intro.panel() == IntroManager::Panel::None && intro.introDone;
}

// Gives false at the first stage that is not reached. Each wait has its own limit of 30 seconds.
bool AppHarness::signIn(const std::function<void()>& how)
{
    tree().start();
    const IntroManager& intro = *tree().startup->intro();
    if (!runInRealTimeUntil([&] { return intro.panel() == IntroManager::Panel::SignIn; }, kSignInLimit))
        return false;
    how();
    // A new account meets the interview first.
    if (!runInRealTimeUntil([&] { return inside() || intro.panel() == IntroManager::Panel::Onboarding; },
                            kSignInLimit))
        return false;
    // An account that is already inside skips the interview.
    if (!inside() && !answerInterview())
        return false;
    return runInRealTimeUntil([&] { return inside(); }, kSignInLimit);
}

bool AppHarness::signInAnonymously()
{
    return signIn([&] { tree().startup->authentication()->OnClickSignInAnonymousButton(); });
}

bool AppHarness::uploaded()
{
    return runInRealTimeUntil([&] { return tree().startup->record()->uploadsInFlight() == 0; }, kUploadLimit);
}

bool AppHarness::answerInterview()
{
    FirstWelcomeScreenManager& interview = *tree().home->interview();
    CurrentPlayerData& player = *tree().state->playerData();
    // Steps frames until the condition holds and gives up after about 3600, so a stuck interview
    // fails instead of hanging. Qt's pending events are handled before each frame.
    const auto until = [&](const std::function<bool()>& condition) {
        for (int frames = 0; !condition(); ++frames) {
            if (frames > 60 * 60)
                return false;
            QCoreApplication::processEvents();
            step();
        }
        return true;
    };
    if (!until([&] { return interview.active(); }))
        return false;
    while (interview.active()) {
        // The wait also ends when the interview closes, which is why active() is asked again
        // below.
        if (!until([&] { return (interview.buttonsShown() && !interview.locked()) || !interview.active(); }))
            return false;
        if (!interview.active())
            break;
        switch (interview.pageKind()) {
        case FirstWelcomeScreenManager::TextPage:
            interview.setAnswer(interview.label() == QLatin1String("isim-sor") ? "Deniz" : "Yıldız");
            break;
        case FirstWelcomeScreenManager::DatePage:
            // The month is given by name and so has to be in the app's current language.
            interview.dateChanged("1994", tree().state->language()->IsTurkish() ? "Mart" : "March", "14");
            break;
        case FirstWelcomeScreenManager::TimePage:
            interview.timeChanged(7, 30);
            break;
        case FirstWelcomeScreenManager::CityPage:
            // The coordinates go in as chat variables before the city's name is set as the answer.
            player.AddElementToChatVariableList("dogum sehri enlem", "39.9199");
            player.AddElementToChatVariableList("dogum sehri boylam", "32.8543");
            interview.setAnswer("Ankara");
            break;
        case FirstWelcomeScreenManager::ChoicePage:
            interview.ChoiceButton(interview.choices().first());
            break;
        default:
            break;
        }
        interview.ChangePage(true);
        // Waits for the page change to finish, so the next round does not answer the old page
        // again.
        if (!until([&] { return !interview.locked(); }))
            return false;
    }
    return true;
}

} // namespace lurova::test
