#include "templates/PlayerTemplateState.h"
#include "core/SaveData.h"
#include "support/FakeBasics.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "templates/ChatVariables.h"

#include <QTemporaryDir>

namespace lurova::test {
namespace {

DefaultVariables authoredDefaults()
{
    DefaultVariables defaults;
    defaults.degiskenler = {{"selam", "Merhaba", {}}};
    defaults.randomButtonlar = {{"renkler", {"lacivert"}}};
    defaults.modaGoreHafizaMetniBulunamadiAciklama = {{"tarot", "henüz tarot falın yok"}};
    defaults.defaultHafizaMetniBulunamadiAciklama = "bulunamadı";
    return defaults;
}

struct PlayerTemplateStateTest : testing::Test {
    QString fill(const QString& text) { return engine.OrtakButonlar("- " + text).mid(2); }

    LogCapture log;
    FakeDesktop desktop;
    FakeClock clock;
    FakeRandom random;
    LocalizationManagerLurova language{desktop};
    QTemporaryDir folder;
    DataFolder data{folder.path()};
    SaveData saves{data};
    CurrentPlayerData store{language, clock, saves, authoredDefaults(), {}};
    PlayerTemplateState state{store, language};
    TemplateDefaults defaults = templateDefaultsOf(store.defaultVariables());
    ChatVariables engine{state, defaults, clock, random};
};

TEST_F(PlayerTemplateStateTest, ReadsTheStoreAsItChanges)
{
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
    EXPECT_EQ(fill("{{a}}{{b}}"), "43");
    EXPECT_EQ(state.savedVariable("a")->position, 1);
}

TEST_F(PlayerTemplateStateTest, ReadsBalancesReadingsAndTheShippedLists)
{
    store.datas().energy = 7;
    store.datas().konsantrasyon = 1.5F;
    RenderedText tarot("tarot");
    tarot.renderedTexts.push_back(
        std::make_shared<RenderedText::Text>(RenderedText::Text({}, "tarot", "kule çıktı", "kule", "1", {})));
    store.datas().renderedTexts.push_back(tarot);
    EXPECT_EQ(fill("{{enerji}} {{elmas}} {{hafiza, tarot=yeni}} {{hafiza, kahve=1}} {{renkler}}"),
              "7 1,5 kule çıktı bulunamadı lacivert");
    EXPECT_EQ(engine.GetRenderedTextSpriteId("{{hafiza, tarot=1}}"), "kule");
    store.datas().renderedTexts.front().renderedTexts.clear();
    EXPECT_EQ(fill("{{hafiza, tarot=eski}}"), "henüz tarot falın yok");
}

} // namespace
} // namespace lurova::test
