#include "core/ChatLink.h"
#include "core/adverts/AdManager.h"
#include "core/economy/EnergyManager.h"
#include "support/FakeEconomyState.h"
#include "support/FakePlatform.h"

namespace lurova::test {
namespace {

// Counts the requests on their way to our own adverts.
struct CountingAdverts : Adverts {
    explicit CountingAdverts(Adverts& inner) : inner(inner) {}
    void load(AdvertKind kind, const QString& unitId, QObject* owner, Loaded done) override
    {
        loads << kind;
        inner.load(kind, unitId, owner, std::move(done));
    }
    std::shared_ptr<Banner> banner(const QString& unitId) override { return inner.banner(unitId); }
    int count(AdvertKind kind) const { return static_cast<int>(loads.count(kind)); }

    Adverts& inner;
    QList<AdvertKind> loads;
};

struct AdvertChat : ChatLink {
    void ClickVirtualButton(const QString& mod) override { clicks << mod; }
    QString reklamSonuModu() const override { return afterAdvertMode; }
    float reklamSonuAzalacakEnerji() const override { return afterAdvertCharge; }
    void clearReklamSonuModu() override { afterAdvertMode.clear(); }

    QString afterAdvertMode;
    float afterAdvertCharge = 0;
    QStringList clicks;
};

struct AdvertsTest : testing::Test, FakePlatform {
    std::unique_ptr<AdManager> start(bool online = true)
    {
        auto manager = std::make_unique<AdManager>(
            counting, loop, state, gold, diamonds,
            AdManager::Probe{.finished = [] { return true; }, .online = [online] { return online; }},
            AdManager::Units{});
        manager->setChat(&chat);
        return manager;
    }

    // Shows the rewarded advert and sits through it, or gives up after `seconds`.
    void watch(AdManager& manager, std::function<void()> reward, double seconds = 11)
    {
        manager.ShowRewarded(std::move(reward));
        run(seconds);
        adverts.close();
        run(0.1);
    }

    FakeEconomyState state;
    EnergyManager gold{EnergyManager::BarType::energy, state, loop};
    EnergyManager diamonds{EnergyManager::BarType::konsantrasyon, state, loop};
    CountingAdverts counting{adverts};
    AdvertChat chat;
};

TEST_F(AdvertsTest, OfflineAtTheStartMeansNoAdvertsForTheRun)
{
    const auto manager = start(false);
    run(20 * 60);
    EXPECT_TRUE(counting.loads.isEmpty());
    EXPECT_FALSE(manager->rewardedReady());
}

TEST_F(AdvertsTest, BothKindsAreAskedForAgainUntilReadyAndPublished)
{
    const auto manager = start();
    step();
    step();
    EXPECT_EQ(counting.count(AdvertKind::Rewarded), 2);
    EXPECT_EQ(counting.count(AdvertKind::Interstitial), 2);
    EXPECT_EQ(state.variables.value("odul reklami"), "yok");
    run(1.5);
    EXPECT_EQ(state.variables.value("odul reklami"), "var");
    EXPECT_EQ(state.variables.value("gecis reklami"), "var");

    // A failing network is tried again at the next check, five minutes on.
    adverts.failLoads = true;
    manager->RequestRewardedAd();
    run(2);
    EXPECT_EQ(state.variables.value("odul reklami"), "yok");
    adverts.failLoads = false;
    run(5 * 60);
    EXPECT_EQ(state.variables.value("odul reklami"), "var");
}

TEST_F(AdvertsTest, AWatchedChatAdvertPaysItsRewardAndHandsOverItsModeOnce)
{
    struct Case {
        const char* name;
        AdManager::RewardItem reward;
        QString mode;
        bool daily;
        float gold;
        float diamonds;
        int usesToday;
    };
    using Item = AdManager::RewardItem::Item;
    const Case cases[] = {
        {"diamonds", {3, Item::konsantrasyon}, "", false, 10, 3, 2},
        {"gold, and a daily mode", {3, Item::energy}, "kahve fali", true, 11, 0, 3},
        {"a mode without a quota", {3, Item::energy}, "kahve fali", false, 11, 0, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        state = FakeEconomyState();
        state.gold = 10;
        state.usesToday["kahve fali"] = 2;
        state.dailyModes = each.daily ? QSet<QString>{"kahve fali"} : QSet<QString>{};
        chat = AdvertChat{};
        chat.afterAdvertMode = each.mode;
        chat.afterAdvertCharge = 2;
        const auto manager = start();
        run(1.5);
        manager->rewardItem = each.reward;
        watch(*manager, [&] { manager->UserEarnedEnergyKons(); });
        EXPECT_FLOAT_EQ(state.gold, each.gold);
        EXPECT_FLOAT_EQ(state.diamonds, each.diamonds);
        EXPECT_EQ(state.usesToday["kahve fali"], each.usesToday);
        EXPECT_EQ(chat.clicks, each.mode.isEmpty() ? QStringList{} : QStringList{each.mode});
        EXPECT_EQ(chat.afterAdvertMode, "");
    }
}

TEST_F(AdvertsTest, TheFreeGoldButtonPaysOneAndAsksForTheNextAdvertAtOnce)
{
    const auto manager = start();
    run(1.5);
    const int before = counting.count(AdvertKind::Rewarded);
    manager->FreeEnergyButton();
    run(11);
    adverts.close();
    run(0.1);
    EXPECT_EQ(state.gold, 1);
    EXPECT_GT(counting.count(AdvertKind::Rewarded), before);
    run(1.5);
    EXPECT_TRUE(manager->rewardedReady());
}

TEST_F(AdvertsTest, ClosingBeforeTheEndAbandonsTheReward)
{
    const auto manager = start();
    run(1.5);
    watch(
        *manager, [&] { manager->FreeEnergyButton(); }, 4);
    EXPECT_EQ(state.gold, 0);
    EXPECT_FALSE(adverts.showing());
}

TEST_F(AdvertsTest, AFailedShowOpensTheRetryPanelAndASecondFailureOffersToClose)
{
    const auto manager = start();
    run(1.5);
    adverts.failShows = true;
    manager->FreeEnergyButton();
    step();
    WatchAdPanel& panel = *manager->watchAdPanel();
    EXPECT_TRUE(panel.open());
    EXPECT_FALSE(panel.closeShown());

    panel.ShowAd();
    EXPECT_TRUE(panel.loading());
    step();
    EXPECT_TRUE(panel.failedAgain());
    EXPECT_TRUE(panel.closeShown());
    EXPECT_FALSE(panel.loading());

    // The retry carries the reward it was opened for.
    adverts.failShows = false;
    panel.ShowAd();
    run(11);
    adverts.close();
    run(0.1);
    EXPECT_EQ(state.gold, 1);
    EXPECT_FALSE(panel.open());
}

TEST_F(AdvertsTest, AnInterstitialStopsTheClockWhileItIsOpen)
{
    const auto manager = start();
    run(1.5);
    const int before = counting.count(AdvertKind::Interstitial);
    manager->ShowInterstitial();
    step();
    EXPECT_TRUE(adverts.showing());
    EXPECT_EQ(loop.timeScale(), 0);
    const double frozen = loop.time();
    run(HouseAdverts::kInterstitialSeconds);
    EXPECT_EQ(loop.time(), frozen);
    EXPECT_EQ(adverts.secondsLeft(), 0);

    adverts.close();
    step();
    EXPECT_EQ(loop.timeScale(), 1);
    EXPECT_EQ(counting.count(AdvertKind::Interstitial), before + 1);
}

TEST_F(AdvertsTest, ABannerShowsOnceLoadedUntilDestroyed)
{
    const auto manager = start();
    manager->RequestBanner();
    manager->ShowBanner();
    EXPECT_FALSE(adverts.bannerShown());
    run(1.5);
    manager->ShowBanner();
    EXPECT_TRUE(adverts.bannerShown());
    manager->DestroyBanner();
    EXPECT_FALSE(adverts.bannerShown());
}

} // namespace
} // namespace lurova::test
