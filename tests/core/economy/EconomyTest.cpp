#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/economy/EarnEnergyButton.h"
#include "core/economy/EnergyManager.h"
#include "core/economy/PlayerEconomy.h"
#include "core/economy/TimerItemManager.h"
#include "support/AppHarness.h"
#include "support/FakeEconomyState.h"
#include "support/FakePlatform.h"

namespace lurova::test {
namespace {

constexpr double kDay = 24 * 60 * 60;

struct EconomyTest : testing::Test, FakePlatform {
    FakeEconomyState state;
    EnergyManager gold{EnergyManager::BarType::energy, state, loop};
    EnergyManager diamonds{EnergyManager::BarType::konsantrasyon, state, loop};
    TimerItemManager refill{state, diamonds, loop, clock};

    QDateTime now() const { return clock.now(); }
    // Long waits in minute-long frames.
    void pass(double seconds)
    {
        for (double left = seconds; left > 0; left -= 60)
            step(std::min(60.0, left));
    }
};

TEST_F(EconomyTest, ChangesAreFlooredUnboundedAndRoundedInTheirTexts)
{
    struct Case {
        const char* name;
        float start;
        float change;
        Language language;
        float balance;
        QString popUp;
        QString label;
    };
    const Case cases[] = {
        {"a charge beyond the balance", 3, -5, Language::Turkish, 0, "-5 ALTIN", "ALTIN: 0"},
        {"no ceiling", 18, 10, Language::Turkish, 28, "+10 ALTIN", "ALTIN: 28"},
        {"a half goes to even", 2.5f, 0.25f, Language::English, 2.75f, "+0.2 GOLD", "GOLD: 2.8"},
        {"a Turkish decimal comma", 1, 1.5f, Language::Turkish, 2.5f, "+1,5 ALTIN", "ALTIN: 2,5"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        state.gold = each.start;
        state.interfaceLanguage = each.language;
        EXPECT_TRUE(gold.AddEnergy(each.change, 0, true));
        EXPECT_FLOAT_EQ(state.gold, each.balance);
        EXPECT_EQ(gold.popUpText(), each.popUp);
        EXPECT_EQ(gold.label(), each.label);
    }
}

TEST_F(EconomyTest, EachBarTakesOnlyItsOwnCurrency)
{
    state.gold = 4;
    state.diamonds = 3.5f;
    state.interfaceLanguage = Language::English;
    gold.AddEnergy(0, 5, true);
    diamonds.AddEnergy(5, 0, true);
    EXPECT_EQ(state.gold, 4);
    EXPECT_EQ(state.diamonds, 3.5f);
    EXPECT_FALSE(gold.popUpShown());
    EXPECT_EQ(diamonds.label(), "DIAMOND: 3.5");
}

TEST_F(EconomyTest, AnInboxCoinModeHoldsChangesThatAskForTheCheck)
{
    state.gold = 5;
    state.currentMode = "mesaj kutusu";
    state.coinModes = {"mesaj kutusu"};
    EXPECT_FALSE(gold.AddEnergy(-2, 0, true));
    EXPECT_EQ(state.gold, 5);
    EXPECT_TRUE(gold.AddEnergy(-2, 0, false));
    EXPECT_EQ(state.gold, 3);
}

TEST_F(EconomyTest, ThePopUpShowsTheNewestTextAndTheFirstRunHidesIt)
{
    gold.AddEnergy(1, 0, true);
    run(1);
    gold.AddEnergy(2, 0, true);
    EXPECT_EQ(gold.popUpText(), "+2 ALTIN");
    run(5.9 - 1 - 2 * kFrame);
    EXPECT_TRUE(gold.popUpShown());
    run(3 * kFrame);
    EXPECT_FALSE(gold.popUpShown());
}

TEST_F(EconomyTest, AChangeOffScreenPopsUpWhenTheBarComesBackAndNoneUnderAPrompt)
{
    // A refund and a charge while a whole-screen page hides the bar: the bar shows what they came to on its
    // return, once.
    state.gold = 5;
    gold.setProperty("onScreen", false);
    gold.AddEnergy(2, 0, true);
    gold.AddEnergy(-0.5f, 0, true);
    EXPECT_FALSE(gold.popUpShown());
    gold.setProperty("onScreen", true);
    EXPECT_TRUE(gold.popUpShown());
    EXPECT_EQ(gold.popUpText(), "+1,5 ALTIN");
    run(6);
    EXPECT_FALSE(gold.popUpShown());
    gold.setProperty("onScreen", false);
    gold.setProperty("onScreen", true);
    EXPECT_FALSE(gold.popUpShown()) << "shown once";

    // A charge that a floor of 0 cut short pops up as what really went.
    gold.setProperty("onScreen", false);
    gold.AddEnergy(-10, 0, true);
    gold.setProperty("onScreen", true);
    EXPECT_EQ(gold.popUpText(), "-6,5 ALTIN");
    run(6);

    gold.setProperty("promptShowing", true);
    gold.AddEnergy(1, 0, true);
    EXPECT_FALSE(gold.popUpShown());
    EXPECT_EQ(gold.label(), "ALTIN: 1");
}

TEST_F(EconomyTest, TheCatchUpGrantsWholePeriodsUpToTheCap)
{
    struct Case {
        const char* name;
        float diamonds;
        std::optional<double> stampAgo;
        float granted;
        double countdown;
        bool armed;
    };
    const Case cases[] = {
        {"three days and five hours", 4, 3 * kDay + 5 * 3600, 3, 19 * 3600, true},
        {"capped at ten", 9, 5 * kDay, 1, 0, false},
        {"a fraction of room is not a diamond", 7.5f, 5 * kDay, 2, 3 * kDay, true},
        {"never stamped", 4, std::nullopt, 0, kDay, true},
        {"stamped in the future", 4, -2 * kDay, 0, kDay, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        state.diamonds = each.diamonds;
        state.stamp = each.stampAgo ? std::optional(now().addSecs(qint64(-*each.stampAgo))) : std::nullopt;
        refill.SetActive(false);
        refill.SetActive(true);
        refill.CalculateEarneTimerItems();
        EXPECT_FLOAT_EQ(state.diamonds, each.diamonds + each.granted);
        EXPECT_EQ(state.stamp, now());
        EXPECT_EQ(refill.isActive(), each.armed);
        if (each.armed) {
            EXPECT_NEAR(refill.konsantrasyonTimer(), each.countdown, 1);
        }
    }
}

TEST_F(EconomyTest, TheCountdownGrantsADayAtATimeAndMovesTheStamp)
{
    state.diamonds = 8;
    refill.SetActive(true);
    refill.CalculateEarneTimerItems();
    pass(kDay + 60);
    EXPECT_EQ(state.diamonds, 9);
    EXPECT_EQ(diamonds.popUpText(), "1 kazanıldı");
    EXPECT_EQ(state.stamp, now());

    // A catch-up now must not pay the same day twice.
    refill.CalculateEarneTimerItems();
    EXPECT_EQ(state.diamonds, 9);

    pass(kDay + 60);
    EXPECT_EQ(state.diamonds, 10);
    pass(kDay + 60);
    EXPECT_EQ(state.diamonds, 10);
    EXPECT_FALSE(refill.isActive());
}

TEST_F(EconomyTest, LeavingTheCapStartsAFullPeriodFromNow)
{
    state.diamonds = 10;
    state.stamp = now().addSecs(qint64(-3 * kDay));
    refill.CalculateEarneTimerItems();
    EXPECT_FALSE(refill.isActive());

    diamonds.AddEnergy(0, -3, true);
    EXPECT_TRUE(refill.isActive());
    EXPECT_EQ(state.stamp, now());
    EXPECT_NEAR(refill.konsantrasyonTimer(), kDay, 1);

    // Further spending below the cap leaves the running period alone.
    pass(3600);
    diamonds.AddEnergy(0, -1, true);
    EXPECT_NEAR(refill.konsantrasyonTimer(), kDay - 3600, 1);
}

TEST_F(EconomyTest, AnEarnButtonIsSpentOnlyByItsGrant)
{
    EarnEnergyButton button("hosgeldin hediyesi", 5, 2, state, gold, diamonds);
    state.currentMode = "mesaj kutusu";
    state.coinModes = {"mesaj kutusu"};
    button.OnClick();
    EXPECT_TRUE(button.enabled());
    EXPECT_EQ(state.gold, 0);

    state.currentMode = "ana menu";
    button.OnClick();
    button.OnClick();
    EXPECT_EQ(state.gold, 5);
    EXPECT_EQ(state.diamonds, 2);
    EXPECT_FALSE(button.enabled());

    EarnEnergyButton again("hosgeldin hediyesi", 5, 2, state, gold, diamonds);
    EXPECT_FALSE(again.enabled());
}

TEST(EconomyInTheTree, TheRefillIsArmedAtStartAndPaysTheDaysAwayOnReturn)
{
    AppHarness app;
    app.tree().start();
    ServiceWiring& services = *app.tree().services;
    EXPECT_TRUE(services.refill().isActive());
    EXPECT_NEAR(services.refill().konsantrasyonTimer(), kDay, 1);

    // A record that arrives later is the one that counts: its own stamp, its own balance.
    CurrentPlayerData& player = *app.tree().state->playerData();
    PlayerData record;
    record.konsantrasyon = 3;
    record.lastFreekonsantrasyon = PlayerData::Date(app.clock.now().addSecs(qint64(-kDay - 60)));
    player.setDatas(record);
    app.desktop.setFocus(false);
    app.clock.advance(kDay);
    app.desktop.setFocus(true);
    EXPECT_EQ(player.datas().konsantrasyon, 5);
    EXPECT_EQ(player.datas().lastFreekonsantrasyon, PlayerData::Date(app.clock.now()));
    EXPECT_EQ(services.diamondBar()->label(), "ELMAS: 5");

    EarnEnergyButton gift("hosgeldin", 2, 0, services.economy(), *services.goldBar(), *services.diamondBar());
    gift.OnClick();
    EXPECT_EQ(player.datas().usedEarnEnergyButtons, std::vector<QString>{"hosgeldin"});
    EXPECT_EQ(player.datas().energy, 2);
}

TEST(EconomyInTheTree, AdvertsAreReadiedOnlyWhenTheStartFoundTheServer)
{
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        AppHarness app;
        if (online)
            app.http.route("/health", R"({"status": "ok"})");
        app.tree().start();
        app.run(3);
        const CurrentPlayerData& player = *app.tree().state->playerData();
        EXPECT_EQ(player.GetChatVariableValue("odul reklami"), online ? "var" : "");
        EXPECT_EQ(player.GetChatVariableValue("gecis reklami"), online ? "var" : "");
    }
}

} // namespace
} // namespace lurova::test
