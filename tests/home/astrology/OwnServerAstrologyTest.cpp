// The look-ups against the app's own server, which computes the charts when no astrology service is set.
#include "app/OwnServer.h"
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "home/astrology/AstrologyLookups.h"
#include "home/astrology/NatalWheel.h"
#include "platform/linux/QtHttp.h"
#include "support/FakePlatform.h"

namespace lurova::test {
namespace {

struct OwnServerAstrologyTest : testing::Test, FakePlatform {
    SaveData saves{dataFolder};
    LocalizationManagerLurova language{desktop};
    CurrentPlayerData player{language, clock, saves, {}, {}};
    QtHttp network;
    OwnServer own{settings, dataFolder, shipped};
    AstrologyLookups lookups{network, settings, own.link(), player};
    QObject owner;
};

TEST_F(OwnServerAstrologyTest, SignsZonesAndTheWheelComeFromTheComputation)
{
    ASSERT_TRUE(own.link().isOwn);
    // 5 June 1920, 15:41 in Istanbul: rising Libra, Moon in Capricorn (the reference ephemeris's figures).
    int finished = 0;
    auto count = [&](std::optional<QString> failure) {
        EXPECT_FALSE(failure.has_value()) << failure.value_or("").toStdString();
        ++finished;
    };
    lookups.AstrologyApiRequestAscendant(5, 6, 1920, 15, 41, 41.01F, 28.97F, &owner, count);
    lookups.AstrologyApiRequestMoonSign(5, 6, 1920, 15, 41, 41.01F, 28.97F, &owner, count);
    ASSERT_TRUE(runInRealTimeUntil([&] { return finished == 2; }));
    EXPECT_EQ(player.GetChatVariableValue("yukselen"), "terazi");
    EXPECT_EQ(player.GetChatVariableValue("ayburcu"), "oğlak");
    // The chart's other bodies come with the Moon: the Sun in Gemini, in the eighth of the equal houses that
    // are counted from the rising degree.
    EXPECT_EQ(player.GetChatVariableValue("harita ay burcu"), "oğlak");
    EXPECT_EQ(player.GetChatVariableValue("harita gunes burcu"), "ikizler");
    EXPECT_EQ(player.GetChatVariableValue("harita gunes evi"), "8");

    std::optional<float> zone;
    lookups.RequestTimeZone(15, 1, 2015, -34.6F, -58.38F, &owner,
                            [&](std::optional<float> hours, const QString&) { zone = hours.value_or(99); });
    ASSERT_TRUE(runInRealTimeUntil([&] { return zone.has_value(); }));
    EXPECT_EQ(*zone, -3);

    std::optional<AstrologyLookups::AstrologyGraphs> graphs;
    bool answered = false;
    lookups.RequestGraphs(5, 6, 1920, 15, 41, 41.01F, 28.97F, &owner, [&](auto got) {
        graphs = got;
        answered = true;
    });
    ASSERT_TRUE(runInRealTimeUntil([&] { return answered; }));
    ASSERT_TRUE(graphs);
    EXPECT_NEAR(graphs->positive + graphs->negative, 100, 0.05);

    // Without a birth date there is no wheel to draw; with one, a southern birth is drawn.
    player.AddElementToChatVariableList("dogum gunu", "5");
    player.AddElementToChatVariableList("dogum ayi", "3");
    player.AddElementToChatVariableList("dogum yili", "1990");
    player.AddElementToChatVariableList("dogum sehri enlem", "-33.87");
    player.AddElementToChatVariableList("dogum sehri boylam", "151.21");
    NatalWheel wheel(lookups, network, player);
    wheel.AstrologyWheelChart();
    ASSERT_TRUE(runInRealTimeUntil([&] { return !wheel.wheelChartSprite().isNull(); }));
    EXPECT_EQ(wheel.wheelChartSprite().size(), QSize(500, 500));
}

} // namespace
} // namespace lurova::test
