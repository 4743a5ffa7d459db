// The birth-city field over the real world list: typed, offered, tapped and stored.
#include "app/AppTree.h"
#include "app/HomeWiring.h"
#include "app/StateWiring.h"
#include "support/WindowHarness.h"

#include <QQuickWindow>

namespace lurova::test {
namespace {

// Each test shows this small scene in a window, with the birth-city field that the app tree's home
// owns passed in as the required property. Taps and typing go through the window by object name.
// The results are read back both from the items on screen and from the field or the stored player
// data, so view and model have to agree.
const char* const kField = R"(
import QtQuick
import Lurova.Kit
import Lurova.Home

Item {
    id: root
    required property InputFieldSuggestion field
    anchors.fill: parent
    Rectangle { anchors.fill: parent; color: Theme.night }

    Column {
        x: Theme.margin
        y: 420
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap
        Title { text: Tr.t("Nerede doğdun?", "Where were you born?") }
        BirthCityField { width: parent.width; field: root.field }
    }
})";

// The test framework builds a new fixture for each test, so the window and app tree that come with
// the harness are not carried over.
struct BirthCityTest : testing::Test, WindowHarness {};

TEST_F(BirthCityTest, TypingOffersTheLargerCitiesAndATapStoresTheChoice)
{
    AppTree& app = tree();
    InputFieldSuggestion* field = app.home->birthCity();
    show(kField, {{"field", QVariant::fromValue(field)}});
    tap("birthCity");
    // Plain Latin letters have to match too: "sanli" finds Şanlıurfa despite its ş and ı.
    type("sanli");
    ASSERT_TRUE(waitFor("suggestion0"));
    screenshot("birth-city-suggestions");
    EXPECT_EQ(field->labels().first(), "TR, Şanlıurfa");

    tap("suggestion0");
    run(0.5);
    EXPECT_FALSE(find("suggestion0"));
    // The choice is stored in lower case without the country code, and its latitude as text in a
    // variable of its own.
    EXPECT_EQ(app.state->playerData()->GetChatVariableValue("dogum sehri"), "şanlıurfa");
    EXPECT_EQ(app.state->playerData()->GetChatVariableValue("dogum sehri enlem"), "37.16708");
    screenshot("birth-city-chosen");
}

TEST_F(BirthCityTest, ANameTypedInFullSaysWhichCityItPicked)
{
    AppTree& app = tree();
    InputFieldSuggestion* field = app.home->birthCity();
    show(kField, {{"field", QVariant::fromValue(field)}});
    tap("birthCity");
    type("Ankar");
    ASSERT_TRUE(waitFor("suggestion0"));
    EXPECT_EQ(field->labels().first(), "TR, Ankara");
    // The last letter completes the name, which selects the city without a tap.
    type("a");
    ASSERT_TRUE(runUntil([&] { return field->selectedName() == "Ankara"; }, 10));
    run(0.5);
    // The suggestion makes way for the choice, and the field says so rather than offer nothing.
    EXPECT_FALSE(find("suggestion0"));
    EXPECT_TRUE(find("birthCityChosen"));
    EXPECT_TRUE(findText("Ankara seçildi"));
    screenshot("birth-city-typed-in-full");
}

TEST_F(BirthCityTest, AFingerThatTheKeyboardSwallowedStillChoosesWhenTheAppReturns)
{
    AppTree& app = tree();
    InputFieldSuggestion* field = app.home->birthCity();
    show(kField, {{"field", QVariant::fromValue(field)}});
    ASSERT_TRUE(window().isActive());
    tap("birthCity");
    type("ank");
    ASSERT_TRUE(waitFor("suggestion1"));
    // Cuts the country code off the label, as "TR, Ankara" gives "Ankara". It is read before the
    // press because the suggestions are gone afterwards.
    const QString wanted = field->labels().value(1).section(", ", 1);
    // The finger comes down on the second city, and the keyboard takes the focus before it lifts.
    const QPointF second = centreOf(find("suggestion1"));
    touchPress(second);
    focusAwayAndBack();
    run(0.3);
    EXPECT_FALSE(find("suggestion0"));
    EXPECT_EQ(field->selectedName(), wanted);
    EXPECT_NE(app.state->playerData()->GetChatVariableValue("dogum sehri"), "");
    // The finger lifts only after the checks, so the choice cannot have come from a completed tap.
    touchRelease(second);
    screenshot("birth-city-chosen-after-the-keyboard");
}

} // namespace
} // namespace lurova::test
