// The zodiac as İpek meets it through the quick menu's astrology tab: the day's horoscope speaks to her own
// sign, and the birth chart reads each planet of her chart in its sign and house; in both languages.
#include "app/AppTree.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/economy/PlayerEconomy.h"
#include "support/WindowHarness.h"

#include "PanelJourney.h"
#include "Profile.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace lurova::test {
namespace {

// What the astrology service computes for her birth: the bodies in their signs and houses.
constexpr char kPlanets[] = R"([
    {"name":"Sun","sign":"Leo","house":5}, {"name":"Moon","sign":"Pisces","house":12},
    {"name":"Mercury","sign":"Virgo","house":6}, {"name":"Venus","sign":"Cancer","house":10},
    {"name":"Mars","sign":"Gemini","house":9}, {"name":"Jupiter","sign":"Scorpio","house":2},
    {"name":"Saturn","sign":"Pisces","house":6}, {"name":"Ascendant","sign":"Libra","house":1}])";

struct SkyJourney : PanelJourney {
    explicit SkyJourney(bool english, bool planetsCome = true)
        : PanelJourney(english, [this, planetsCome](CurrentPlayerData& player) {
              // The astrology service answers for her birth in İzmir.
              http.route("/health", R"({"status":"ok"})");
              http.route("/v1/timezone_with_dst",
                         R"({"status":true,"timezone":3,"timezone_in_ms":10800000})");
              if (planetsCome)
                  http.route("/v1/planets/tropical", QByteArray(kPlanets));
              player.AddElementToChatVariableList("dogum sehri enlem", "38.42");
              player.AddElementToChatVariableList("dogum sehri boylam", "27.14");
          })
    {
        tree().services->economy().setBalance(Currency::Diamonds, 4);
        tree().services->diamondBar()->UpdateBars();
        run(2);
    }

    const QString& text(const QString& turkish, const QString& englishText) const
    {
        return english ? englishText : turkish;
    }

    // Opens a cell of the quick menu's astrology tab, which starts its chat.
    void openTile(const QString& turkish, const QString& englishText)
    {
        tap("openQuickMenu");
        ASSERT_TRUE(waitFor("quickMenu", 3));
        tap("quickTabs3");
        run(0.5);
        QQuickItem* cell = findText(text(turkish, englishText));
        ASSERT_TRUE(cell) << turkish.toStdString();
        tap(cell);
    }

    // Waits until the chat has said it; the words are those of the journey's language.
    void hear(const QString& turkish, const QString& englishText)
    {
        const QString& words = text(turkish, englishText);
        ASSERT_TRUE(runUntil([&] { return findText(words) != nullptr; }, 40)) << words.toStdString();
    }

    void answer(const QString& turkish, const QString& englishText)
    {
        const QString& words = text(turkish, englishText);
        ASSERT_TRUE(runUntil([&] { return findText(words) != nullptr; }, 40)) << words.toStdString();
        // The answers slide in before they take a tap.
        run(0.5);
        tap(findText(words));
    }
};

void readTheBirthChart(bool english)
{
    SkyJourney app(english);
    ASSERT_NO_FATAL_FAILURE(app.openTile("Doğum Haritası", "Birth Chart"));
    ASSERT_TRUE(app.runUntil([&] { return app.mod() == QString("doğum haritası"); }, 10));
    // The Sun, the rising sign and the Moon, each by its own sign, with the houses of the two lights.
    ASSERT_NO_FATAL_FAILURE(app.hear("Güneşin Aslan burcunda: özün bir güneş gibi",
                                     "Your Sun is in Leo: your core shines like the sun itself"));
    ASSERT_NO_FATAL_FAILURE(app.hear("beşinci evinde durduğu için en çok aşkta, oyunda",
                                     "fifth house, so you shine brightest in love, play"));
    ASSERT_NO_FATAL_FAILURE(
        app.hear("Yükselenin Terazi: ilk bakışta zarif", "Your rising sign is Libra: at first"));
    ASSERT_NO_FATAL_FAILURE(app.hear("Ayın Balık burcunda: duyguların bir okyanus",
                                     "Your Moon is in Pisces: your feelings are as wide"));
    app.screenshot("sky-birth-chart" + app.suffix);

    ASSERT_NO_FATAL_FAILURE(app.answer("Gezegenlerime de bak", "Now my planets"));
    ASSERT_NO_FATAL_FAILURE(
        app.hear("Merkür Başak burcunda: aklın keskin", "Mercury is in Virgo: your mind is sharp"));
    ASSERT_NO_FATAL_FAILURE(app.hear("Venüs Yengeç burcunda: sevdiğini kollar",
                                     "Venus is in Cancer: you watch over the one you love"));
    ASSERT_NO_FATAL_FAILURE(app.hear("onuncu evinde durduğu için kalbin en çok işinde",
                                     "tenth house, so your heart opens widest in your career"));
    ASSERT_NO_FATAL_FAILURE(app.hear("Mars İkizler burcunda", "Mars is in Gemini"));
    app.screenshot("sky-birth-chart-planets" + app.suffix);

    ASSERT_NO_FATAL_FAILURE(app.answer("Devam et", "Go on"));
    ASSERT_NO_FATAL_FAILURE(app.hear("Jüpiter haritanın ikinci evinde", "Jupiter sits in your second house"));
    ASSERT_NO_FATAL_FAILURE(app.hear("Satürn haritanın altıncı evinde", "Saturn sits in your sixth house"));
    app.screenshot("sky-birth-chart-teachers" + app.suffix);
}

TEST(SkyReadings, TheBirthChartReadsHerPlanetsInTheirSignsAndHouses)
{
    readTheBirthChart(false);
}

TEST(SkyReadings, TheBirthChartReadsHerPlanetsInTheirSignsAndHousesInEnglish)
{
    readTheBirthChart(true);
}

// Until the planets have come, the chart reads its first three and offers nothing it cannot say.
TEST(SkyReadings, WithoutThePlanetsTheChartStopsAfterTheSunRisingAndMoon)
{
    SkyJourney app(false, false);
    ASSERT_NO_FATAL_FAILURE(app.openTile("Doğum Haritası", "Birth Chart"));
    ASSERT_NO_FATAL_FAILURE(app.hear("Ayın Balık burcunda", "Your Moon is in Pisces"));
    ASSERT_TRUE(app.runUntil([&] { return app.findText("Şimdilik bu kadar") != nullptr; }, 40));
    app.run(1);
    EXPECT_FALSE(app.findText("Gezegenlerime de bak"));
    EXPECT_FALSE(app.findText("Merkür"));
    EXPECT_FALSE(app.findText("evinde durduğu için"));
}

// Whichever of its wordings the day's passage opens with, it is one of a Leo's own.
TEST(SkyReadings, TheDaysHoroscopeSpeaksToHerOwnSign)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english);
        SkyJourney app(english);
        ASSERT_NO_FATAL_FAILURE(app.openTile("Burç", "Horoscope"));
        ASSERT_TRUE(app.runUntil([&] { return app.mod() == QString("burç yorumu"); }, 10));
        const QStringList leo =
            english ? QStringList{"The Sun, your ruler, stands right above you",
                                  "Your generous heart will brighten someone's day", "Your key today is play"}
                    : QStringList{"Yönetici gezegenin Güneş bugün tam tepende",
                                  "Cömert kalbin bugün birinin gününü aydınlatacak", "Bugün anahtarın oyun"};
        const auto spoken = [&] {
            for (const QString& words : leo)
                if (app.findText(words))
                    return true;
            return false;
        };
        EXPECT_TRUE(app.runUntil(spoken, 40));
        ASSERT_NO_FATAL_FAILURE(app.hear("Burcumu anlat", "Tell me about my sign"));
        app.screenshot("sky-horoscope" + app.suffix);
    }
}

} // namespace
} // namespace lurova::test
