// The start-up with the network lost, slow or answering rubbish at each of its requests, through a scripted
// link to a real server: the start always settles, on the chat or on a panel that lets the user go on, and
// once the network is back it reaches the chat with the record as it was. Sign-out and restart with requests
// in flight lose nothing either.
#include "FaultyLink.h"
#include "Mutator.h"
#include "app/InboxWiring.h"
#include "app/ServiceWiring.h"
#include "app/StartupWiring.h"
#include "app/StateWiring.h"
#include "core/SaveData.h"
#include "core/account/AuthenticationManager.h"
#include "server/Api.h"
#include "server/JsonTree.h"
#include "server/Service.h"
#include "server/TreeStore.h"
#include "support/AppHarness.h"
#include "support/LoopbackServer.h"

#include <QFile>

#include <iostream>

namespace lurova::test {
namespace {

using Fault = FaultyLink::Fault;

// The whole tree on the fake platform; its server a real one in this process, reached through the link.
struct LinkedDevice : AppHarness {
    LinkedDevice() { service.reachThrough(link->port()); }

    IntroManager& intro() { return *tree().startup->intro(); }
    CurrentPlayerData& player() { return *tree().state->playerData(); }

    enum class Settled { Inside, CouldNotBeReached, NoInternet, Version, Other };
    // Where the start came to rest: what the user sees once nothing is waiting any more.
    Settled settled()
    {
        if (tree().startup->record()->panelCouldNotBeReached())
            return Settled::CouldNotBeReached;
        if (intro().panel() == IntroManager::Panel::NoInternet)
            return Settled::NoInternet;
        if (intro().panel() == IntroManager::Panel::Version)
            return Settled::Version;
        return inside() ? Settled::Inside : Settled::Other;
    }
    // For a failure's message.
    std::string where()
    {
        return QString("panel %1, intro done %2, could not be reached %3, loading %4, requests %5")
            .arg(int(intro().panel()))
            .arg(intro().introDone)
            .arg(tree().startup->record()->panelCouldNotBeReached())
            .arg(intro().loadingPanel())
            .arg(link->requests())
            .toStdString();
    }
    bool settles(double seconds)
    {
        return runInRealTimeUntil([&] { return settled() != Settled::Other; }, seconds);
    }

    // What the user does once the start came to rest short of the chat, with the network back: a new start
    // after the panels that close the app, or the retry of the could-not-be-reached panel. A start that read
    // no release list (its read failed, or the user record's did, so that the list was never read) turns the
    // user away as a withdrawn version until the next start.
    void retry()
    {
        if (intro().panel() == IntroManager::Panel::Version) {
            const QByteArray faulted = link->lastFaulted();
            EXPECT_TRUE(faulted.contains("/db/Versions/Release") || faulted.contains("/db/Users/"))
                << faulted.toStdString();
        }
        switch (settled()) {
        case Settled::CouldNotBeReached:
            if (intro().panel() != IntroManager::Panel::Version) {
                intro().RestartInitiliazeApp();
                break;
            }
            [[fallthrough]];
        case Settled::Version:
        case Settled::NoInternet:
            dropTree();
            tree().start();
            break;
        default:
            break;
        }
    }
    // Starts and goes in, retrying once as the user would.
    bool startInside()
    {
        tree().start();
        if (!settles(60))
            return false;
        retry();
        return runInRealTimeUntil([&] { return inside(); }, 60);
    }

    server::Json stored(const QString& field) { return service->api().tree().read({{"Users", uid, field}}); }

    LoopbackServer service{*this};
    std::unique_ptr<FaultyLink> link = std::make_unique<FaultyLink>(service.port());
    QString uid;
};

constexpr float kEnergy = 7;
const QString kName = QStringLiteral("Ayşe");

// Signed up, with a record that the server has acknowledged, and the app closed.
void prepareReturningUser(LinkedDevice& device)
{
    ASSERT_TRUE(device.signInAnonymously());
    device.uid = device.tree().services->accounts.currentUser()->uid;
    device.player().datas().energy = kEnergy;
    device.player().AddElementToChatVariableList("ad", kName);
    device.tree().startup->record()->SendDataOnline();
    ASSERT_TRUE(device.uploaded());
    ASSERT_EQ(device.stored("energy"), kEnergy);
    device.dropTree();
}

void expectRecordKept(LinkedDevice& device)
{
    EXPECT_EQ(device.player().datas().energy, kEnergy);
    EXPECT_EQ(device.player().GetChatVariableValue("ad"), kName.toLower());
    EXPECT_TRUE(device.tree().services->accounts.currentUser()) << "still signed in";
}

struct Step {
    int request;
    Fault fault;
};

TEST(StartupNetwork, EveryRequestOfTheStartMayFailAndTheStartStillEndsWell)
{
    LinkedDevice device;
    prepareReturningUser(device);

    // A clean start counts the requests that a start makes.
    device.link->faultAt(-1, Fault::None);
    device.tree().start();
    ASSERT_TRUE(device.settles(60));
    ASSERT_EQ(device.settled(), LinkedDevice::Settled::Inside);
    device.run(2);
    const int requests = device.link->requests();
    ASSERT_GT(requests, 2);
    device.dropTree();

    // The short run takes a seeded sample of the steps; the long run takes each with every fault.
    std::vector<Step> steps;
    for (int request = 0; request < requests; ++request) {
        for (const Fault fault : {Fault::Lost, Fault::Slow, Fault::Rubbish, Fault::Garbled})
            steps.push_back({request, fault});
    }
    std::mt19937 random(7);
    std::ranges::shuffle(steps, random);
    steps.resize(std::min<std::size_t>(steps.size(), std::size_t(faultRounds(8))));
    std::cout << "A start makes " << requests << " requests; " << steps.size() << " starts meet a fault\n";

    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "request " << step.request << ", fault " << int(step.fault));
        device.link->faultAt(step.request, step.fault, unsigned(step.request));
        device.tree().start();
        ASSERT_TRUE(device.settles(60)) << "the start settles: " << device.where();
        device.link->always(Fault::None);
        device.retry();
        ASSERT_TRUE(device.runInRealTimeUntil([&] { return device.inside(); }, 60))
            << "the retry goes in: " << device.where();
        expectRecordKept(device);
        device.run(1);
        device.dropTree();
    }
    EXPECT_EQ(device.stored("energy"), kEnergy);
}

// A first start with a fault at one of its requests, the sign-in's among them: the user is left on the
// sign-in panel, told that it failed, or let in; tapping again once the network is back goes in, with one
// account.
TEST(StartupNetwork, AFirstStartMeetsAFaultAndTheSignInStillGoesThrough)
{
    int requests = 0;
    {
        LinkedDevice clean;
        ASSERT_TRUE(clean.signInAnonymously());
        requests = clean.link->requests();
    }
    std::vector<Step> steps;
    for (int request = 0; request < requests; ++request) {
        for (const Fault fault : {Fault::Lost, Fault::Slow, Fault::Rubbish, Fault::Garbled})
            steps.push_back({request, fault});
    }
    std::mt19937 random(11);
    std::ranges::shuffle(steps, random);
    steps.resize(std::min<std::size_t>(steps.size(), std::size_t(faultRounds(4))));
    std::cout << "A first start makes " << requests << " requests; " << steps.size() << " meet a fault\n";

    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "request " << step.request << ", fault " << int(step.fault));
        LinkedDevice device;
        device.link->faultAt(step.request, step.fault, unsigned(step.request));
        IntroManager::Panel panel = IntroManager::Panel::None;
        device.tree().start();
        ASSERT_TRUE(device.runInRealTimeUntil(
            [&] {
                panel = device.intro().panel();
                return panel == IntroManager::Panel::SignIn || panel == IntroManager::Panel::NoInternet;
            },
            60))
            << device.where();
        if (panel == IntroManager::Panel::NoInternet) {
            device.link->always(Fault::None);
            device.dropTree();
            device.tree().start();
            ASSERT_TRUE(device.runInRealTimeUntil(
                [&] { return device.intro().panel() == IntroManager::Panel::SignIn; }, 60));
        }
        AuthenticationManager& authentication = *device.tree().startup->authentication();
        authentication.OnClickSignInAnonymousButton();
        const auto onward = [&] {
            return device.inside() || device.intro().panel() == IntroManager::Panel::Onboarding;
        };
        ASSERT_TRUE(device.runInRealTimeUntil(
            [&] {
                return onward() || device.tree().inbox->toast()->shown() ||
                       device.settled() != LinkedDevice::Settled::Other;
            },
            60))
            << "the sign-in ends one way or the other: " << device.where();
        device.link->always(Fault::None);
        if (device.settled() != LinkedDevice::Settled::Other && !onward()) {
            device.retry();
        } else if (!onward()) {
            device.tree().inbox->toast()->ClosePopUp();
            if (device.intro().panel() == IntroManager::Panel::SignIn)
                authentication.OnClickSignInAnonymousButton();
        }
        ASSERT_TRUE(device.runInRealTimeUntil(onward, 60)) << "the second tap goes in: " << device.where();
        if (!device.inside()) {
            ASSERT_TRUE(device.answerInterview());
        }
        ASSERT_TRUE(device.runInRealTimeUntil([&] { return device.inside(); }, 60)) << device.where();
        const auto user = device.tree().services->accounts.currentUser();
        ASSERT_TRUE(user);
        device.uid = user->uid;
        device.tree().startup->record()->SendDataOnline();
        ASSERT_TRUE(device.uploaded());
        EXPECT_FALSE(device.stored("energy").is_null()) << "the record of the account is online";
    }
}

// Sign-out with an upload held up on the way: it waits for the upload, and whether the upload arrives or
// the link gives up, nothing that was saved is lost. A restart in the middle loses nothing either.
TEST(StartupNetwork, SignOutAndRestartWithRequestsInFlightLoseNothing)
{
    const Fault faults[] = {Fault::Slow, Fault::Lost, Fault::Rubbish};
    for (const Fault fault : faults) {
        SCOPED_TRACE(int(fault));
        LinkedDevice device;
        prepareReturningUser(device);
        ASSERT_TRUE(device.startInside()) << device.where();

        // A restart while an upload is on its way.
        device.player().datas().energy = kEnergy + 1;
        device.link->always(Fault::Slow);
        device.tree().startup->record()->SendDataOnline();
        device.run(0.2);
        device.dropTree();
        device.link->always(Fault::None);
        ASSERT_TRUE(device.startInside()) << device.where();
        const float afterRestart = device.player().datas().energy;
        EXPECT_TRUE(afterRestart == kEnergy || afterRestart == kEnergy + 1) << afterRestart;

        // Sign-out while the upload that it waits for meets the fault.
        device.player().datas().energy = kEnergy + 2;
        ASSERT_TRUE(device.player().SavePlayerData());
        device.link->always(fault);
        device.tree().startup->authentication()->OnClickSignOutButton();
        device.run(0.5);
        ASSERT_TRUE(device.runInRealTimeUntil(
            [&] { return device.restarts() > 0 || device.tree().inbox->toast()->shown(); }, 60))
            << "the sign-out ends one way or the other";
        device.link->always(Fault::None);
        if (device.restarts() > 0) {
            EXPECT_EQ(device.stored("energy"), kEnergy + 2) << "signed out only once the record was online";
        } else {
            EXPECT_TRUE(QFile::exists(device.dataFolder.path(SaveData::kSaveFile.mid(1))));
            EXPECT_TRUE(device.tree().services->accounts.currentUser());
            EXPECT_EQ(device.player().datas().energy, kEnergy + 2);
        }
        device.run(1);
    }
}

} // namespace
} // namespace lurova::test
