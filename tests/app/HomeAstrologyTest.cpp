// The home start event's astrology look-ups, as the home area wires them to the service's client.
#include "app/AppTree.h"
#include "app/HomeWiring.h"
#include "app/StateWiring.h"
#include "home/welcome/BirthValues.h"
#include "support/AppHarness.h"

namespace lurova::test {
namespace {

struct HomeAstrologyTest : testing::Test, AppHarness {
    HomeAstrologyTest()
    {
        settings.set("astrology.address", "https://stars.test");
        http.route("/v1/timezone_with_dst", R"({"status":true,"timezone":-3})");
    }
    QString saved(const QString& name) { return tree().state->playerData()->GetChatVariableValue(name); }

    const BirthValues birth{
        .day = 5, .month = 3, .year = 1990, .hour = 14, .minute = 30, .latitude = -34.6, .longitude = -58.38};
};

TEST_F(HomeAstrologyTest, TheSharesFillTheVariablesAndTheCharts)
{
    http.route("/natal_chart_interpretation",
               R"({"modes":{"modes":[{"percentage":33.3},{"percentage":33.3},{"percentage":33.4}]},
                   "elements":{"elements":[{"percentage":10},{"percentage":20},{"percentage":30},{"percentage":40}]},
                   "polarity":{"positive":60,"negative":40}})");
    HomeWiring& home = *tree().home;
    home.welcome()->onGraphsNeeded(birth);
    ASSERT_TRUE(runUntil([&] { return !saved("element su").isEmpty(); }));
    EXPECT_EQ(saved("polarite feminen"), "60");
    EXPECT_EQ(saved("polarite maskulen"), "40");
    EXPECT_EQ(saved("modalite sabit"), "33");
    EXPECT_EQ(saved("element su"), "40");
    const QList<AdvancedGraph::Element>& polarity = home.info()->polarityGraph()->elements;
    ASSERT_EQ(polarity.size(), 2);
    EXPECT_DOUBLE_EQ(polarity[0].value, 0.6);
    EXPECT_DOUBLE_EQ(home.info()->elementGraph()->elements[3].value, 0.4);
}

TEST_F(HomeAstrologyTest, TheSignsAreAskedOneAfterTheOther)
{
    http.route("/general_ascendant_report", R"({"ascendant":"Virgo"})");
    http.route("/planets/tropical", R"([{"sign":"Leo"},{"sign":"Taurus"}])");
    tree().home->welcome()->onAstrologyLookupNeeded(birth);
    ASSERT_TRUE(runUntil([&] { return !saved("ayburcu").isEmpty(); }));
    EXPECT_EQ(saved("yukselen"), "başak");
    EXPECT_EQ(saved("ayburcu"), "boğa");
}

} // namespace
} // namespace lurova::test
