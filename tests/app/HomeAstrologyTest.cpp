// The home start event's astrology look-ups, as the home area wires them to the service's client.
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/PresentationWiring.h"
#include "app/StateWiring.h"
#include "home/welcome/BirthValues.h"
#include "presentation/PhotoManager.h"
#include "support/AppHarness.h"

#include <QBuffer>
#include <QImage>

namespace lurova::test {
namespace {

// The fixture is itself the harness, so the tests reach tree(), http, settings and runUntil
// directly. The service address and the time zone reply are set in the constructor, before a test
// first calls tree().
struct HomeAstrologyTest : testing::Test, AppHarness {
    HomeAstrologyTest()
    {
        settings.set("astrology.address", "https://stars.test");
        http.route("/v1/timezone_with_dst", R"({"status":true,"timezone":-3})");
    }
    // The look-ups answer later, so the tests wait until a variable read through here is no longer
    // empty.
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
    // Only the last element is waited for, so the other values checked below must have been stored
    // by the time it is.
    ASSERT_TRUE(runUntil([&] { return !saved("element su").isEmpty(); }));
    EXPECT_EQ(saved("polarite feminen"), "60");
    EXPECT_EQ(saved("polarite maskulen"), "40");
    // The share arrives as 33.3 and is kept as a whole number.
    EXPECT_EQ(saved("modalite sabit"), "33");
    EXPECT_EQ(saved("element su"), "40");
    const QList<AdvancedGraph::Element>& polarity = home.info()->polarityGraph()->elements;
    ASSERT_EQ(polarity.size(), 2);
    // The variables hold percentages while the charts hold fractions: 60 is stored as "60" but
    // drawn as 0.6.
    EXPECT_DOUBLE_EQ(polarity[0].value, 0.6);
    EXPECT_DOUBLE_EQ(home.info()->elementGraph()->elements[3].value, 0.4);
}

// The start event's chart is fetched from where the service drew it, and the chats find it under the picture
// id of the preferences; the next chart replaces it.
TEST_F(HomeAstrologyTest, TheDrawnChartReachesTheChatsPictures)
{
    // The colour is what makes the bytes of the two charts differ; the size of 20 by 10 is checked
    // after the download.
    const auto png = [](QColor colour) {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    };
    http.route("/natal_wheel_chart", R"({"status":true,"chart_url":"https://stars.test/chart/1.png"})");
    http.route("/chart/1.png", png(Qt::red));
    HomeWiring& home = *tree().home;
    PhotoManager& photos = *tree().presentation->photos();
    const QString id = tree().chat->preferences().wheelChartConentPhotoId;
    // An empty id would leave the look-ups below with no picture to name.
    ASSERT_FALSE(id.isEmpty());
    home.welcome()->StartEvent(false);
    ASSERT_TRUE(runUntil([&] { return !photos.GetDownloadedSprite(id).isEmpty(); }));
    EXPECT_EQ(home.natalWheel()->wheelChartSprite().size(), QSize(20, 10));
    EXPECT_EQ(home.wheelChart(), photos.GetDownloadedSprite(id));
    // The loop does not run between this call and the check, so a picture already downloaded has
    // to be handed over within resolve itself.
    QUrl shown;
    photos.resolve(id, &home, [&](const QUrl& picture, QSizeF) { shown = picture; });
    EXPECT_EQ(shown, home.wheelChart());

    const QUrl first = home.wheelChart();
    // The service still names the same chart address and only the bytes behind it change. The wait
    // below therefore ends only if the start event fetches the picture again and gives it a new
    // URL.
    http.route("/chart/1.png", png(Qt::blue));
    home.welcome()->StartEvent(false);
    ASSERT_TRUE(runUntil([&] { return home.wheelChart() != first; }));
    EXPECT_EQ(photos.GetDownloadedSprite(id), home.wheelChart());
}

// Beside the picture, the start event keeps the chart's planets for the birth chart's chats to read.
TEST_F(HomeAstrologyTest, TheStartEventKeepsThePlanetsOfTheChart)
{
    http.route("/planets/tropical", R"([{"name":"Venus","sign":"Libra","house":7}])");
    tree().home->welcome()->StartEvent(false);
    ASSERT_TRUE(runUntil([&] { return !saved("harita venus burcu").isEmpty(); }));
    // The service's English "Libra" is stored under its Turkish name, and the house number as
    // text.
    EXPECT_EQ(saved("harita venus burcu"), "terazi");
    EXPECT_EQ(saved("harita venus evi"), "7");
}

TEST_F(HomeAstrologyTest, TheSignsAreAskedOneAfterTheOther)
{
    http.route("/general_ascendant_report", R"({"ascendant":"Virgo"})");
    // These entries carry no names, so position decides: the second one, Taurus, becomes
    // "ayburcu".
    http.route("/planets/tropical", R"([{"sign":"Leo"},{"sign":"Taurus"}])");
    tree().home->welcome()->onAstrologyLookupNeeded(birth);
    // "ayburcu" is the one waited for, so the ascendant must be stored no later than it.
    ASSERT_TRUE(runUntil([&] { return !saved("ayburcu").isEmpty(); }));
    EXPECT_EQ(saved("yukselen"), "başak");
    EXPECT_EQ(saved("ayburcu"), "boğa");
}

} // namespace
} // namespace lurova::test
