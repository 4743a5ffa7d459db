/*
 * Runs the same chain over a real CurrentPlayerData in a temporary folder, to show that
 * PlayerTemplateState passes on what the store holds at the time of a fill.
 */
#include "templates/PlayerTemplateState.h"
#include "core/SaveData.h"
#include "support/FakeBasics.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "templates/ChatVariables.h"

#include <QTemporaryDir>

namespace lurova::test {
namespace {

struct PlayerTemplateStateTest : testing::Test {
    // The dash stands at the sentence start, so the value keeps its own case; mid(2) cuts it off
    // again.
    QString fill(const QString& text) { return engine.OrtakButonlar("- " + text).mid(2); }

    // Members are built in the order declared and later ones are handed earlier ones, so the order
    // must stay.
    LogCapture log;
    FakeDesktop desktop;
    FakeClock clock;
    FakeRandom random;
    LocalizationManagerLurova language{desktop};
    QTemporaryDir folder;
    DataFolder data{folder.path()};
    SaveData saves{data};
    CurrentPlayerData store{language, clock, saves, DefaultVariables{{{"selam", "Merhaba", {}}}}, {}};
    PlayerTemplateState state{store, language};
    TemplateDefaults defaults = templateDefaultsOf(store.defaultVariables());
    ChatVariables engine{state, defaults, clock, random};
};

TEST_F(PlayerTemplateStateTest, ReadsTheStoreAsItChanges)
{
    // With false the value is kept as a device variable, which the saved Yeşil below then hides.
    store.AddElementToChatVariableList("renk", "mavi", false);
    EXPECT_EQ(fill("{{renk}} {{selam}} {{yok}}"), "mavi merhaba {{yok}}");
    store.AddElementToChatVariableList("renk", "Yeşil");
    store.AddElementToChatVariableList("isim", "ayşe");
    EXPECT_EQ(fill("{{renk}} {{isim}}"), "yeşil Ayşe");
    EXPECT_EQ(state.savedVariable("isim")->position, 1);
    EXPECT_EQ(state.deviceVariable("renk")->value, "mavi");
}

TEST_F(PlayerTemplateStateTest, AReplacedRecordIsReadAfresh)
{
    store.AddElementToChatVariableList("a", "1");
    store.AddElementToChatVariableList("b", "2");
    EXPECT_EQ(fill("{{a}}{{b}}"), "12");
    PlayerData other;
    other.chatDegiskenleri = {{"b", "3"}, {"a", "4"}};
    store.setDatas(other);
    // The new record holds b before a; positions remembered from the old one would give 34.
    EXPECT_EQ(fill("{{a}}{{b}}"), "43");
    EXPECT_EQ(state.savedVariable("a")->position, 1);
}

} // namespace
} // namespace lurova::test
