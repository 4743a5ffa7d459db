// The astrology requests that the server answers itself: the forms the app reads, and refusals of bad input.
#include "ServerFixture.h"

#include <QImage>
#include <QUrl>

namespace lurova::test {
namespace {

using server::Json;

// Posts birth data to the astrology requests and compares the answers with known positions, then
// sends malformed input and expects it to be refused. The tests share one birth, whose expected
// signs, degrees and houses follow from the reference values noted at birth(), so changing it
// means working those out again. JSON answers go through expect(), which also checks the status;
// the picture and the unknown paths go through call(), which gives the plain response.
struct AstrologyRequestsTest : testing::Test, ServerFixture {
    void SetUp() override { startBackend(Backend::SQLite); }

    // 5 June 1920, 15:41 at Istanbul, three hours east: 12:41 universal. The reference ephemeris has the
    // Sun at 74.5 (Gemini), the Moon at 296.0 (Capricorn) and the ascendant at 198.1 (Libra).
    static QByteArray birth(const QByteArray& extra = "")
    {
        // The extra text lands just before the closing brace, so it has to begin with a comma, as
        // in ,"chart_size":500.
        return QByteArray(R"({"day":5,"month":6,"year":1920,"hour":15,"min":41,"lat":41.01,"lon":28.97,)") +
               R"("tzone":3.0)" + extra + "}";
    }
};

TEST_F(AstrologyRequestsTest, TimeZoneOfTheBirthDate)
{
    const Json summer = expect(200, "POST", "/astrology/v1/timezone_with_dst",
                               R"({"latitude":41.01,"longitude":28.97,"date":"7-5-1990"})");
    EXPECT_EQ(summer["status"], true);
    // Dates are written month first, so this is 5 July and summer time applies. The Buenos Aires
    // date below, 1-15-2015, can be read in no other way.
    EXPECT_EQ(summer["timezone"], 3.0);
    // The same offset in milliseconds: 3 hours of 3,600,000 each.
    EXPECT_EQ(summer["timezone_in_ms"], 10800000.0);
    EXPECT_EQ(summer["date"], "7-5-1990");
    // Buenos Aires, west and south: minus three.
    EXPECT_EQ(expect(200, "POST", "/astrology/v1/timezone_with_dst",
                     R"({"latitude":-34.6,"longitude":-58.38,"date":"1-15-2015"})")["timezone"],
              -3.0);
}

TEST_F(AstrologyRequestsTest, AscendantPlanetsAndShares)
{
    const Json rising = expect(200, "POST", "/astrology/v1/general_ascendant_report/tropical", birth());
    EXPECT_EQ(rising["ascendant"], "Libra");
    EXPECT_FALSE(rising["report"].get<std::string>().empty());

    const Json planets = expect(200, "POST", "/astrology/v1/planets/tropical", birth());
    ASSERT_TRUE(planets.is_array());
    // Ten bodies and the ascendant, which comes last at index 10. The test stops here on any other
    // count, because the lines below read by position.
    ASSERT_EQ(planets.size(), 11U);
    EXPECT_EQ(planets[0]["name"], "Sun");
    EXPECT_EQ(planets[0]["sign"], "Gemini");
    EXPECT_EQ(planets[1]["name"], "Moon");
    EXPECT_EQ(planets[1]["sign"], "Capricorn");
    EXPECT_EQ(planets[10]["name"], "Ascendant");
    EXPECT_NEAR(planets[1]["fullDegree"].get<double>(), 296.03, 0.1);
    // The degree within the sign: Capricorn is the tenth sign and starts at 270, so 296.03 - 270 =
    // 26.03.
    EXPECT_NEAR(planets[1]["normDegree"].get<double>(), 26.03, 0.1);
    // Equal houses from 198.1: the Sun lies 236.4 degrees on, in the eighth.
    EXPECT_EQ(planets[0]["house"], 8);

    const Json shares = expect(200, "POST", "/astrology/v1/natal_chart_interpretation", birth());
    double elements = 0;
    for (const Json& element : shares["elements"]["elements"])
        elements += element["percentage"].get<double>();
    // The tolerance leaves room for shares that were rounded before they are added up.
    EXPECT_NEAR(elements, 100, 0.05);
    ASSERT_EQ(shares["modes"]["modes"].size(), 3U);
    EXPECT_EQ(shares["modes"]["modes"][0]["name"], "Cardinal");
    EXPECT_NEAR(shares["polarity"]["positive"].get<double>() + shares["polarity"]["negative"].get<double>(),
                100, 0.05);
}

TEST_F(AstrologyRequestsTest, TheWheelIsDrawnAndServed)
{
    const Json chart = expect(200, "POST", "/astrology/v1/natal_wheel_chart",
                              birth(R"(,"planet_icon_color":"#F57C00","chart_size":500,"image_type":"png")"));
    EXPECT_EQ(chart["status"], true);
    const QUrl link(QString::fromStdString(chart["chart_url"].get<std::string>()));
    ASSERT_TRUE(link.scheme() == "http" || link.scheme() == "https") << link.toString().toStdString();

    // Only the path of the link is used, so the picture is fetched from the service under test
    // whatever host the link names.
    const server::ApiResponse picture = call("GET", link.path().toUtf8());
    ASSERT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, "image/png");
    const QImage image = QImage::fromData(picture.body, "PNG");
    // The size is asserted first because the pixel checks below rely on both points lying inside
    // the image.
    ASSERT_EQ(image.size(), QSize(500, 500));
    // Drawn: the centre is filled and a corner outside the wheel is clear.
    EXPECT_GT(image.pixelColor(250, 250).alpha(), 200);
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0);

    EXPECT_EQ(call("GET", "/astrology/charts/unknown.png").status, 404);
    // A size out of all reason gets the nearest size drawn.
    for (const char* size : {"1e300", "-1e300", "\"nan\""}) {
        const Json huge = expect(200, "POST", "/astrology/v1/natal_wheel_chart",
                                 birth(QByteArray(R"(,"chart_size":)") + size));
        EXPECT_EQ(huge["status"], true) << size;
    }
}

TEST_F(AstrologyRequestsTest, RefusesWhatIsNotABirth)
{
    // Each body breaks one thing: the syntax, a day that February lacks, an hour past the day's
    // end, missing fields, a date with the year first, a latitude beyond 90. The later ones give
    // numbers that are huge or not numbers, some of them as strings.
    const std::pair<const char*, QByteArray> cases[] = {
        {"/astrology/v1/planets/tropical", "not json"},
        {"/astrology/v1/planets/tropical",
         R"({"day":31,"month":2,"year":1990,"hour":1,"min":0,"lat":1,"lon":1,"tzone":0})"},
        {"/astrology/v1/planets/tropical",
         R"({"day":1,"month":2,"year":1990,"hour":25,"min":0,"lat":1,"lon":1,"tzone":0})"},
        {"/astrology/v1/general_ascendant_report/tropical", R"({"day":1,"month":2,"year":1990})"},
        {"/astrology/v1/timezone_with_dst", R"({"latitude":41,"longitude":29,"date":"1990-3-5"})"},
        {"/astrology/v1/timezone_with_dst", R"({"latitude":95,"longitude":29,"date":"3-5-1990"})"},
        // Numbers beyond an int's reach, which must be refused before they are made one.
        {"/astrology/v1/planets/tropical",
         R"({"day":1e300,"month":2,"year":1990,"hour":1,"min":0,"lat":1,"lon":1,"tzone":0})"},
        {"/astrology/v1/planets/tropical",
         R"({"day":1,"month":2,"year":-1e300,"hour":1,"min":0,"lat":1,"lon":1,"tzone":0})"},
        {"/astrology/v1/natal_wheel_chart",
         R"({"day":1,"month":"1e20","year":1990,"hour":1,"min":0,"lat":1,"lon":1,"tzone":0})"},
        {"/astrology/v1/planets/tropical",
         R"({"day":1,"month":2,"year":1990,"hour":"nan","min":0,"lat":1,"lon":1,"tzone":0})"},
    };
    for (const auto& [target, body] : cases) {
        // Several cases share a target, so the body is what names the failing one.
        SCOPED_TRACE(body.toStdString());
        const Json answer = expect(400, "POST", target, body);
        EXPECT_EQ(answer["status"], false);
    }
    // The birth is a good one, so the 404 can only come from the path. A known path asked with the
    // wrong method gets 405 instead.
    EXPECT_EQ(call("POST", "/astrology/v1/unknown", birth()).status, 404);
    EXPECT_EQ(call("GET", "/astrology/v1/planets/tropical").status, 405);
}

} // namespace
} // namespace lurova::test
