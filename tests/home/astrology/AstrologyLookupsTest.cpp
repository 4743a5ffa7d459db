// The astrology look-ups as the service sees them, and what reaches the chat variables from its replies.
#include "home/astrology/AstrologyLookups.h"
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "home/astrology/BirthSignLookups.h"
#include "home/astrology/NatalWheel.h"
#include "support/FakePlatform.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

namespace lurova::test {
namespace {

// The look-ups run against the fake network, and their results are read back from the player's
// chat variables. Members are built in the order they are declared, so the player must come after
// the language and saves it is given, and the look-ups after the player. The constructor routes a
// good time zone reply because the look-ups ask for the zone first; a test that wants a bad one
// routes the path again.
struct AstrologyLookupsTest : testing::Test, FakePlatform {
    AstrologyLookupsTest()
    {
        settings.set("astrology.address", "https://stars.test/");
        settings.set("astrology.user", "123456");
        settings.set("astrology.key", "0123456789abcdef0123456789abcdef");
        http.route("/v1/timezone_with_dst", R"({"status":true,"timezone":3,"timezone_in_ms":10800000})");
    }

    // Gives the body of the first request whose path ends this way, so a path asked for repeatedly
    // yields its earliest body. ADD_FAILURE is used because an ASSERT cannot stand in a function
    // that returns a value.
    QJsonObject bodyOf(const QString& path) const
    {
        for (const HttpRequest& request : http.requests)
            if (request.url.path().endsWith(path))
                return QJsonDocument::fromJson(request.body).object();
        ADD_FAILURE() << "No request to " << path.toStdString();
        return {};
    }

    // Runs a look-up for 5 March 1990, 14:30 at 41.0082, 28.9784 and waits for it.
    std::optional<QString> ask(void (AstrologyLookups::*lookup)(int, int, int, int, int, float, float,
                                                                QObject*, AstrologyLookups::Done))
    {
        // The outer optional says whether the look-up has completed, the inner one holds its
        // failure text. An empty inner value therefore means success.
        std::optional<std::optional<QString>> outcome;
        (lookups.*lookup)(5, 3, 1990, 14, 30, 41.0082F, 28.9784F, &owner,
                          [&](std::optional<QString> failure) { outcome = failure; });
        EXPECT_TRUE(runUntil([&] { return outcome.has_value(); }));
        // A look-up that never calls back comes out as a failure text, so it cannot be taken for
        // success.
        return outcome.value_or("never completed");
    }

    QString saved(const QString& name) const { return player.GetChatVariableValue(name); }

    SaveData saves{dataFolder};
    LocalizationManagerLurova language{desktop};
    CurrentPlayerData player{language, clock, saves, {}, {{"aslan", "leo"}}};
    AstrologyLookups lookups{http, settings, server, player};
    QObject owner;
};

// Each look-up first asks for the zone, so the requests run zone, rising sign, zone, planets. The
// zone's date is written month first: 5 March becomes 3-5-1990. The latitude 41.0082 goes out as
// 41.01 to the zone and the planets, but as 41.008 to the rising sign.
TEST_F(AstrologyLookupsTest, RequestsCarryTheDateTheRoundingsAndTheCredential)
{
    http.route("/general_ascendant_report", R"({"ascendant":"LEO","report":"..."})");
    http.route("/planets/tropical", R"([{"name":"Sun","sign":"Pisces"},{"name":"Moon","sign":"leo"}])");
    EXPECT_EQ(ask(&AstrologyLookups::AstrologyApiRequestAscendant), std::nullopt);
    EXPECT_EQ(ask(&AstrologyLookups::AstrologyApiRequestMoonSign), std::nullopt);

    const QJsonObject zone = bodyOf("/v1/timezone_with_dst");
    EXPECT_EQ(zone["date"], "3-5-1990");
    EXPECT_EQ(zone["latitude"].toDouble(), 41.01);
    EXPECT_EQ(zone["longitude"].toDouble(), 28.98);
    const QJsonObject rising = bodyOf("/v1/general_ascendant_report/tropical");
    // QJsonObject keeps its keys sorted, so this comparison covers the fields and values but not
    // the order they were sent in. The raw body of the second request is checked for that further
    // down.
    EXPECT_EQ(QJsonDocument(rising).toJson(QJsonDocument::Compact),
              R"({"day":5,"hour":14,"lat":41.008,"lon":28.978,"min":30,"month":3,"tzone":3,"year":1990})");
    EXPECT_EQ(bodyOf("/v1/planets/tropical")["lat"].toDouble(), 41.01);
    EXPECT_TRUE(http.requests[1].body.startsWith(R"({"day":5,"month":3,"year":1990,"hour":14,"min":30,)"));

    const QByteArray credential = "Basic " + QByteArray("123456:0123456789abcdef0123456789abcdef").toBase64();
    for (const HttpRequest& request : http.requests) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.url.host(), "stars.test");
        // The configured address ends in a slash, which must not double with the one that begins
        // the path.
        EXPECT_FALSE(request.url.path().startsWith("//"));
        EXPECT_TRUE(request.headers.contains({"authorization", credential}));
        EXPECT_TRUE(request.headers.contains({"dataType", "json"}));
    }
    // Either sign is Turkish, whatever the letter case of the reply.
    EXPECT_EQ(saved("yukselen"), "aslan");
    EXPECT_EQ(saved("ayburcu"), "aslan");
}

TEST_F(AstrologyLookupsTest, UnusableRepliesStoreNothingAndFailuresSayWhy)
{
    player.AddElementToChatVariableList("yukselen", "boğa");
    player.AddElementToChatVariableList("ayburcu", "yay");

    // The fails field speaks for the Moon sign alone; the rising sign is expected to complete
    // without a failure in each row. The signs stored beforehand show that an unusable reply does
    // not overwrite or clear them.
    struct Case {
        const char* name;
        QByteArray ascendant;
        QByteArray planets;
        bool fails;
    };
    const Case cases[] = {
        {"a sign outside the twelve", R"({"ascendant":"Ophiuchus"})", R"([{}, {"sign":"Ophiuchus"}])", false},
        {"a missing field", R"({"report":"x"})", R"([{"sign":"Aries"}])", false},
        {"no JSON", "<html>busy</html>", "<html>busy</html>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        http.route("/general_ascendant_report", c.ascendant);
        http.route("/planets/tropical", c.planets);
        // The rising sign's reader takes text that is no JSON as unusable, without failing.
        EXPECT_FALSE(ask(&AstrologyLookups::AstrologyApiRequestAscendant).has_value());
        EXPECT_EQ(ask(&AstrologyLookups::AstrologyApiRequestMoonSign).has_value(), c.fails);
        EXPECT_EQ(saved("yukselen"), "boğa");
        EXPECT_EQ(saved("ayburcu"), "yay");
    }
    EXPECT_TRUE(log.contains("Response not valid"));

    // A zone that does not come fails both, and neither asks on with a zone of 0.
    for (const QByteArray& zone : {QByteArray("not json"), QByteArray(R"({"status":false,"msg":"no"})")}) {
        http.route("/v1/timezone_with_dst", zone);
        // The list is cleared so that the count covers this round. Two look-ups may send one zone
        // request each; a third request would mean that one of them went on without a zone.
        http.requests.clear();
        EXPECT_TRUE(ask(&AstrologyLookups::AstrologyApiRequestAscendant).has_value());
        EXPECT_TRUE(ask(&AstrologyLookups::AstrologyApiRequestMoonSign).has_value());
        EXPECT_EQ(http.requests.size(), 2);
    }
    // A transport error reaches the caller with its own text unchanged.
    http.route("/v1/timezone_with_dst", [](const HttpRequest&) { return HttpResponse{.error = "offline"}; });
    EXPECT_EQ(ask(&AstrologyLookups::AstrologyApiRequestMoonSign), "offline");
    EXPECT_EQ(saved("ayburcu"), "yay");
    // The list still holds what was sent since it was last cleared, so the time limit is checked
    // on zone requests.
    for (const HttpRequest& request : http.requests)
        EXPECT_EQ(request.timeoutSeconds, AstrologyLookups::kTimeoutSeconds);
}

TEST_F(AstrologyLookupsTest, DecimalRoundingGoesHalfToEven)
{
    // Ties are judged on the decimal digits, although 41.005 has no exact float: 4100.5 hundredths
    // go to the even 4100 and 4101.5 to the even 4102. Likewise -12.5 hundredths become -12. The
    // value 41.0082 shows both roundings in use, to three places and to two.
    const std::tuple<float, int, float> cases[] = {
        {41.0082F, 3, 41.008F},  {41.0082F, 2, 41.01F}, {41.005F, 2, 41.0F},   {41.015F, 2, 41.02F},
        {-74.0059F, 2, -74.01F}, {-0.125F, 2, -0.12F},  {28.9784F, 2, 28.98F}, {12.0F, 2, 12.0F},
    };
    for (const auto& [value, decimals, expected] : cases)
        EXPECT_EQ(AstrologyLookups::rounded(value, decimals), expected) << value << " to " << decimals;
}

TEST_F(AstrologyLookupsTest, WithNoAddressTheAppsServerAnswers)
{
    settings.set("astrology.address", "");
    // The service nests each list in an object of the same name. Its percentages are passed on as
    // they come, not turned into shares of one.
    http.route("/natal_chart_interpretation",
               R"({"modes":{"modes":[{"percentage":45.45},{"percentage":27.27},{"percentage":27.28}]},
                   "elements":{"elements":[{"percentage":10},{"percentage":20},{"percentage":30},{"percentage":40}]},
                   "polarity":{"positive":40,"negative":60}})");
    std::optional<AstrologyLookups::AstrologyGraphs> graphs;
    // A separate flag marks completion, because the answer itself may be an empty optional and
    // waiting for a value would then not end.
    bool done = false;
    lookups.RequestGraphs(5, 3, 1990, 14, 30, -33.87F, 151.21F, &owner, [&](auto got) {
        graphs = got;
        done = true;
    });
    ASSERT_TRUE(runUntil([&] { return done; }));
    ASSERT_TRUE(graphs);
    EXPECT_EQ(http.requests.last().url.toString(),
              "http://server.test/astrology/v1/natal_chart_interpretation");
    // Southern and western places keep their sign.
    EXPECT_EQ(bodyOf("/natal_chart_interpretation")["lat"].toDouble(), -33.87);
    EXPECT_EQ(graphs->elements[3], 40);
    EXPECT_EQ(graphs->modes[0], 45.45);
    EXPECT_EQ(graphs->negative, 60);
}

TEST_F(AstrologyLookupsTest, TheWheelIsAskedForTheBirthsOwnZoneAndOnlyAWebAddressIsFollowed)
{
    struct Case {
        QByteArray reply;
        bool followed;
    };
    // Just the first reply yields an address. A file address is refused even with a good status,
    // since following it would read from the local disk instead of the web.
    const Case cases[] = {
        {R"({"status":true,"chart_url":"https://stars.test/chart/1.png"})", true},
        {R"({"status":true,"chart_url":"file:///etc/passwd"})", false},
        {R"({"status":true,"chart_url":""})", false},
        {R"({"status":false,"msg":"refused"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        http.route("/natal_wheel_chart", c.reply);
        std::optional<std::optional<QUrl>> chart;
        lookups.RequestWheelChart(5, 3, 1990, 14, 30, 41.0082F, 28.9784F, &owner,
                                  [&](std::optional<QUrl> got) { chart = got; });
        ASSERT_TRUE(runUntil([&] { return chart.has_value(); }));
        EXPECT_EQ(chart->has_value(), c.followed);
    }
    // This is the body of the first of the four requests. They all carry the same birth, so one
    // stands for the rest.
    const QJsonObject body = bodyOf("/v1/natal_wheel_chart");
    EXPECT_EQ(body["tzone"].toDouble(), 3);
    EXPECT_EQ(body["lat"].toDouble(), 41.01);
    EXPECT_EQ(body["lon"].toDouble(), 28.98);
    EXPECT_EQ(body["image_type"], "png");
    EXPECT_EQ(body["chart_size"].toInt(), 500);
}

TEST_F(AstrologyLookupsTest, TheWheelIsKeptFromTheBirthVariablesAndAFailedDownloadKeepsTheOldOne)
{
    for (const auto& [name, value] : {std::pair("dogum gunu", "5"),
                                      {"dogum ayi", "3"},
                                      {"dogum yili", "1990"},
                                      {"dogum saati", "14"},
                                      {"dogum dakikasi", "30"},
                                      {"dogum sehri enlem", "-34.6037"},
                                      {"dogum sehri boylam", "-58.3816"}})
        player.AddElementToChatVariableList(name, value);
    // A real PNG is encoded in memory, so the download goes through actual image decoding.
    QImage drawn(40, 40, QImage::Format_ARGB32);
    drawn.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    drawn.save(&buffer, "PNG");
    http.route("/natal_wheel_chart", R"({"status":true,"chart_url":"https://stars.test/chart/1.png"})");
    http.route("/chart/1.png", png);

    NatalWheel wheel(lookups, http, player);
    wheel.AstrologyWheelChart();
    ASSERT_TRUE(runUntil([&] { return !wheel.wheelChartSprite().isNull(); }));
    EXPECT_EQ(wheel.wheelChartSprite().size(), QSize(40, 40));
    const QJsonObject body = bodyOf("/v1/natal_wheel_chart");
    EXPECT_EQ(body["lat"].toDouble(), -34.6);
    EXPECT_EQ(body["lon"].toDouble(), -58.38);
    EXPECT_EQ(body["year"].toInt(), 1990);

    http.route("/chart/1.png", "gone", 404);
    const qsizetype before = http.requests.size();
    wheel.AstrologyWheelChart();
    // One wheel takes three requests: the zone, the chart's address and the picture itself. The
    // second run asks for all three again, and the last of them gets the 404.
    ASSERT_TRUE(runUntil([&] { return http.requests.size() == before + 3; }));
    // The count rises when the request is sent, so a little more time must pass for the failed
    // reply to be handled. Checked at once, the old picture would prove nothing.
    run(0.1);
    EXPECT_EQ(wheel.wheelChartSprite().size(), QSize(40, 40));
}

TEST_F(AstrologyLookupsTest, TheSignLookUpsSayWhetherTheyCompleted)
{
    http.route("/general_ascendant_report", R"({"ascendant":"Scorpio"})");
    BirthSignLookups interview(lookups);
    const BirthValues birth{
        .day = 5, .month = 3, .year = 1990, .hour = 14, .minute = 30, .latitude = -34.6, .longitude = -58.38};
    // The optional tells no answer yet from an answer of false. It must be dereferenced for the
    // result, since testing the optional itself would be true for a failure too.
    std::optional<bool> ascendant;
    interview.AstrologyApiRequestAscendant(birth, &owner, [&](bool ok) { ascendant = ok; });
    ASSERT_TRUE(runUntil([&] { return ascendant.has_value(); }));
    EXPECT_TRUE(*ascendant);
    EXPECT_EQ(saved("yukselen"), "akrep");
    EXPECT_EQ(bodyOf("/general_ascendant_report/tropical")["lon"].toDouble(), -58.38);

    http.route("/v1/timezone_with_dst", [](const HttpRequest&) { return HttpResponse{.error = "offline"}; });
    std::optional<bool> moon;
    interview.AstrologyApiRequestMoonSign(birth, &owner, [&](bool ok) { moon = ok; });
    ASSERT_TRUE(runUntil([&] { return moon.has_value(); }));
    EXPECT_FALSE(*moon);
}

// A house may arrive as a number or as text, as the Sun's 9 and the Moon's "2" show, and the
// letter case of a sign does not matter. Mars fails on its sign, Saturn on house 13, which is
// beyond the twelve.
TEST_F(AstrologyLookupsTest, ThePlanetsOfTheChartAreKeptInTheirSignsAndHouses)
{
    // The moon-sign look-up keeps them from its own reply; a body without a usable sign or house, or one
    // that the chats do not read, leaves nothing behind.
    http.route("/planets/tropical", R"([{"name":"Sun","sign":"Pisces","house":9},
        {"name":"Moon","sign":"Leo","house":"2"}, {"name":"Venus","sign":"AQUARIUS","house":8},
        {"name":"Mars","sign":"Ophiuchus","house":3}, {"name":"Saturn","sign":"Capricorn","house":13},
        {"name":"Ascendant","sign":"Virgo","house":1}, {"name":"Chiron","sign":"Aries","house":4}])");
    EXPECT_EQ(ask(&AstrologyLookups::AstrologyApiRequestMoonSign), std::nullopt);
    EXPECT_EQ(saved("harita gunes burcu"), "balık");
    EXPECT_EQ(saved("harita gunes evi"), "9");
    EXPECT_EQ(saved("harita ay burcu"), "aslan");
    EXPECT_EQ(saved("harita ay evi"), "2");
    EXPECT_EQ(saved("harita venus burcu"), "kova");
    EXPECT_EQ(saved("harita venus evi"), "8");
    for (const char* name : {"harita mars burcu", "harita saturn evi", "harita ascendant burcu"})
        EXPECT_EQ(saved(name), "") << name;
    // They follow the birth data, which is saved: they stay on this device.
    for (const auto& variable : player.datas().chatDegiskenleri)
        EXPECT_FALSE(variable.degiskenAdi.startsWith("harita ")) << variable.degiskenAdi.toStdString();

    // The home screen asks for them on its own at each start; a later chart replaces them.
    http.route("/planets/tropical", R"([{"name":"Venus","sign":"Libra","house":7}])");
    // The new reply names Venus alone, so Venus moves from kova to terazi while the Sun keeps its
    // sign from the earlier chart: values are replaced one by one, not cleared first. The failed
    // request after it changes nothing.
    EXPECT_EQ(ask(&AstrologyLookups::RequestPlanets), std::nullopt);
    EXPECT_EQ(saved("harita venus burcu"), "terazi");
    EXPECT_EQ(saved("harita venus evi"), "7");
    EXPECT_EQ(saved("harita gunes burcu"), "balık");
    http.route("/planets/tropical", "<html>busy</html>");
    EXPECT_TRUE(ask(&AstrologyLookups::RequestPlanets).has_value());
    EXPECT_EQ(saved("harita venus burcu"), "terazi");
}

} // namespace
} // namespace lurova::test
