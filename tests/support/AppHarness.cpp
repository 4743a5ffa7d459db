#include "support/AppHarness.h"

#include "app/HomeWiring.h"
#include "app/StartupWiring.h"
#include "app/StateWiring.h"

#include <QCoreApplication>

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

bool AppHarness::answerInterview()
{
    FirstWelcomeScreenManager& interview = *tree().home->interview();
    CurrentPlayerData& player = *tree().state->playerData();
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
        if (!until([&] { return (interview.buttonsShown() && !interview.locked()) || !interview.active(); }))
            return false;
        if (!interview.active())
            break;
        switch (interview.pageKind()) {
        case FirstWelcomeScreenManager::TextPage:
            interview.setAnswer(interview.label() == QLatin1String("isim-sor") ? "Deniz" : "Yıldız");
            break;
        case FirstWelcomeScreenManager::DatePage:
            interview.dateChanged("1994", tree().state->language()->IsTurkish() ? "Mart" : "March", "14");
            break;
        case FirstWelcomeScreenManager::TimePage:
            interview.timeChanged(7, 30);
            break;
        case FirstWelcomeScreenManager::CityPage:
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
        if (!until([&] { return !interview.locked(); }))
            return false;
    }
    return true;
}

} // namespace lurova::test
