// The location routine with a position of our own making, against scripted weather and geocoding replies.
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "home/location/OpenWeatherApi.h"
#include "home/location/PositionSource.h"
#include "support/FakePlatform.h"

#include <QUrlQuery>

namespace lurova::test {
namespace {

// A position service whose outcome is set by two flags. answers gives a reading at once; without
// it, silent decides between a service that stays initializing and one that fails.
class FakePosition final : public PositionSource {
public:
    bool enabled() const override { return allowed; }
    void start() override
    {
        ++starts;
        current = answers ? State::Running : (silent ? State::Initializing : State::Failed);
    }
    void stop() override
    {
        ++stops;
        current = State::Stopped;
    }
    State state() const override { return current; }
    // Depends on answers alone, not on the state, so a reading is still there after stop().
    std::optional<PositionReading> lastReading() const override
    {
        return answers ? std::optional(reading) : std::nullopt;
    }

    bool allowed = true;
    bool answers = true;
    // Has an effect only while answers is false.
    bool silent = false;
    PositionReading reading{.latitude = 41.01, .longitude = 28.9603};
    State current = State::Stopped;
    int starts = 0;
    int stops = 0;
};

// Temperatures are in kelvin, and are picked so that rounding down differs from rounding to the
// nearest or towards zero.
constexpr const char* kWeather = R"({"weather":[{"id":803,"main":"Clouds"}],
    "main":{"temp":291.7,"feels_like":272.5,"temp_min":290.2,"temp_max":293.9,"pressure":1012,"humidity":64},
    "wind":{"speed":3.6}})";
// The area is the component typed administrative_area_level_1, wherever it stands in the list and
// whatever other types it has. The level 2 entry before it and the one without types must both be
// passed over.
constexpr const char* kArea = R"({"results":[{"address_components":[
    {"long_name":"Fatih","types":["administrative_area_level_2"]},
    {"long_name":"İstanbul","types":["administrative_area_level_1","political"]},
    {"long_name":"x","types":[]}]}]})";

struct WeatherTest : testing::Test, FakePlatform {
    // Replies are routed by host, so a test can replace one service's answer and leave the other
    // as it is.
    WeatherTest()
    {
        settings.set("weather.address", "https://weather.test");
        settings.set("weather.key", "0123456789abcdef0123456789abcdef");
        settings.set("geocoding.address", "https://places.test/");
        settings.set("geocoding.key", "secretsecretsecretsecretsecretsecret123");
        http.route("weather.test", kWeather);
        http.route("places.test", kArea);
    }

    // Runs one whole location routine. The limit of 30 is longer than the routine's own wait for a
    // position, so a silent device ends by its own time-out and not by failing here.
    void locate(bool forced)
    {
        routines.start(weather.StartLocal(forced));
        ASSERT_TRUE(runUntil([&] { return !routines.running(); }, 30));
        run(0.2);
    }
    QString saved(const QString& name) const { return player.GetChatVariableValue(name); }
    // Gives the first request to the host, or an empty query if none was sent. Tests that locate
    // more than once must clear the requests in between, or they read an old one.
    QUrlQuery queryTo(const QString& host) const
    {
        for (const HttpRequest& request : http.requests)
            if (request.url.host() == host)
                return QUrlQuery(request.url);
        return {};
    }

    // The order matters: player is built from saves and language, and weather from player,
    // position and cities, so each is declared after what it uses.
    SaveData saves{dataFolder};
    LocalizationManagerLurova language{desktop};
    CurrentPlayerData player{language, clock, saves, {}, {}};
    FakePosition position;
    std::shared_ptr<CountryCityDatabase> cities = std::make_shared<CountryCityDatabase>();
    OpenWeatherApi weather{http, settings, loop, clock, player, position, cities};
    RoutineSlot routines;
};

TEST_F(WeatherTest, WritesTheWeatherAndTheAreaFromTheReplies)
{
    language.SetLanguage(LocalizationManagerLurova::kTurkish);
    locate(false);
    // The coordinates in the address use a decimal point even with Turkish set, while the stored
    // wind speed below has a comma.
    EXPECT_EQ(queryTo("weather.test").queryItemValue("lat"), "41.01");
    EXPECT_EQ(queryTo("weather.test").queryItemValue("lon"), "28.9603");
    EXPECT_EQ(queryTo("places.test").queryItemValue("latlng"), "41.01,28.9603");
    for (const HttpRequest& request : http.requests)
        EXPECT_EQ(request.method, "POST");

    // 291.7 K is about 18.5 °C and is stored as 18; 272.5 K is about -0.6 °C and is stored as -1.
    // Values are thus rounded down, below zero too. Texts are stored in lower case.
    const std::pair<QString, QString> expected[] = {
        {"havadurumu id", "803"},        {"havadurumu main", "clouds"},
        {"havadurumu sicaklik", "18"},   {"havadurumu hissedilen", "-1"},
        {"havadurumu en dusuk", "17"},   {"havadurumu en yuksek", "20"},
        {"havadurumu nem", "64"},        {"havadurumu ruzgar", "3,6"},
        {"kullanici sehri", "istanbul"}, {"gps izin", "evet"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(saved(name), value) << name.toStdString();
    // The position is stored as a float, so it is compared with a float and not with the double
    // 41.01.
    EXPECT_FLOAT_EQ(player.datas().kullaniciSehriEnlem, 41.01F);
    EXPECT_EQ(position.stops, 1);
    // Addresses that carry a key are never written to the log.
    EXPECT_FALSE(log.contains("secretsecret"));
    EXPECT_FALSE(log.contains("0123456789abcdef"));
}

TEST_F(WeatherTest, TheAreaIsAskedAgainOnlyAfterAMoveOfMoreThanTwoDegreesOrWhenForced)
{
    player.datas().kullaniciSehriEnlem = 40.0F;
    player.datas().kullaniciSehriBoylam = 28.9603F;
    struct Case {
        double latitude, longitude;
        bool forced;
        bool asks;
    };
    // The cases build on each other, because an answered request moves the stored position. The
    // first is not asked and leaves it at 40.0, from which the second is measured: 1.5 on each
    // axis is under the limit, but the distance, the root of 4.5, is over it.
    const Case cases[] = {
        {42.0, 28.9603, false, false}, // exactly 2.0
        {41.5, 30.4603, false, true},  // 1.5 north and 1.5 east: about 2.12
        {41.5, 30.4603, false, false}, // the answer moved the stored position
        {41.5, 30.4603, true, true},
    };
    for (const Case& c : cases) {
        // Without this, queryTo would find the request of an earlier case.
        http.requests.clear();
        position.reading = {.latitude = c.latitude, .longitude = c.longitude};
        locate(c.forced);
        EXPECT_EQ(queryTo("places.test").hasQueryItem("latlng"), c.asks) << c.latitude << "," << c.longitude;
    }
}

TEST_F(WeatherTest, FailuresChangeNothingAndAFailedAreaIsAskedAgain)
{
    player.CreateDataOrSaveOnCurrentOne("kullanici sehri", "ankara");
    // A valid reply that has no level 1 area: the district is not taken in its place, and the
    // earlier city stays.
    http.route("places.test",
               R"({"results":[{"address_components":[{"long_name":"Fatih","types":["locality"]}]}]})");
    locate(false);
    EXPECT_EQ(saved("kullanici sehri"), "ankara");
    http.route("places.test", [](const HttpRequest&) { return HttpResponse{.error = "offline"}; });
    locate(false);
    EXPECT_EQ(saved("kullanici sehri"), "ankara");
    // Neither answer named the area, so the stored position has not moved and the next routine asks again.
    EXPECT_EQ(player.datas().kullaniciSehriEnlem, 0);
    http.requests.clear();
    http.route("places.test", kArea);
    locate(false);
    EXPECT_EQ(saved("kullanici sehri"), "istanbul");

    // A weather reply without temperatures keeps what the earlier values wrote.
    http.route("weather.test", R"({"weather":[{"id":500,"main":"Rain"}]})");
    locate(false);
    EXPECT_EQ(saved("havadurumu main"), "rain");
    // The temperature comes from the successful replies earlier in this test, on the same day;
    // only the condition was replaced.
    EXPECT_EQ(saved("havadurumu sicaklik"), "18");
}

TEST_F(WeatherTest, AReplyWithAConditionAloneIsForgottenWithItsDay)
{
    http.route("weather.test", R"({"weather":[{"id":500,"main":"Rain"}]})");
    locate(false);
    EXPECT_EQ(saved("havadurumu main"), "rain");
    // The next day, offline: yesterday's rain is not told as today's.
    clock.set(clock.now().addDays(1));
    http.route("weather.test", [](const HttpRequest&) { return HttpResponse{.error = "offline"}; });
    locate(false);
    EXPECT_EQ(saved("havadurumu main"), "");
    EXPECT_EQ(saved("havadurumu id"), "");
}

TEST_F(WeatherTest, WithoutServicesNoWeatherIsToldAndTheNearestListedCityNamesTheArea)
{
    cities->cities = {{"Şanlıurfa", "Sanliurfa", "37.16708", "38.79392", "Turkey", "TR", "TUR", "Şanlıurfa",
                       "admin", "449549", "298333"},
                      {"Buenos Aires", "Buenos Aires", "-34.61315", "-58.37723", "Argentina", "AR", "ARG",
                       "Buenos Aires F.D.", "primary", "13076300", "3435910"}};
    // Puts weather in the store first, so that there is something to forget.
    locate(false);
    // Yesterday's weather is forgotten on a new day when no service tells today's.
    clock.advance(24 * 3600);
    settings.set("weather.address", "");
    settings.set("geocoding.address", "");
    // More than two degrees from the position of the first routine, so the area is looked up anew
    // without forcing it.
    position.reading = {.latitude = 37.2, .longitude = 38.8};
    locate(false);
    EXPECT_EQ(saved("havadurumu main"), "");
    EXPECT_EQ(saved("havadurumu sicaklik"), "");
    EXPECT_EQ(saved("kullanici sehri"), "şanlıurfa");
    position.reading = {.latitude = -34.6, .longitude = -58.4};
    locate(false);
    // The name stored is that of the city's region, not of the city, which is listed as plain
    // Buenos Aires.
    EXPECT_EQ(saved("kullanici sehri"), "buenos aires f.d.");
}

TEST_F(WeatherTest, APositionThatNeverComesTimesOutAndStopsTheService)
{
    position.answers = false;
    position.silent = true;
    routines.start(weather.StartLocal(true));
    // Still waiting after 10 seconds and finished within 15 more, so the time limit lies between
    // 10 and 25 seconds.
    run(10);
    EXPECT_TRUE(routines.running());
    ASSERT_TRUE(runUntil([&] { return !routines.running(); }, 15));
    EXPECT_TRUE(log.contains("Timed out"));
    // The service is stopped on a time-out as well, just as after a reading.
    EXPECT_EQ(position.stops, 1);
    EXPECT_TRUE(http.requests.isEmpty());

    // Without permission even a forced routine ends with no request sent.
    position.allowed = false;
    locate(true);
    EXPECT_TRUE(log.contains("Izin verilmedigi icin lokasyon elde edilemedi"));
    EXPECT_TRUE(http.requests.isEmpty());
}

TEST_F(WeatherTest, ThePositionSettingStandsInForADevice)
{
    // Two numbers with decimal points, parted by a comma; a space after the comma is accepted.
    // Decimal commas are refused, and so is a latitude of 95, since it ends at 90.
    const std::pair<QString, std::optional<std::pair<double, double>>> cases[] = {
        {"41.01,28.98", std::pair(41.01, 28.98)},
        {"-33.87, -151.21", std::pair(-33.87, -151.21)},
        {"41,01;28,98", std::nullopt},
        {"95,10", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<PositionReading> reading = DevicePosition::parse(text);
        // Must stop the test on a mismatch, because the lines below dereference both sides.
        ASSERT_EQ(reading.has_value(), expected.has_value()) << text.toStdString();
        if (reading) {
            EXPECT_EQ(reading->latitude, expected->first);
            EXPECT_EQ(reading->longitude, expected->second);
        }
    }
    settings.set("position", "-33.87,151.21");
    DevicePosition device(settings);
    ASSERT_TRUE(device.enabled());
    device.start();
    // A position from the settings is there as soon as start() returns, with no step in between.
    EXPECT_EQ(device.state(), PositionSource::State::Running);
    EXPECT_EQ(device.lastReading()->latitude, -33.87);
}

} // namespace
} // namespace lurova::test
