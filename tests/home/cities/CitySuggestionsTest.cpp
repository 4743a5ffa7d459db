// The birth-city field over the real world list and over small lists that show single faults.
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "home/cities/InputFieldSuggestion.h"
#include "support/FakePlatform.h"

#include <QSet>

namespace lurova::test {
namespace {

using City = CountryCityDatabase::City;

// Loaded once and shared by the tests that need the real list, hence const.
const CountryCityDatabase& world()
{
    static const CountryCityDatabase database = CountryCityDatabase::load();
    return database;
}

// Cities made here share their coordinates, so tests tell them apart by name, country code and id
// alone. The longitude is negative so that a lost minus sign would show.
City city(const QString& name, const QString& iso2 = "TR", const QString& id = "1")
{
    return {name, name, "41.0", "-29.5", "Turkey", iso2, "TUR", "Region", "", "100", id};
}

struct CitySuggestionsTest : testing::Test, FakePlatform {
    void use(std::vector<City> cities)
    {
        auto database = std::make_shared<CountryCityDatabase>();
        database->cities = std::move(cities);
        field = std::make_unique<InputFieldSuggestion>(database, player);
    }
    // The search finishes in real time, not on the stepped clock, so this waits for its signal.
    // Each call connects once more to the same field, and one signal may then add more than one to
    // searches: compare it with an earlier value, but don't read it as a number of searches.
    void type(const QString& text)
    {
        int before = searches;
        QObject::connect(field.get(), &InputFieldSuggestion::searched, [this] { ++searches; });
        field->ValueChanged(text);
        ASSERT_TRUE(runInRealTimeUntil([&] { return searches > before; }, 5));
    }

    SaveData saves{dataFolder};
    LocalizationManagerLurova language{desktop};
    // The pair aslan and leo is there for the test that a city named Leo is not translated. saves
    // and language come first because player is built from them, and field, which uses player, is
    // destroyed before it.
    CurrentPlayerData player{language, clock, saves, {}, {{"aslan", "leo"}}};
    std::unique_ptr<InputFieldSuggestion> field;
    int searches = 0;
};

TEST_F(CitySuggestionsTest, TheWorldListFindsCitiesLargerFirst)
{
    // An exact count, so any change to the shipped list has to be made here too.
    ASSERT_EQ(world().cities.size(), 23461U);
    struct Case {
        const char* typed;
        const char* first;
    };
    // Case and accents are ignored in both directions, the Turkish dotted and dotless i included,
    // while the result keeps the spelling of the list.
    const Case cases[] = {
        {"sanliurfa", "Şanlıurfa"}, {"ŞANLIURFA", "Şanlıurfa"}, {"new york", "New York City"},
        {"ist", "İstanbul"},        {"izmir", "İzmir"},         {"são paulo", "São Paulo"},
    };
    for (const Case& c : cases) {
        const std::vector<City> found = InputFieldSuggestion::Search(world(), c.typed);
        ASSERT_FALSE(found.empty()) << c.typed;
        EXPECT_EQ(found[0].city, c.first) << c.typed;
    }
    const std::vector<City> found = InputFieldSuggestion::Search(world(), "sanliurfa");
    EXPECT_EQ(found[0].iso2, "TR");
    EXPECT_EQ(found[0].iso3, "TUR");
    EXPECT_EQ(found[0].country, "Turkey");
    EXPECT_EQ(found[0].adminName, "Şanlıurfa");
    EXPECT_EQ(found[0].capital, "admin");

    // A province's main city is marked admin, but the national capital is marked primary, so both
    // are needed to reach 81. The set counts a province once even if several rows name it.
    QSet<QString> provinces;
    for (const City& city : world().cities)
        if (city.iso2 == "TR" && (city.capital == "admin" || city.capital == "primary"))
            provinces.insert(city.adminName);
    EXPECT_EQ(provinces.size(), 81);
}

TEST_F(CitySuggestionsTest, NearestListedCity)
{
    const City* near = world().nearest(37.2, 38.8);
    ASSERT_TRUE(near);
    EXPECT_EQ(near->city, "Şanlıurfa");
    EXPECT_EQ(world().nearest(-34.61, -58.40)->iso2, "AR");
    // An empty list has no nearest city and gives a null pointer.
    EXPECT_EQ(CountryCityDatabase{}.nearest(0, 0), nullptr);
}

TEST_F(CitySuggestionsTest, WhatIsOffered)
{
    use({city("   "), city("\"Ankara\""), city("Antalya"), city("Adana")});
    type("   ");
    EXPECT_FALSE(field->shown());
    type("");
    // Empty text: the first two named cities, and nothing shown.
    ASSERT_EQ(field->cities().size(), 2U);
    // The blank name is passed over, so Ankara and Antalya are the first two, and Adana is beyond
    // the limit.
    EXPECT_EQ(field->cities()[1].city, "Antalya");
    EXPECT_FALSE(field->shown());
    type("an");
    EXPECT_TRUE(field->shown());
    // The quote mark in front of Ankara does not keep "an" from finding it, and the label shows
    // the name as listed, after the country code.
    EXPECT_EQ(field->labels(), QStringList({"TR, \"Ankara\"", "TR, Antalya"}));
    type("xyz");
    EXPECT_FALSE(field->shown());
}

TEST_F(CitySuggestionsTest, AChoiceDuringTheFirstRunGoesToTheInterviewAndIsStored)
{
    use({city("\"Ankara\""), city("Ankara", "US", "2")});
    QStringList handed;
    QObject::connect(field.get(), &InputFieldSuggestion::cityForInterview,
                     [&](const QString& name) { handed << name; });
    type("ank");
    field->ClickSuggestionButton(1);
    // The second of two same-named cities is the one kept.
    EXPECT_EQ(player.GetChatVariableValue("dogum ulkesi iso2"), "us");
    EXPECT_EQ(player.GetChatVariableValue("dogum sehri id"), "2");
    EXPECT_EQ(field->text(), "Ankara");
    EXPECT_FALSE(field->shown());
    EXPECT_EQ(handed, QStringList({"Ankara"}));
    // Quotes are stored without; the sign of the longitude stays.
    field->ClickSuggestionButton(0);
    // A click still picks from the last search after the suggestions are hidden. The store gets
    // the name without quotes, while the interview is handed it as listed.
    EXPECT_EQ(player.GetChatVariableValue("dogum sehri"), "ankara");
    EXPECT_EQ(player.GetChatVariableValue("dogum sehri boylam"), "-29.5");
    EXPECT_EQ(handed.last(), "\"Ankara\"");
}

TEST_F(CitySuggestionsTest, AnExactTypedNameSelectsWithoutATapAndCityNamesAreNeverTranslated)
{
    // "Leo" has a Turkish pair in the table of English values; a city is stored as it is named.
    use({city("Leo", "BF"), city("Leon", "MX")});
    type("LEO");
    ASSERT_TRUE(field->selectedCity());
    EXPECT_EQ(field->selectedCity()->iso2, "BF");
    EXPECT_FALSE(field->shown());
    EXPECT_EQ(player.GetChatVariableValue("dogum sehri"), "leo");

    // After the first run only the selection is kept.
    player.datas().dahaOnceGeldi = true;
    // A known value is stored first, to show that typing an exact name now selects it without
    // writing; SaveButton does the writing.
    player.CreateDataOrSaveOnCurrentOne("dogum sehri", "izmir");
    type("leon");
    EXPECT_EQ(field->selectedName(), "Leon");
    EXPECT_EQ(player.GetChatVariableValue("dogum sehri"), "izmir");
    field->SaveButton();
    EXPECT_EQ(player.GetChatVariableValue("dogum sehri"), "leon");
    field->EditButton();
    EXPECT_FALSE(field->selectedCity());
}

TEST_F(CitySuggestionsTest, BackFromTheKeyboardTheSuggestionUnderThePointerIsChosen)
{
    use({city("Ankara"), city("Ankara", "US", "2")});
    type("ank");
    // The two buttons' places; the pointer's last position decides, not whether anything hovers.
    const QRectF first(20, 600, 400, 52), second(20, 664, 400, 52);
    field->focusReturned(first, second, {10, 20});
    EXPECT_TRUE(field->shown());
    EXPECT_TRUE(log.contains("Pointer: 10 20"));
    field->focusReturned(first, second, {200, 690});
    EXPECT_EQ(player.GetChatVariableValue("dogum sehri id"), "2");
    EXPECT_FALSE(field->shown());
    // Once hidden, the suggestions take no more choices.
    field->focusReturned(first, second, {200, 620});
    // Taking the first button here would have changed the id to 1.
    EXPECT_EQ(player.GetChatVariableValue("dogum sehri id"), "2");
}

TEST_F(CitySuggestionsTest, AnOlderSearchThatFinishesLateIsDropped)
{
    // A list long enough that a scan for a name near its end takes longer than one that stops at once.
    std::vector<City> cities(200000, city("Zonguldak"));
    cities.push_back(city("Aksaray"));
    cities.insert(cities.begin(), city("Bursa"));
    use(std::move(cities));
    // Not waited for: "aks" has to pass some 200000 entries to reach Aksaray, while "bur" matches
    // the very first one. If the late result were accepted, Aksaray would replace Bursa.
    field->ValueChanged("aks");
    type("bur");
    ASSERT_TRUE(runInRealTimeUntil([&] { return searches >= 1; }, 5));
    run(0.5);
    EXPECT_EQ(field->cities().front().city, "Bursa");
}

} // namespace
} // namespace lurova::test
